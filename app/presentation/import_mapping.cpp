/*
 * Defines the fields each import reads and maps a sheet's columns onto them by header text. The
 * two static tables in importFields fix the order that ImportColumns, the drop-downs and header
 * detection all follow. Matching compares header cells and names through matchingKey and gives
 * each column to at most one field, exact labels before other names.
 */
#include "presentation/import_mapping.h"

#include "domain/import_values.h"
#include "domain/text_rules.h"

namespace rolvane {

namespace {

// The sheets of the register export this import reads back.
constexpr const char* kTireSheet = "タイヤ管理一覧";
constexpr const char* kReadingSheet = "車両別月間走行距離";

} // namespace

const std::vector<ImportFieldInfo>& importFields(ImportKind kind) {
    // Built once on first use. 銘柄 is an other name of both brand fields: with メーカー and 銘柄 columns,
    // brand takes メーカー and the second field takes 銘柄; with 銘柄 alone, brand takes it and the second
    // field stays empty.
    static const std::vector<ImportFieldInfo> tires{
        {ImportField::tireNumber,
         "タイヤ番号",
         true,
         {"タイヤNo", "タイヤNo.", "No", "No.", "番号", "タイヤ"}},
        {ImportField::brand, "メーカー・銘柄", false, {"メーカー", "ブランド", "メーカー/銘柄", "銘柄"}},
        {ImportField::brandContinued, "メーカー・銘柄（2列目）", false, {"銘柄"}},
        {ImportField::size, "サイズ", false, {"タイヤサイズ"}},
        {ImportField::kind, "種別", false, {"種類", "区分"}},
        {ImportField::status, "状態", false, {"ステータス"}},
        {ImportField::purchaseDate, "購入日", false, {"購入年月日"}},
        {ImportField::purchaseAmount, "購入実績金額", false, {"購入金額", "金額", "購入価格"}},
        {ImportField::nextUnitPrice, "次回予定単価", false, {"予定単価", "単価"}},
        {ImportField::replacementDistance, "交換目安km", false, {"交換目安", "交換距離", "交換目安距離"}},
        {ImportField::initialDistance, "開始時累計km", false, {"累計km", "累計距離", "開始時累計"}},
        {ImportField::initialTreadDepth, "管理開始時の溝mm", false, {"初期溝", "溝mm", "新品溝"}},
        {ImportField::replacementTreadDepth, "交換基準の溝mm", false, {"交換基準溝", "限界溝"}},
        {ImportField::managementStartDate, "管理開始日", false, {"開始日"}},
        {ImportField::notes, "備考", false, {"メモ"}},
    };
    static const std::vector<ImportFieldInfo> readings{
        {ImportField::unitName, "号車", true, {"車両", "車両名", "車番"}},
        {ImportField::recordDate, "記録日", true, {"日付", "日時", "年月日", "記録日付"}},
        {ImportField::odometer, "メーター値", true, {"メーター", "走行距離", "ODO", "オドメーター", "距離"}},
    };
    return kind == ImportKind::tires ? tires : readings;
}

std::size_t defaultSheetIndex(ImportKind kind, const Spreadsheet& spreadsheet) {
    const std::string wanted = kind == ImportKind::tires ? kTireSheet : kReadingSheet;
    for (std::size_t i = 0; i < spreadsheet.sheets.size(); ++i) {
        // Names are compared exactly; with no such sheet, the first sheet is where the wizard
        // starts.
        if (spreadsheet.sheets[i].name == wanted) {
            return i;
        }
    }
    return 0;
}

std::vector<std::string> knownHeaderNames(ImportKind kind) {
    std::vector<std::string> names;
    for (const ImportFieldInfo& field : importFields(kind)) {
        names.push_back(field.label);
        // Each label comes first, then its other names, so a name shared by two fields appears
        // twice.
        names.insert(names.end(), field.otherNames.begin(), field.otherNames.end());
    }
    return names;
}

std::optional<std::size_t> detectHeaderRow(ImportKind kind, const SpreadsheetSheet& sheet) {
    return findHeaderRow(sheet, knownHeaderNames(kind));
}

std::string columnChoiceText(std::size_t column, const SpreadsheetRow& header) {
    std::string letters;
    // Spreadsheet letters in bijective base 26: column 0 gives A and 25 gives Z; 26 gives n = 27,
    // so A, then n = 1, A again, giving AA; 27 gives AB.
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    }
    // A column past the header's end shows its letters only.
    const std::string name = column < header.size() ? shownText(header[column]) : std::string();
    return letters + "列" + (name.empty() ? "" : "：" + name);
}

std::string headerSummary(const SpreadsheetRow& header) {
    std::string summary;
    for (const SpreadsheetCell& cell : header) {
        const std::string text = shownText(cell);
        if (!text.empty()) {
            // Empty cells are left out, so no separator is doubled or left trailing.
            summary += (summary.empty() ? "" : " ・ ") + text;
        }
    }
    return summary;
}

std::string rowChoiceText(std::size_t row, const SpreadsheetRow& cells) {
    const std::string summary = headerSummary(cells);
    return std::to_string(row + 1) + "行目" + (summary.empty() ? "（空）" : "：" + summary);
}

std::string fieldChoiceLabel(const ImportFieldInfo& field) {
    return field.required ? field.label + "（必須）" : field.label;
}

ImportColumns matchColumns(ImportKind kind, const SpreadsheetRow& header) {
    const auto& fields = importFields(kind);
    std::vector<std::string> keys;
    for (const SpreadsheetCell& cell : header) {
        keys.push_back(matchingKey(cell.displayText()));
    }
    ImportColumns columns(fields.size());
    // Marks the columns already given to a field, so none serves two.
    std::vector<bool> taken(keys.size(), false);
    const auto take = [&](std::size_t field, const std::string& name) {
        const std::string key = matchingKey(name);
        // The loop ends once the field has a column, so the leftmost matching column wins and the
        // field's later names are not tried.
        for (std::size_t c = 0; c < keys.size() && !columns[field]; ++c) {
            if (!taken[c] && keys[c] == key) {
                columns[field] = c;
                taken[c] = true;
            }
        }
    };
    // Exact labels first, so that "タイヤ番号" is never taken by a looser name of another field.
    for (std::size_t f = 0; f < fields.size(); ++f) {
        take(f, fields[f].label);
    }
    // Other names go field by field in table order, so a name shared by two fields goes to the
    // earlier field first.
    for (std::size_t f = 0; f < fields.size(); ++f) {
        for (const std::string& name : fields[f].otherNames) {
            take(f, name);
        }
    }
    return columns;
}

std::vector<ImportFieldInfo> shownFields(ImportKind kind) {
    std::vector<ImportFieldInfo> fields;
    for (const ImportFieldInfo& field : importFields(kind)) {
        // The second brand column gets no place of its own in the preview; its value shows inside
        // brand.
        if (field.field != ImportField::brandContinued) {
            fields.push_back(field);
        }
    }
    return fields;
}

} // namespace rolvane
