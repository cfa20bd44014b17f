#pragma once

// Paints the printed check sheet (presentation/check_sheet.h) on A4 portrait pages of a printer or a
// PDF file, in black on white: the heading with the lines to fill in by hand, a vehicle's outline
// with its positions and tire numbers, the table with an empty box for each new depth, and the print
// date and page number at the foot of every page.
//
//   QPdfWriter pdf(path);
//   paintCheckSheet(pdf, checkSheet(sheet, rows, CheckSheetLayout::perVehicle, today()));

#include "presentation/check_sheet.h"

#include <QString>

class QPagedPaintDevice;

namespace rolvane {

// Sets the device to A4 portrait with the sheet's margins and paints every page; false when the
// device cannot be painted on (a file that cannot be written).
bool paintCheckSheet(QPagedPaintDevice& device, const CheckSheet& sheet);

// Writes the sheet to a PDF file with its fonts embedded; false when the file cannot be written.
bool writeCheckSheetPdf(const QString& path, const CheckSheet& sheet);

} // namespace rolvane
