/*
 * Builds one month's card for the calendar: a title and plan count on top, then a divider, then
 * either a scrolling list with one boxed row per plan or an empty notice. The constructor lays out
 * the fixed parts once. Each setPlans call refills the count and the rows and shows exactly one of
 * the list and the notice. The current-month flag sets the card's "role" property, which the style
 * reads, so the card must be restyled when the flag changes.
 */
#include "ui/plan_page/month_card.h"

#include "presentation/formats.h"
#include "presentation/plan_texts.h"
#include "ui/common/formats.h"
#include "ui/common/text.h"
#include "ui/plan_page/section_card.h"
#include "ui/plan_page/text_row_list.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// Each plan gives a row of title, detail and tooltip, and the last two fields stay empty. Rows
// keep the order of the vector, and an empty vector gives no rows.
QList<TextRow> planRows(const std::vector<ReplacementPlan>& plans) {
    QList<TextRow> rows;
    for (const ReplacementPlan& plan : plans) {
        rows.append(
            {toQString(planTitle(plan)), toQString(planDetail(plan)), toQString(planTooltip(plan)), {}, {}});
    }
    return rows;
}

} // namespace

MonthCard::MonthCard(int month, QWidget* parent)
    : QFrame(parent), m_title(createLabel(toQString(monthText(month)), TextRole::body)),
      m_count(createLabel({}, TextRole::muted)),
      m_empty(createLabel(QStringLiteral("交換予定なし"), TextRole::muted)),
      m_plans(new TextRowList({.iconName = QStringLiteral("tire_repair"),
                               .iconColor = theme::primary,
                               .height = 50,
                               .boxed = true,
                               .boldTitle = true,
                               .smallSubtitle = true},
                              TextRowList::Height::scrollRows)) {
    setObjectName(QStringLiteral("monthCard%1").arg(month));
    setAccessibleName(toQString(monthText(month)));
    setProperty("role", QStringLiteral("monthCard"));
    // Every card has the same fixed height so that rows in the grid line up. A long plan list uses
    // the list's scrollRows height inside the card instead of growing the card.
    setFixedHeight(cardHeight);

    m_title->setObjectName(QStringLiteral("monthTitle"));
    m_count->setObjectName(QStringLiteral("monthCount"));
    m_count->setWordWrap(false);
    m_empty->setObjectName(QStringLiteral("noPlans"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_plans->setObjectName(QStringLiteral("monthPlans"));
    m_plans->setAccessibleName(toQString(monthText(month)) + QStringLiteral("の交換予定"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_title);
    top->addStretch();
    top->addWidget(m_count);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(createDivider(this));
    // The list and the notice both take stretch 1. setPlans hides one of them, so whichever is
    // shown fills the space under the divider.
    layout->addWidget(m_plans, 1);
    layout->addWidget(m_empty, 1);
}

void MonthCard::setPlans(const std::vector<ReplacementPlan>& plans, bool isCurrentMonth) {
    m_count->setText(toQString(tireCountText(plans.size())));
    m_plans->setRows(planRows(plans));
    m_plans->setVisible(!plans.empty());
    m_empty->setVisible(plans.empty());
    // The card is restyled only when the flag changes. Setting the property alone does not restyle
    // a widget that is already polished, so unpolish followed by polish makes the style read
    // "role" again.
    if (m_current != isCurrentMonth) {
        m_current = isCurrentMonth;
        setProperty("role", m_current ? QStringLiteral("currentMonthCard") : QStringLiteral("monthCard"));
        style()->unpolish(this);
        style()->polish(this);
    }
}

} // namespace rolvane
