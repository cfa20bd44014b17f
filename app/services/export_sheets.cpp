/*
 * Builds the register's five sheets in a fixed order: tires, meter readings, purchase budget,
 * tread inspections and replacement records. The store-only overload loads the lists and forwards
 * them to the lists overload. The budget sheet still reads dashboard rows from the store and runs
 * the replacement forecast over the given inputs.
 */
#include "services/export_sheets.h"

#include "domain/replacement_plan.h"

#include <map>
#include <optional>

namespace rolvane {

namespace {

// An absent optional leaves the cell empty, so a missing figure never shows as 0.
template <typename T> ExportCell cellOrEmpty(const std::optional<T>& value) {
    return value ? ExportCell{*value} : ExportCell{};
}

// Parses the stored date text so that the cell holds a Date value rather than text.
ExportCell dateCell(const std::string& stored) {
    return Date::parse(stored);
}

ExportSheet tireSheet(const std::vector<Tire>& tires) {
    ExportSheet sheet{"タイヤ管理一覧",
                      {"タイヤ番号", "メーカー・銘柄", "サイズ", "種別", "状態", "購入日", "購入実績金額",
                       "次回予定単価", "交換目安km", "開始時累計km", "管理開始時の溝mm", "交換基準の溝mm"},
                      {}};
    for (const Tire& tire : tires) {
        sheet.rows.push_back({tire.number, tire.brand, tire.size, std::string(name(tire.kind)),
                              std::string(name(tire.status)), cellOrEmpty(tire.purchaseDate),
                              cellOrEmpty(tire.purchaseAmount), cellOrEmpty(tire.nextUnitPrice),
                              tire.replacementDistance, cellOrEmpty(tire.initialDistance),
                              cellOrEmpty(tire.initialTreadDepth), cellOrEmpty(tire.replacementTreadDepth)});
    }
    return sheet;
}

ExportSheet meterSheet(const std::vector<MeterRow>& meterRows) {
    ExportSheet sheet{"車両別月間走行距離", {"号車", "記録日", "メーター値"}, {}};
    for (const MeterRow& row : meterRows) {
        sheet.rows.push_back({row.unitName, dateCell(row.recordDate), row.odometer});
    }
    return sheet;
}

// The plans the replacement plan screen shows, by tire id.
std::map<std::int64_t, ReplacementPlan> plansByTire(const PlanInputs& inputs, const Date& today) {
    std::map<std::int64_t, ReplacementPlan> byTire;
    for (ReplacementPlan& plan : createPlans(inputs, today)) {
        // Plans of tires without an id are dropped. If two plans share an id, emplace keeps the
        // first.
        if (plan.tire.id) {
            byTire.emplace(*plan.tire.id, std::move(plan));
        }
    }
    return byTire;
}

ExportSheet budgetSheet(Store& store, const PlanInputs& inputs, const Date& today) {
    ExportSheet sheet{
        "月別・年度別購入予算",
        {"タイヤ番号", "車両", "予定月", "予定単価", "予測基準日", "平均対象期間（月）", "実績月数"},
        {}};
    const auto plans = plansByTire(inputs, today);
    // One row per dashboard row, planned or not. A tire without a plan gets an empty month and 0
    // months of data, and an unmounted tire gets "未装着".
    for (const DashboardRow& row : store.dashboardRows()) {
        const auto plan = plans.find(row.id);
        const bool planned = plan != plans.end();
        sheet.rows.push_back({row.number, row.unitName.value_or("未装着"),
                              planned ? cellOrEmpty(plan->second.replacementMonth) : ExportCell{},
                              cellOrEmpty(row.nextUnitPrice), cellOrEmpty(row.latestDate), row.averageMonths,
                              std::int64_t{planned ? plan->second.monthsWithData : 0}});
    }
    return sheet;
}

ExportSheet inspectionSheet(const std::vector<InspectionRow>& inspections) {
    ExportSheet sheet{"残り溝点検", {"タイヤ番号", "点検日", "残り溝mm", "点検時タイヤ累計km", "メモ"}, {}};
    for (const InspectionRow& row : inspections) {
        sheet.rows.push_back({row.tireNumber, dateCell(row.inspectionDate), row.treadDepth,
                              cellOrEmpty(row.tireDistance), row.notes});
    }
    return sheet;
}

ExportSheet replacementSheet(const std::vector<ReplacementRow>& replacements) {
    ExportSheet sheet{
        "交換実績", {"タイヤ番号", "交換日", "交換理由", "実績距離km", "計画距離km", "差km", "メモ"}, {}};
    for (const ReplacementRow& row : replacements) {
        // The difference needs both distances: actual 82,000 and planned 80,000 give 2,000, and an
        // early replacement gives a negative figure.
        const bool bothDistances = row.actualDistance && row.plannedDistance;
        sheet.rows.push_back(
            {row.tireNumber, dateCell(row.replacementDate), row.reason, cellOrEmpty(row.actualDistance),
             cellOrEmpty(row.plannedDistance),
             bothDistances ? ExportCell{*row.actualDistance - *row.plannedDistance} : ExportCell{},
             row.notes});
    }
    return sheet;
}

} // namespace

std::vector<ExportSheet> exportSheets(Store& store, const RegisterLists& lists, const Date& today) {
    std::vector<ExportSheet> sheets;
    // The sheets are pushed in this order, so callers receive them in this order.
    sheets.push_back(tireSheet(lists.plan.tires));
    sheets.push_back(meterSheet(lists.plan.meterRows));
    sheets.push_back(budgetSheet(store, lists.plan, today));
    sheets.push_back(inspectionSheet(lists.plan.treadInspections));
    sheets.push_back(replacementSheet(lists.replacementRecords));
    return sheets;
}

std::vector<ExportSheet> exportSheets(Store& store, const Date& today) {
    // Each list is read from the store once. The plan inputs and the replacement records are then
    // wrapped as RegisterLists for the lists overload.
    const auto tires = store.tires();
    const auto activeInstallations = store.activeInstallations();
    const auto installationRows = store.installationRows();
    const auto meterRows = store.meterRows();
    const auto treadInspections = store.treadInspections();
    const auto replacementRecords = store.replacementRecords();
    const PlanInputs plan{tires,     activeInstallations, installationRows,
                          meterRows, treadInspections,    store.setting(Setting::averageMonths)};
    return exportSheets(store, {plan, replacementRecords}, today);
}

} // namespace rolvane
