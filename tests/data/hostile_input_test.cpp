// Texts that would break a store that builds SQL from input, or mangles Unicode, go through every save
// and come back exactly as typed (all saves bind their values).
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rolvane {
namespace {

const std::string kHostileTexts[] = {
    "O'Brien \"quoted\"",
    "'); DROP TABLE tires; --",
    "x' OR '1'='1",
    std::string(10000, 'W'),
    "tab\tand\nnewline inside",
    std::string("nul\0inside", 10),
    "絵文字🚚🛞 and 𠮷",
    "１２３ 全角",
    "%s %n \\ /* */",
};

TEST(HostileInput, EveryTextFieldStoresTheTextUnchanged) {
    testing::TempDatabase database;
    AppDatabase& db = database.db();
    int serial = 0;
    for (const std::string& text : kHostileTexts) {
        SCOPED_TRACE(text.substr(0, 40));
        ++serial;
        const auto vehicleId = db.saveVehicle({std::nullopt, text, text, text, true});
        Tire tire;
        tire.number = std::to_string(serial) + text;
        tire.brand = text;
        tire.size = text;
        tire.notes = text;
        tire.replacementDistance = 80000;
        tire.initialDistance = 0;
        tire.managementStartDate = Date(2024, 1, 1);
        const auto tireId = db.saveTire(tire);
        db.saveTireBrandOption(std::to_string(serial) + text);
        // Later dates each round, so the newest rows come first in the reads.
        db.saveTreadInspection(tireId, Date(2024, 2, 1).addDays(serial), 7.5, text);
        db.saveReplacementRecord(tireId, Date(2024, 3, 1).addDays(serial), text, 1000, 80000, text);

        bool foundVehicle = false;
        for (const Vehicle& vehicle : db.vehicles()) {
            if (vehicle.id == vehicleId) {
                foundVehicle = true;
                EXPECT_EQ(vehicle.unitName, text);
                EXPECT_EQ(vehicle.registrationNumber, text);
                EXPECT_EQ(vehicle.notes, text);
            }
        }
        EXPECT_TRUE(foundVehicle);
        bool foundTire = false;
        for (const Tire& stored : db.tires()) {
            if (stored.id == tireId) {
                foundTire = true;
                EXPECT_EQ(stored.number, tire.number);
                EXPECT_EQ(stored.brand, text);
                EXPECT_EQ(stored.size, text);
                EXPECT_EQ(stored.notes, text);
            }
        }
        EXPECT_TRUE(foundTire);
        const auto options = db.tireBrandOptions();
        EXPECT_NE(std::find(options.begin(), options.end(), std::to_string(serial) + text), options.end());
        EXPECT_EQ(db.treadInspections().front().notes, text);
        const auto replacement = db.replacementRecords().front();
        EXPECT_EQ(replacement.reason, text);
        EXPECT_EQ(replacement.notes, text);
    }
    // Nothing was dropped along the way.
    EXPECT_EQ(db.tires().size(), std::size(kHostileTexts));
}

} // namespace
} // namespace rolvane
