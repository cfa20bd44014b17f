/*
 * Tests the vehicle form: how a stored unit name becomes the editable field, how the field and
 * registration number are checked, and how the form becomes a Vehicle. Forms are built inline from
 * unit text, registration, notes and an active flag. The tests expect checkVehicleForm and
 * invalidVehicleField to agree, and expect a stored name to survive an edit unchanged.
 */
#include "presentation/vehicle_form.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

TEST(VehicleForm, UnitFieldDropsOneTrailingUnitSuffix) {
    const struct {
        std::string unitName;
        std::string field;
    } cases[] = {
        {"12号車", "12"},   {"A号車", "A"}, {"号車号車", "号車"}, {"12", "12"},
        {"号車1", "号車1"}, {"", ""},       {"01号車", "01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unitFieldText(c.unitName), c.field) << c.unitName;
    }
}

TEST(VehicleForm, CheckWantsDigitsAndARegistrationNumber) {
    const struct {
        std::string unit;
        std::string registration;
        std::optional<VehicleFormField> invalid;
    } cases[] = {
        {"12", "品川 100 あ 12-34", std::nullopt},
        {"01", "x", std::nullopt},
        {" 7 ", "x", std::nullopt},
        {"A", "x", VehicleFormField::unit},
        {"1A", "x", VehicleFormField::unit},
        {"1 2", "x", VehicleFormField::unit},
        {"１２", "x", VehicleFormField::unit}, // full-width digits are not 0-9
        {"", "", VehicleFormField::unit},
        {"12", "", VehicleFormField::registration},
        {"12", "   ", VehicleFormField::registration},
        {"12", "\u3000\u3000", VehicleFormField::registration},
    };
    for (const auto& c : cases) {
        const auto message = checkVehicleForm({c.unit, c.registration, "", true});
        EXPECT_EQ(invalidVehicleField({c.unit, c.registration, "", true}), c.invalid) << c.unit;
        if (!c.invalid) {
            EXPECT_EQ(message, std::nullopt) << c.unit << " / " << c.registration;
        } else {
            // Any invalid field gives the same single message, so the field is what tells the
            // cases apart.
            EXPECT_EQ(message, std::optional<std::string>(kVehicleFormMessage))
                << c.unit << " / " << c.registration;
        }
    }
}

TEST(VehicleForm, SavedVehicleAppendsTheSuffixToTheTrimmedDigits) {
    const struct {
        std::string unit;
        std::string unitName;
    } cases[] = {{"12", "12号車"}, {"01", "01号車"}, {" 7 ", "7号車"}};
    for (const auto& c : cases) {
        // The trimmed digits get the suffix appended: " 7 " saves as "7号車".
        EXPECT_EQ(vehicleFromForm(std::nullopt, {c.unit, "x", "", true}).unitName, c.unitName) << c.unit;
    }
    // The store trims the other texts; the form hands them over as typed.
    EXPECT_EQ(vehicleFromForm(4, {"3", " 品川 ", " 冷凍車 ", false}),
              (Vehicle{4, "3号車", " 品川 ", " 冷凍車 ", false}));
}

TEST(VehicleForm, EditingAStoredUnitNameSavesItUnchanged) {
    const Vehicle stored{9, "12号車", "品川", "", true};
    const Vehicle saved = vehicleFromForm(
        stored.id, {unitFieldText(stored.unitName), stored.registrationNumber, stored.notes, stored.active});
    EXPECT_EQ(saved, stored);
}

} // namespace
} // namespace rolvane
