/*
 * Builds the history dialog for one tire from a MovementBoard snapshot. The movement path and the
 * details are computed once in the member initializers and shown as selectable labels in a
 * vertical scroll area. A heading row carries the wear-chart button, with action buttons below.
 * Enabled states come from the board: removal needs the tire's installation, and deletion needs at
 * least one finished row. The dialog performs no action itself; each button emits a signal for its
 * owner. Deletion, removal and destination first reject the dialog, while the wear chart leaves it
 * open.
 */
#include "ui/tire_history/tire_history_dialog.h"

#include "presentation/movement_texts.h"
#include "presentation/tire_history_texts.h"
#include "ui/common/buttons.h"
#include "ui/common/form_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// Lets the user select and copy the text by mouse or keyboard, with an I-beam cursor as the cue.
// It returns the same label so it can wrap a creation call inside an initializer.
QLabel* selectable(QLabel* label) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setCursor(Qt::IBeamCursor);
    return label;
}

} // namespace

TireHistoryDialog::TireHistoryDialog(const MovementBoard& board, const Tire& tire, QWidget* parent)
    : QDialog(parent),
      m_path(selectable(createStrongLabel(toQString(movementPath(board.history(), tire)), 1.3, this))),
      m_details(selectable(createLabel(toQString(tireDetails(board.history(), tire)), TextRole::body, this))),
      m_deleteHistory(createButton(QStringLiteral("終了済み履歴を削除"), ButtonVariant::outlined,
                                   QStringLiteral("delete_outline"), this)),
      m_removal(createButton(QStringLiteral("保管庫へ移動"), ButtonVariant::outlined,
                             QStringLiteral("inventory_2"), this)),
      m_chooseDestination(createButton(QStringLiteral("移動先を選ぶ"), ButtonVariant::tonal,
                                       QStringLiteral("swap_horiz"), this)),
      m_wearChart(createButton(QStringLiteral("摩耗グラフ"), ButtonVariant::outlined,
                               QStringLiteral("show_chart"), this)),
      m_close(createButton(QStringLiteral("閉じる"), ButtonVariant::text, {}, this)) {
    const QString title = toQString(historyTitle(tire.number));
    dialog_parts::prepare(this, title);
    setObjectName(QStringLiteral("tireHistoryDialog"));
    // Room for its four buttons in one row.
    setMinimumWidth(660);
    m_path->setObjectName(QStringLiteral("movementPath"));
    m_details->setObjectName(QStringLiteral("tireDetails"));
    m_deleteHistory->setObjectName(QStringLiteral("deleteHistoryButton"));
    m_removal->setObjectName(QStringLiteral("removalButton"));
    m_removal->setEnabled(board.installationOf(tire.id.value_or(-1)) != nullptr);
    m_chooseDestination->setObjectName(QStringLiteral("chooseDestinationButton"));
    m_wearChart->setObjectName(QStringLiteral("wearChartButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    // A tire with no finished period has nothing to delete, so the button starts disabled.
    m_deleteHistory->setEnabled(!board.history().finishedRowsOf(tire.id.value_or(-1)).empty());

    auto* pathBox = new QFrame(this);
    pathBox->setObjectName(QStringLiteral("movementPathBox"));
    pathBox->setProperty("role", QStringLiteral("tinted"));
    auto* pathLayout = new QVBoxLayout(pathBox);
    pathLayout->setContentsMargins(16, 14, 16, 14);
    pathLayout->addWidget(m_path);

    auto* heading = createStrongLabel(QStringLiteral("移動経路"), 1.0, this);

    // Created without a parent; scroll->setWidget below takes ownership of it.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("dialogForm"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 4, 24, 8);
    column->setSpacing(10);
    // The chart is a view of the same tire, so it sits with the history rather than with the actions.
    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(heading);
    headingRow->addStretch();
    headingRow->addWidget(m_wearChart);
    column->addLayout(headingRow);
    column->addWidget(pathBox);
    column->addSpacing(6);
    column->addWidget(m_details);
    column->addStretch();
    auto* scroll = new QScrollArea(this);
    // The content always matches the viewport's width and the horizontal bar is off, so the area
    // only scrolls vertically.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the scroll area itself out of the tab chain, so keyboard focus moves between the
    // selectable labels and the buttons.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);

    // The stretch sets deletion apart on the left, away from the actions that move the tire and
    // from close.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 8, 24, 20);
    buttons->setSpacing(8);
    buttons->addWidget(m_deleteHistory);
    buttons->addStretch();
    buttons->addWidget(m_removal);
    buttons->addWidget(m_chooseDestination);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(dialog_parts::createIconTitleRow(title, QStringLiteral("tire_repair"), this));
    // Stretch factor 1 gives all extra height to the scrolled history, keeping the title row and
    // the buttons at their natural height.
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // reject() comes before emit, so this dialog is already hidden when the owner opens the
    // follow-up dialog in its place.
    connect(m_deleteHistory, &QPushButton::clicked, this, [this] {
        reject();
        emit deleteHistoryRequested();
    });
    connect(m_removal, &QPushButton::clicked, this, [this] {
        reject();
        emit removalRequested();
    });
    // Forwards the click without rejecting, so the history stays open beneath the chart.
    connect(m_wearChart, &QPushButton::clicked, this, &TireHistoryDialog::wearChartRequested);
    connect(m_chooseDestination, &QPushButton::clicked, this, [this] {
        reject();
        emit destinationRequested();
    });
}

} // namespace rolvane
