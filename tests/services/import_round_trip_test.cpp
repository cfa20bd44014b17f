// A workbook written by the register export comes back in through the import: the same tires (a
// mounted one comes in stored) and the same readings.
#include "presentation/import_mapping.h"
#include "presentation/import_preview.h"
#include "services/excel_export.h"
#include "services/spreadsheet_reader.h"
#include "support/sample_fleet.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <tuple>

namespace rolvane {
namespace {

const Date kImportDay(2026, 12, 15);

// The records the import would write from the export's sheet of this kind, every row ticked.
ImportRecords importOf(const std::shared_ptr<const Spreadsheet>& book, ImportKind kind,
                       const ImportContext& context) {
    const std::size_t sheet = defaultSheetIndex(kind, *book);
    const std::size_t header = detectHeaderRow(kind, book->sheets.at(sheet)).value();
    const ImportSource source{book, sheet, header, matchColumns(kind, book->sheets[sheet].rows[header])};
    return recordsToImport(previewImport(kind, source, context), {});
}

TEST(ImportRoundTrip, TheRegisterExportComesBackWhole) {
    testing::TempDatabase original;
    testing::buildSampleFleet(original.db(), kImportDay);
    testing::TempDir folder;
    const auto book = std::make_shared<const Spreadsheet>(
        readSpreadsheet(exportExcel(original.db(), folder.path().string(), kImportDay)));

    testing::TempDatabase copy;
    for (const Vehicle& vehicle : original->vehicles()) {
        Vehicle same = vehicle;
        same.id.reset();
        copy->saveVehicle(same);
    }
    copy->saveTires(std::get<std::vector<Tire>>(
        importOf(book, ImportKind::tires, ImportContext{copy->tires(), {}, {}, kImportDay})));
    copy->saveMeterRecords(std::get<std::vector<MeterRecord>>(importOf(
        book, ImportKind::readings, ImportContext{{}, copy->vehicles(), copy->meterRows(), kImportDay})));

    // Everything the export writes about a tire; the management start date and notes it does not.
    const auto exported = [](const Tire& t) {
        return std::tuple(t.number, t.brand, t.size, t.kind, t.purchaseDate, t.purchaseAmount,
                          t.nextUnitPrice, t.replacementDistance, t.initialDistance, t.initialTreadDepth,
                          t.replacementTreadDepth,
                          t.status == TireStatus::inUse ? TireStatus::stored : t.status);
    };
    ASSERT_EQ(copy->tires().size(), original->tires().size());
    for (std::size_t i = 0; i < copy->tires().size(); ++i) {
        EXPECT_EQ(exported(copy->tires()[i]), exported(original->tires()[i])) << original->tires()[i].number;
    }
    const auto reading = [](const MeterRow& r) { return std::tuple(r.unitName, r.recordDate, r.odometer); };
    ASSERT_EQ(copy->meterRows().size(), original->meterRows().size());
    for (std::size_t i = 0; i < copy->meterRows().size(); ++i) {
        EXPECT_EQ(reading(copy->meterRows()[i]), reading(original->meterRows()[i]));
    }
}

} // namespace
} // namespace rolvane
