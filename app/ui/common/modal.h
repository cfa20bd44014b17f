#pragma once

// Runs a dialog made on the heap and deletes it afterwards. Should the dialog's parent go away while
// it is open (the shell replaces a screen), the parent takes the dialog with it and the call ends as
// a cancel instead of deleting it twice.
//
//   execOwned(new AddBrandDialog(this), [&](AddBrandDialog& dialog) { save(dialog.brandName()); });

#include <QDialog>
#include <QPointer>

namespace rolvane {

// True when the dialog was accepted; `onAccepted` then reads its answers before it is deleted.
template <typename Dialog, typename Accepted> bool execOwned(Dialog* dialog, Accepted onAccepted) {
    const QPointer<Dialog> guard(dialog);
    const bool accepted = dialog->exec() == QDialog::Accepted && guard;
    if (accepted) {
        onAccepted(*guard);
    }
    delete guard.data();
    return accepted;
}

template <typename Dialog> bool execOwned(Dialog* dialog) {
    return execOwned(dialog, [](Dialog&) {});
}

} // namespace rolvane
