// Texts that would break a store that builds SQL from input, or mangles Unicode, go through every save
// and come back exactly as typed (all saves bind their values).
#include "data/text_checks.h"
#include "domain/errors.h"
#include "domain/text_rules.h"
#include "support/database_dump.h"
#include "support/store_builders.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace rolvane {
namespace {

// Each text goes into every text field of one round. The length-10 constructor keeps the embedded
// NUL, which a plain literal would cut off. The 10,000-character text stays under the
// 32,767-character field limit tested below, so it must be stored rather than refused.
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
    // serial counts rounds from 1. It is prefixed to the tire number and the brand option so no
    // two rounds save the same value there, and it shifts each round's inspection and replacement
    // dates.
    int serial = 0;
    for (const std::string& text : kHostileTexts) {
        // Only the first 40 bytes label a failure, so the 10,000-character case does not flood the
        // output.
        SCOPED_TRACE(text.substr(0, 40));
        ++serial;
        // The same text is the unit name, registration and notes; the returned id is how the
        // vehicle is found again in the full list below.
        const auto vehicleId = db.saveVehicle({std::nullopt, text, text, text, true});
        Tire tire;
        tire.number = std::to_string(serial) + text;
        tire.brand = text;
        tire.size = text;
        tire.notes = text;
        // The non-text fields get fixed ordinary values, so only the texts differ from round to
        // round.
        tire.replacementDistance = 80000;
        tire.initialDistance = 0;
        tire.managementStartDate = Date(2024, 1, 1);
        const auto tireId = db.saveTire(tire);
        db.saveTireBrandOption(std::to_string(serial) + text);
        // Later dates each round, so the newest rows come first in the reads.
        db.saveTreadInspection(tireId, Date(2024, 2, 1).addDays(serial), 7.5, text);
        db.saveReplacementRecord(tireId, Date(2024, 3, 1).addDays(serial), text, 1000, 80000, text);

        bool foundVehicle = false;
        // The whole list is scanned for the saved id rather than trusting a position, since
        // earlier rounds' vehicles are still there.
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
                // The number carries the serial prefix, so it is compared with the saved tire's
                // number rather than the bare text.
                EXPECT_EQ(stored.number, tire.number);
                EXPECT_EQ(stored.brand, text);
                EXPECT_EQ(stored.size, text);
                EXPECT_EQ(stored.notes, text);
            }
        }
        EXPECT_TRUE(foundTire);
        const auto options = db.tireBrandOptions();
        EXPECT_NE(std::find(options.begin(), options.end(), std::to_string(serial) + text), options.end());
        // front() is this round's row: round 3 inspects on 2024-02-04, after round 2's 2024-02-03.
        EXPECT_EQ(db.treadInspections().front().notes, text);
        const auto replacement = db.replacementRecords().front();
        EXPECT_EQ(replacement.reason, text);
        EXPECT_EQ(replacement.notes, text);
    }
    // Nothing was dropped along the way.
    EXPECT_EQ(db.tires().size(), std::size(kHostileTexts));
}

// Appends the given text count times. With "あ", three bytes in UTF-8, 32,768 characters make
// 98,304 bytes, so the test tells a character limit from a byte limit.
std::string repeated(const std::string& character, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += character;
    }
    return text;
}

// A text field keeps and a worksheet cell holds 32,767 characters (not bytes): every save refuses
// more with a message and writes nothing, and takes exactly that many.
TEST(HostileInput, TextsLongerThanAFieldKeepsAreRefused) {
    // One lambda per text field. Each puts the given text into that field alone and keeps the
    // others short, so a refusal can only come from that field.
    const struct {
        const char* what;
        std::function<void(AppDatabase&, const std::string&)> save;
    } saves[] = {
        {"unit name",
         [](AppDatabase& db, const std::string& text) {
             db.saveVehicle({std::nullopt, text, "1", "", true});
         }},
        {"registration",
         [](AppDatabase& db, const std::string& text) {
             db.saveVehicle({std::nullopt, "9", text, "", true});
         }},
        {"vehicle notes",
         [](AppDatabase& db, const std::string& text) {
             db.saveVehicle({std::nullopt, "9", "1", text, true});
         }},
        {"tire number",
         [](AppDatabase& db, const std::string& text) { db.saveTire(testing::newTire(text)); }},
        {"brand",
         [](AppDatabase& db, const std::string& text) {
             Tire tire = testing::newTire("T9");
             tire.brand = text;
             db.saveTire(tire);
         }},
        {"size",
         [](AppDatabase& db, const std::string& text) {
             Tire tire = testing::newTire("T9");
             tire.size = text;
             db.saveTire(tire);
         }},
        {"tire notes",
         [](AppDatabase& db, const std::string& text) {
             Tire tire = testing::newTire("T9");
             tire.notes = text;
             db.saveTire(tire);
         }},
        {"brand option", [](AppDatabase& db, const std::string& text) { db.saveTireBrandOption(text); }},
        {"inspection notes",
         [](AppDatabase& db, const std::string& text) {
             // Tire id 1 is the tire the loop adds first to each fresh database.
             db.saveTreadInspection(1, Date(2024, 2, 1), 7.5, text);
         }},
        {"inspection notes of a round",
         [](AppDatabase& db, const std::string& text) {
             // The batch save of a round must refuse an over-long note just as the single save
             // does.
             db.saveTreadInspections({{1, Date(2024, 2, 1), 7.5, text}});
         }},
        {"replacement reason",
         [](AppDatabase& db, const std::string& text) {
             db.saveReplacementRecord(1, Date(2024, 2, 1), text, 1, 2, "");
         }},
        {"replacement notes",
         [](AppDatabase& db, const std::string& text) {
             db.saveReplacementRecord(1, Date(2024, 2, 1), "x", 1, 2, text);
         }},
        {"removal reason",
         [](AppDatabase& db, const std::string& text) {
             // Ends the installation the loop opens for tire 1, so the removal reason is the only
             // thing that can be refused.
             db.remove(Date(2024, 2, 1), testing::openInstallationOf(db, 1), 1000, text);
         }},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        // A fresh database per field keeps one case's rows out of the next case's dump and out of
        // its id 1.
        testing::TempDatabase database;
        const std::int64_t vehicle = testing::addVehicle(database.db(), "1号車");
        const std::int64_t tire = testing::addTire(database.db(), "T1");
        database->install(Date(2024, 1, 1), 0, TirePosition::frontLeft, tire, vehicle);
        // The dump is taken before the attempt so the comparison afterwards proves a refused save
        // left no partial rows.
        const std::string before = testing::dumpDatabase(database->db());

        try {
            // kMaxTextCharacters + 1 is 32,768 characters, one over the limit.
            save.save(database.db(), repeated("あ", kMaxTextCharacters + 1));
            // Reached only if the save returned normally; an exception of another type escapes and
            // fails the test.
            ADD_FAILURE() << "saved";
        } catch (const StateError& error) {
            EXPECT_STREQ(error.what(), kTextTooLongMessage);
        }
        EXPECT_EQ(testing::dumpDatabase(database->db()), before);
        // Exactly the limit must save, on the same database that just refused one more character.
        EXPECT_NO_THROW(save.save(database.db(), repeated("あ", kMaxTextCharacters)));
    }
}

} // namespace
} // namespace rolvane
