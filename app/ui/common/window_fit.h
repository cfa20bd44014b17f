#pragma once

// Sizes a large dialog (a sheet, a chart) to the program's window it opens over: in a narrow window it
// leaves only a thin margin, in a wide one a wider margin up to `maximumWidth`.
//
//   fitToWindow(this, parent, 1180);

class QWidget;

namespace rolvane {

void fitToWindow(QWidget* dialog, const QWidget* parent, int maximumWidth);

} // namespace rolvane
