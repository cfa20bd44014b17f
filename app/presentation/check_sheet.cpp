/*
 * Builds the printable check sheet from chosen entry-sheet rows. The rows are grouped into runs of
 * one vehicle. Each run then becomes its own page, or the runs are packed into list pages. Every
 * page is numbered once the page count is known. Also supplies the suggested file name and the
 * save and print messages.
 */
#include "presentation/check_sheet.h"

#include "presentation/formats.h"
#include "presentation/plan_texts.h"

namespace rolvane {

namespace {

const char* const kTitle = "タイヤ点検表";
const char* const kNone = "—";

CheckSheetRow printedRow(const RoundTire& round) {
    CheckSheetRow row;
    row.unitName = round.unitName;
    row.position = round.position;
    row.positionLabel = std::string(label(round.position));
    row.tireNumber = round.tire.number;
    // The previous depth is shown with its inspection date; a tire never inspected shows the dash
    // instead.
    row.previous = round.previous ? treadDepthText(round.previous->treadDepth) + "（" +
                                        formatDate(Date::parse(round.previous->inspectionDate)) + "）"
                                  : kNone;
    row.replacementDepth =
        round.tire.replacementTreadDepth ? treadDepthText(*round.tire.replacementTreadDepth) : kNone;
    return row;
}

// The rows of each vehicle, in the order given.
std::vector<std::vector<const RoundTire*>> byVehicle(const InspectionSheet& sheet,
                                                     const std::vector<std::size_t>& rows) {
    std::vector<std::vector<const RoundTire*>> vehicles;
    for (const std::size_t row : rows) {
        const RoundTire& round = sheet.tire(row);
        // Only consecutive rows of one vehicle join a group. A vehicle that reappears after
        // another starts a new group, so the given order is kept exactly. front() always exists
        // because a group gets a row as soon as it is created.
        if (vehicles.empty() || vehicles.back().front()->vehicleId != round.vehicleId) {
            vehicles.emplace_back();
        }
        vehicles.back().push_back(&round);
    }
    return vehicles;
}

std::vector<CheckSheetPage> vehiclePages(const std::vector<std::vector<const RoundTire*>>& vehicles) {
    std::vector<CheckSheetPage> pages;
    for (const auto& tires : vehicles) {
        CheckSheetPage page;
        // Title and subtitle come from the group's first row, since every row in a group has the
        // same vehicle id.
        page.title = std::string(kTitle) + "　" + tires.front()->unitName;
        page.subtitle = tires.front()->registrationNumber;
        page.outline = true;
        for (const RoundTire* tire : tires) {
            page.rows.push_back(printedRow(*tire));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<CheckSheetPage> listPages(const std::vector<std::vector<const RoundTire*>>& vehicles,
                                      std::size_t tireCount) {
    const std::string subtitle = std::to_string(vehicles.size()) + "台・" + std::to_string(tireCount) + "本";
    std::vector<CheckSheetPage> pages;
    for (const auto& tires : vehicles) {
        // A new page starts when the next vehicle's rows would push the page past
        // kListRowsPerPage. For example, a page with 20 rows followed by a 6-row vehicle opens
        // page two. A vehicle with more rows than the limit gets a page of its own.
        if (pages.empty() || pages.back().rows.size() + tires.size() > kListRowsPerPage) {
            // Every list page repeats the same subtitle, which counts all vehicles and tires on
            // the sheet, not just those on that page.
            pages.push_back({std::string(kTitle) + "（一覧）", subtitle, false, {}, {}});
        }
        for (const RoundTire* tire : tires) {
            pages.back().rows.push_back(printedRow(*tire));
        }
    }
    return pages;
}

} // namespace

CheckSheet checkSheet(const InspectionSheet& sheet, const std::vector<std::size_t>& rows,
                      CheckSheetLayout layout, const Date& printDate) {
    const auto vehicles = byVehicle(sheet, rows);
    CheckSheet paper;
    paper.pages =
        layout == CheckSheetLayout::perVehicle ? vehiclePages(vehicles) : listPages(vehicles, rows.size());
    paper.printDate = "印刷日 " + formatDate(printDate);
    // Numbering waits until all pages exist because each label needs the total, for example "2 /
    // 5".
    for (std::size_t page = 0; page < paper.pages.size(); ++page) {
        paper.pages[page].pageNumber = std::to_string(page + 1) + " / " + std::to_string(paper.pages.size());
    }
    return paper;
}

std::string checkSheetFileName(const Date& printDate) {
    return "点検表_" + printDate.text() + ".pdf";
}

std::string checkSheetSavedMessage(const std::string& path) {
    return "点検表をPDFに保存しました：" + path;
}

std::string checkSheetSaveFailure() {
    return "PDFを保存できませんでした。保存先のフォルダーと空き容量を確認してください。";
}

std::string checkSheetPrintFailure() {
    return "印刷できませんでした。プリンターの設定を確認してください。";
}

} // namespace rolvane
