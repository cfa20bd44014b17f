#pragma once

// Enter in the program's windows: the focused button takes it (a push or icon button, a date row, a
// tire chip, a navigation entry); in a dialog a text field passes it on to the default button;
// anywhere else it does nothing, so a slip of Enter never answers for a control the user is not on.
// Widgets that use Enter themselves (tables, lists, the calendar) keep it.
//
//   applyEnterKeyRule(dialog);   // every dialog gets it through dialog_parts::prepare()
//   applyEnterKeyRule(shell);    // the screens

class QWidget;

namespace rolvane {

void applyEnterKeyRule(QWidget* root);

} // namespace rolvane
