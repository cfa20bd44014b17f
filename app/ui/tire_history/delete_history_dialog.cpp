/*
 * Lists a tire's finished installation periods, each row holding an icon, the place, the period
 * and a delete button. The constructor builds the rows once from the given vector; createEntry
 * builds one row and appends its delete button to m_deleteButtons, so the buttons keep the rows'
 * order. deleteRow asks for confirmation, deletes through the controller, then emits deleted() and
 * accepts. A failed deletion shows the error and leaves the dialog open with its list unchanged.
 */
#include "ui/tire_history/delete_history_dialog.h"

#include "app_controller.h"
#include "presentation/movement_texts.h"
#include "ui/common/buttons.h"
#include "ui/common/confirmation.h"
#include "ui/common/form_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace rolvane {

DeleteHistoryDialog::DeleteHistoryDialog(AppController& controller, const Tire& tire,
                                         std::vector<InstallationRow> finishedRows, QWidget* parent)
    : QDialog(parent), m_controller(controller), m_rows(std::move(finishedRows)) {
    const QString title = toQString(deleteHistoryTitle(tire.number));
    dialog_parts::prepare(this, title);
    setObjectName(QStringLiteral("deleteHistoryDialog"));
    setMinimumWidth(480);

    auto* list = new QVBoxLayout;
    list->setSpacing(0);
    // With no rows, a muted notice stands in place of the list, and closing is the only action
    // left.
    if (m_rows.empty()) {
        auto* none =
            createLabel(QStringLiteral("削除できる終了済み履歴はありません。"), TextRole::muted, this);
        none->setObjectName(QStringLiteral("noFinishedHistory"));
        list->addWidget(none);
    }
    // Dividers go only between entries: three rows give two dividers.
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        if (index > 0) {
            auto* divider = new QFrame(this);
            divider->setProperty("role", QStringLiteral("hDivider"));
            list->addWidget(divider);
        }
        list->addWidget(createEntry(m_rows[index]));
    }

    auto* close = createButton(QStringLiteral("閉じる"), ButtonVariant::text, {}, this);
    close->setObjectName(QStringLiteral("closeButton"));
    // Close is the default and holds the initial focus, so Enter closes the dialog and no keypress
    // starts a deletion by itself.
    close->setDefault(true);
    close->setFocus();
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(dialog_parts::createTitle(title, this));
    layout->addLayout(list);
    layout->addLayout(buttons);
}

QWidget* DeleteHistoryDialog::createEntry(const InstallationRow& row) {
    auto* entry = new QWidget(this);
    entry->setObjectName(QStringLiteral("historyEntry"));
    auto* icon = new QLabel(entry);
    icon->setPixmap(materialPixmap(QStringLiteral("history"), 22, theme::onSurfaceVariant));
    auto* place = createStrongLabel(toQString(placeText(row)), 1.0, entry);
    auto* period = createLabel(toQString(finishedPeriodText(row)), TextRole::muted, entry);
    period->setObjectName(QStringLiteral("historyPeriod"));
    auto* remove =
        createIconButton(QStringLiteral("delete_outline"), QStringLiteral("この履歴を削除"), entry);
    remove->setObjectName(QStringLiteral("deleteEntryButton"));
    // Every entry has this button: its name says which period it deletes.
    remove->setAccessibleName(toQString(deleteHistoryEntryName(row)));
    m_deleteButtons.append(remove);
    // The row is captured by value, so each button deletes the installation id of its own row.
    connect(remove, &QToolButton::clicked, this, [this, row] { deleteRow(row); });

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(place);
    texts->addWidget(period);
    auto* layout = new QHBoxLayout(entry);
    layout->setContentsMargins(0, 10, 0, 10);
    layout->setSpacing(14);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    layout->addLayout(texts, 1);
    layout->addWidget(remove, 0, Qt::AlignVCenter);
    return entry;
}

void DeleteHistoryDialog::deleteRow(const InstallationRow& row) {
    const Question question{QStringLiteral("この移動履歴を削除しますか？"),
                            toQString(deleteHistoryQuestionText(row)), QStringLiteral("履歴を削除"), true};
    // A declined confirmation returns without any change.
    if (!askConfirmation(this, question)) {
        return;
    }
    // catch (...) takes any exception; returning before deleted() means the signal fires only
    // after the controller's deletion succeeded.
    try {
        m_controller.deleteInstallationHistory(row.id);
    } catch (...) {
        showError(this, std::current_exception());
        return;
    }
    // deleted() is emitted before accept() closes the dialog.
    emit deleted();
    accept();
}

} // namespace rolvane
