/*
 * Builds the frame that chart dialogs share: an icon-and-title row, a column inside a scroll area
 * that callers fill through content(), and a close button that accepts the dialog. The constructor
 * also sets the dialog's size and fits it to the parent's window. showEvent moves focus to the
 * widget given to setFirstFocus, so setFirstFocus has to be called before the dialog is shown.
 */
#include "ui/charts/chart_dialog.h"

#include "ui/common/buttons.h"
#include "ui/common/form_dialog.h"
#include "ui/common/window_fit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// Without a window to fit.
constexpr QSize kPreferredSize{900, 660};
constexpr int kMaximumWidth = 1100;

} // namespace

ChartDialog::ChartDialog(const QString& title, const QString& iconName, QWidget* parent)
    : QDialog(parent), m_content(new QVBoxLayout),
      m_close(createButton(QStringLiteral("閉じる"), ButtonVariant::outlined, {}, this)) {
    dialog_parts::prepare(this, title);
    setObjectName(QStringLiteral("chartDialog"));
    setMinimumWidth(560);
    resize(kPreferredSize);
    // resize comes first, so fitToWindow starts from the preferred 900 by 660 and is given
    // kMaximumWidth.
    fitToWindow(this, parent, kMaximumWidth);
    m_close->setObjectName(QStringLiteral("closeButton"));
    // Enter on the focused button closes; the dialog has no default button.
    m_close->setAutoDefault(true);

    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("dialogForm"));
    column->setLayout(m_content);
    m_content->setContentsMargins(24, 4, 24, 8);
    m_content->setSpacing(12);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("dialogScroll"));
    // A resizable widget lets the column follow the viewport's width. With the sideways bar always
    // off, only vertical scrolling is left, so content has to wrap or shrink to the dialog's
    // width.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(column);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 8, 24, 20);
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(dialog_parts::createIconTitleRow(title, iconName, this));
    // Stretch 1 gives the scroll area all the height the title row and buttons leave, which keeps
    // the button row at the bottom.
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    // The button accepts the dialog; Esc still goes through QDialog's own reject.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

void ChartDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Null until setFirstFocus is called, and then Qt's usual first focus stays.
    if (m_firstFocus) {
        m_firstFocus->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace rolvane
