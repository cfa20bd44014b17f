/*
 * Builds a card that folds, holding a twelve-bar chart of monthly purchase amounts beside a figure
 * table. setYear() turns a YearPlan into figures and pushes them into the single bar set, the
 * value axis ticks, the chart view's description and the table. setExpanded() shows or hides the
 * body and writes a function-static flag, so each new section opens the way the last one was left.
 */
#include "ui/plan_page/purchase_chart_section.h"

#include "presentation/formats.h"
#include "ui/charts/chart_legend.h"
#include "ui/charts/chart_look.h"
#include "ui/charts/figure_table.h"
#include "ui/charts/side_by_side.h"
#include "ui/common/buttons.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace rolvane {

namespace {

constexpr int kChartHeight = 300;
constexpr int kSideBySideFrom = 860;
constexpr qreal kBarWidth = 0.6;

// Folded or not, for as long as the program runs: the plan screen is made anew on every visit.
bool& expandedThisSession() {
    // The chart starts expanded on the first use in a run.
    static bool expanded = true;
    return expanded;
}

QStringList monthLabels() {
    QStringList labels;
    for (int month = 1; month <= 12; ++month) {
        labels.append(toQString(monthText(month)));
    }
    return labels;
}

} // namespace

PurchaseChartSection::PurchaseChartSection(QWidget* parent)
    : Card(parent), m_amounts(new QBarSet(QStringLiteral("購入予定額（円）"))),
      m_table(new FigureTableView(QStringLiteral("月別購入予定額の表"))), m_body(new QWidget),
      m_toggle(createButton({}, ButtonVariant::text)) {
    setObjectName(QStringLiteral("purchaseChartCard"));

    auto* chart = new QChart;
    chart_look::apply(chart);
    m_amounts->setColor(theme::primary);
    m_amounts->setBorderColor(theme::primary);
    auto* bars = new QBarSeries;
    bars->setBarWidth(kBarWidth);
    bars->append(m_amounts);
    chart->addSeries(bars);
    // The month axis is parented to the chart, and the bars attach to the axis it exposes.
    auto* months = new SlotAxis(chart, monthLabels(), chart);
    m_values = chart_look::createValueAxis({});
    chart->addAxis(months->axis(), Qt::AlignBottom);
    chart->addAxis(m_values, Qt::AlignLeft);
    bars->attachAxis(months->axis());
    bars->attachAxis(m_values);
    m_view = new ChartView(chart, QStringLiteral("月別購入予定額グラフ"), {});
    m_view->setMinimumHeight(kChartHeight);

    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 8, 0, 0);
    bodyLayout->addWidget(new SideBySide(createChartPanel(m_view), m_table, kSideBySideFrom));

    m_toggle->setObjectName(QStringLiteral("purchaseChartToggle"));
    connect(m_toggle, &QPushButton::clicked, this, [this] { setExpanded(!isExpanded()); });
    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addWidget(createLabel(QStringLiteral("月別購入予定額"), TextRole::title, this), 1);
    heading->addWidget(m_toggle);

    body()->setSpacing(6);
    body()->addLayout(heading);
    body()->addWidget(m_body);
    setExpanded(expandedThisSession());
}

void PurchaseChartSection::setYear(const YearPlan& year) {
    m_figures = purchaseChart(year);
    // The bar set starts empty, so the first call appends twelve values. Later calls replace them
    // in place, which keeps the set at twelve bars.
    for (int month = 0; month < 12; ++month) {
        const double amount = double(m_figures.amounts[std::size_t(month)]);
        if (month < m_amounts->count()) {
            m_amounts->replace(month, amount);
        } else {
            m_amounts->append(amount);
        }
    }
    chart_look::setTicks(m_values, m_figures.axis);
    m_view->setAccessibleDescription(toQString(m_figures.description));
    m_table->setFigures(m_figures.table);
}

void PurchaseChartSection::setExpanded(bool expanded) {
    // The flag is stored first, so later constructions open in this state.
    expandedThisSession() = expanded;
    m_body->setVisible(expanded);
    m_toggle->setText(expanded ? QStringLiteral("グラフを隠す") : QStringLiteral("グラフを表示"));
    m_toggle->setAccessibleName(m_toggle->text());
    m_toggle->setIcon(materialIcon(expanded ? QStringLiteral("expand_less") : QStringLiteral("expand_more"),
                                   theme::primary));
}

bool PurchaseChartSection::isExpanded() const {
    // This uses isHidden rather than isVisible, so the state reads correctly even while the card
    // itself is not on screen.
    return !m_body->isHidden();
}

} // namespace rolvane
