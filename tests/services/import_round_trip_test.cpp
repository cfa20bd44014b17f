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

const Date kToday(2026, 12, 15);

template <class Preview> Preview previewOf(const Spreadsheet& book, ImportKind kind, auto makePreview) {
    const SpreadsheetSheet& sheet = book.sheets.at(defaultSheetIndex(kind, book));
    const std::size_t header = detectHeaderRow(kind, sheet).value();
    return makePreview(sheet, header, matchColumns(kind, sheet.rows[header]));
}

TEST(ImportRoundTrip, TheRegisterExportComesBackWhole) {
    testing::TempDatabase original;
    testing::buildSampleFleet(original.db(), kToday);
    testing::TempDir folder;
    const Spreadsheet book = readSpreadsheet(exportExcel(original.db(), folder.path().string(), kToday));

    testing::TempDatabase copy;
    for (const Vehicle& vehicle : original->vehicles()) {
        Vehicle same = vehicle;
        same.id.reset();
        copy->saveVehicle(same);
    }
    const auto tires =
        previewOf<TireImportPreview>(book, ImportKind::tires, [&](auto& sheet, auto header, auto columns) {
            return previewTireImport(sheet, header, columns, copy->tires(), kToday);
        });
    copy->saveTires(tiresToImport(tires, {}));
    const auto readings = previewOf<ReadingImportPreview>(
        book, ImportKind::readings, [&](auto& sheet, auto header, auto columns) {
            return previewReadingImport(sheet, header, columns, copy->vehicles(), copy->meterRows());
        });
    copy->saveMeterRecords(readingsToImport(readings, {}));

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
