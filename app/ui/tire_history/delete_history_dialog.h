#pragma once

// The finished periods of a tire, each with a delete button that asks first ("この移動履歴を削除
// しますか？") and then deletes it through the controller. The list is fixed when it opens; after a
// deletion it emits deleted() and closes.

#include "domain/records.h"

#include <QDialog>
#include <QList>

#include <vector>

class QToolButton;

namespace rolvane {

class AppController;

class DeleteHistoryDialog : public QDialog {
    Q_OBJECT
public:
    DeleteHistoryDialog(AppController& controller, const Tire& tire,
                        std::vector<InstallationRow> finishedRows, QWidget* parent);

    // One per entry, in the list's order.
    const QList<QToolButton*>& deleteButtons() const { return m_deleteButtons; }

signals:
    void deleted();

private:
    QWidget* createEntry(const InstallationRow& row);
    void deleteRow(const InstallationRow& row);

    AppController& m_controller;
    std::vector<InstallationRow> m_rows;
    QList<QToolButton*> m_deleteButtons;
};

} // namespace rolvane
