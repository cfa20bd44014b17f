#pragma once

// The printed check sheet ("点検表"): the round's rows on A4 portrait pages, in the entry sheet's
// order so that typing the paper in later follows it, each with an empty box for the new depth.
// Either one page per vehicle with its outline and positions, or a compact list of the fleet that
// keeps each vehicle's rows on one page. What goes on which page and every text is decided here;
// ui/ paints the pages.
//
//   const CheckSheet paper = checkSheet(sheet, sheet.rowsShown(filter), CheckSheetLayout::fleetList, today);
//   for (const CheckSheetPage& page : paper.pages) ...

#include "domain/date.h"
#include "domain/records.h"
#include "presentation/inspection_sheet.h"

#include <cstddef>
#include <string>
#include <vector>

namespace rolvane {

enum class CheckSheetLayout { perVehicle, fleetList };

struct CheckSheetRow {
    std::string unitName;
    TirePosition position = TirePosition::other;
    std::string positionLabel;
    std::string tireNumber;
    // "6.5mm（2026/10/31）", or "—" before a first inspection.
    std::string previous;
    // "3.0mm", or "—" without one.
    std::string replacementDepth;

    bool operator==(const CheckSheetRow&) const = default;
};

struct CheckSheetPage {
    // "タイヤ点検表　12号車" or "タイヤ点検表（一覧）".
    std::string title;
    // The vehicle's registration number, or the list's count ("30台・180本").
    std::string subtitle;
    // A page of one vehicle shows its outline with the positions.
    bool outline = false;
    std::vector<CheckSheetRow> rows;
    // "1 / 12"
    std::string pageNumber;
};

struct CheckSheet {
    std::vector<CheckSheetPage> pages;
    // "印刷日 2026/03/05", on every page.
    std::string printDate;
};

// The list's pages hold this many rows (a vehicle's rows are never split).
inline constexpr std::size_t kListRowsPerPage = 24;

CheckSheet checkSheet(const InspectionSheet& sheet, const std::vector<std::size_t>& rows,
                      CheckSheetLayout layout, const Date& printDate);

inline const char* const kCheckSheetTitle = "点検表を印刷";
inline const char* const kPerVehicleLayoutText = "車両ごとに1ページ（車両の図つき）";
inline const char* const kFleetListLayoutText = "一覧（コンパクト）";
// The lines filled in by hand at the top of every page.
inline const char* const kInspectionDateLine = "点検日　　　　年　　月　　日";
inline const char* const kInspectorLine = "点検者";
// The columns of a vehicle's page; the list puts "号車" before them.
inline const char* const kCheckSheetColumns[] = {"位置",     "タイヤ番号", "前回",
                                                 "交換基準", "今回（mm）", "メモ"};
inline const char* const kCheckSheetUnitColumn = "号車";
// The file name "PDFに保存" suggests: "点検表_2026-03-05.pdf".
std::string checkSheetFileName(const Date& printDate);
// "点検表をPDFに保存しました：/home/…/点検表_2026-03-05.pdf"
std::string checkSheetSavedMessage(const std::string& path);
std::string checkSheetSaveFailure();
std::string checkSheetPrintFailure();

} // namespace rolvane
