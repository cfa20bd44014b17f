#pragma once

// How the navigation reads on the accessibility bus: the entries as page tabs, selected while
// their screen is shown, whose default action switches the screen as a click does (a plain
// checkable button would read as a check box and toggle only its highlight), inside a named tab
// list.

namespace rolvane {

// Installs the accessibility factory for NavigationEntry and NavigationList; once is enough.
void installNavigationAccessibility();

} // namespace rolvane
