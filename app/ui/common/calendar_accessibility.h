#pragma once

// Names the day cells of a QCalendarWidget by their full date ("2024年3月5日（火）") on the
// accessibility bus, where Qt names them by the day number alone. The cells follow Qt's table
// numbering (a header row and column first), which the view's focus events use.
//
//   installCalendarAccessibility(calendar);

class QCalendarWidget;

namespace rolvane {

// Call before the calendar is first shown or asked for.
void installCalendarAccessibility(QCalendarWidget* calendar);

} // namespace rolvane
