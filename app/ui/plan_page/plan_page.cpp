/*
 * Builds the plan screen: a fixed header with year controls above a scrolling column of summary
 * cards, the purchase chart, the twelve-month grid, the purchase and cost sections and two list
 * cards. refresh() reads the controller's lists, rebuilds m_plans and its undated subset, then
 * repaints every part. setSelectedYear() reuses m_plans and repaints only the year-dependent parts
 * through showYear(). The constructor creates every child before its closing refresh(), because
 * the show methods dereference them all.
 */
#include "ui/plan_page/plan_page.h"

#include "app_controller.h"
#include "presentation/plan_texts.h"
#include "ui/common/alert.h"
#include "ui/common/buttons.h"
#include "ui/common/card.h"
#include "ui/common/column_grid_layout.h"
#include "ui/common/formats.h"
#include "ui/common/page_header.h"
#include "ui/common/scroll_page.h"
#include "ui/common/text.h"
#include "ui/plan_page/month_card.h"
#include "ui/plan_page/purchase_chart_section.h"
#include "ui/plan_page/purchase_plan_section.h"
#include "ui/plan_page/section_card.h"
#include "ui/plan_page/text_row_list.h"
#include "ui/plan_page/tire_cost_section.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace rolvane {

namespace {

constexpr int kSummaryCardWidth = 220;

// This is the shared look for the rows of the two list cards. Each card copies it and sets its own
// icon.
const RowLook kSectionRowLook{.iconName = {}, .iconColor = theme::primary, .height = 52};

// Only shortOfPlan gets the short colour; any other kind is drawn in the reached colour.
QColor differenceColor(DifferenceKind kind) {
    return kind == DifferenceKind::shortOfPlan ? theme::shortOfPlan : theme::reachedPlan;
}

// The caller's label is reparented into the card and named "value", under a single-line caption.
// The caller keeps the pointer so it can set the text later.
Card* createSummaryCard(const QString& objectName, const QString& title, QLabel* value) {
    auto* card = new Card;
    card->setObjectName(objectName);
    card->body()->setSpacing(4);
    auto* caption = createLabel(title, TextRole::body, card);
    caption->setWordWrap(false);
    value->setParent(card);
    value->setObjectName(QStringLiteral("value"));
    card->body()->addWidget(caption);
    card->body()->addWidget(value);
    return card;
}

} // namespace

PlanPage::PlanPage(AppController& controller, QWidget* parent)
    : Screen(controller, parent), m_selectedYear(today().year()) {
    setObjectName(QStringLiteral("budgetPage"));
    // The page background is filled with the theme colour instead of the inherited window colour.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, theme::pageBackground);
    setPalette(background);

    // The header first: Tab reaches the year controls before the year's content.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createHeader());

    auto* page = new ScrollPage(this);
    QVBoxLayout* column = page->column();
    column->setContentsMargins(theme::pageMargin, theme::sectionSpacing, theme::pageMargin,
                               theme::pageMargin);
    // The order of these addWidget calls is the on-screen order from top to bottom.
    column->addWidget(createSummary());
    m_purchaseChart = new PurchaseChartSection;
    column->addWidget(m_purchaseChart);
    column->addWidget(createMonthGrid());
    m_purchase = new PurchasePlanSection(controller);
    column->addWidget(m_purchase);
    m_costs = new TireCostSection(controller);
    column->addWidget(m_costs);
    column->addWidget(createUndatedCard());
    column->addWidget(createReplacementCard());
    auto* safety = createLabel(
        QStringLiteral("交換予測は購入計画用の目安です。タイヤの安全性を保証するものではありません。"),
        TextRole::warning);
    safety->setObjectName(QStringLiteral("safetyNote"));
    column->addWidget(safety);
    // The trailing stretch keeps the sections at the top when they are shorter than the viewport.
    column->addStretch();

    layout->addWidget(page, 1);
    // Every child exists by this point, which refresh() and showYear() rely on.
    refresh();
}

QWidget* PlanPage::createHeader() {
    m_previousYear = createIconButton(QStringLiteral("chevron_left"), QStringLiteral("前年"));
    m_previousYear->setObjectName(QStringLiteral("previousYearButton"));
    m_yearLabel = createLabel({}, TextRole::headline);
    m_yearLabel->setObjectName(QStringLiteral("selectedYear"));
    m_yearLabel->setAlignment(Qt::AlignCenter);
    m_nextYear = createIconButton(QStringLiteral("chevron_right"), QStringLiteral("翌年"));
    m_nextYear->setObjectName(QStringLiteral("nextYearButton"));
    m_thisYear = createButton(QStringLiteral("今年"), ButtonVariant::text);
    m_thisYear->setObjectName(QStringLiteral("thisYearButton"));
    // Previous and next step by one from the current selection, so year Y becomes Y-1 or Y+1. 今年
    // jumps back to today's year.
    connect(m_previousYear, &QToolButton::clicked, this, [this] { setSelectedYear(m_selectedYear - 1); });
    connect(m_nextYear, &QToolButton::clicked, this, [this] { setSelectedYear(m_selectedYear + 1); });
    connect(m_thisYear, &QPushButton::clicked, this, [this] { setSelectedYear(today().year()); });

    auto* controls = new QWidget;
    controls->setObjectName(QStringLiteral("yearControls"));
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(m_previousYear);
    row->addWidget(m_yearLabel);
    row->addWidget(m_nextYear);
    row->addSpacing(4);
    row->addWidget(m_thisYear);

    auto* header = new PageHeader(
        QStringLiteral("交換計画カレンダー"),
        QStringLiteral("月末メーター実績から、交換予定月・予想距離・購入予算を確認します。"), {controls});
    header->setContentsMargins(theme::pageMargin, theme::pageMargin, theme::pageMargin, 12);
    // The header puts the year controls under the texts when narrow; its side-by-side width must not
    // hold the page wide.
    header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return header;
}

QWidget* PlanPage::createSummary() {
    // titles and names run parallel to m_summary: index 0 is replacements, 1 budget, 2 undated and
    // 3 average months. These match the header's accessors and the texts that showYear() writes.
    const QString titles[] = {QStringLiteral("年間交換予定"), QStringLiteral("年間購入予定額"),
                              QStringLiteral("予測不可"), QStringLiteral("平均対象")};
    const QString names[] = {QStringLiteral("summaryYearReplacements"), QStringLiteral("summaryYearBudget"),
                             QStringLiteral("summaryUndated"), QStringLiteral("summaryAverageMonths")};
    auto* cards = new QWidget;
    cards->setObjectName(QStringLiteral("summaryCards"));
    auto* flow = ColumnGridLayout::balanced(cards, theme::sectionSpacing, kSummaryCardWidth);
    // m_summary has four entries, which matches the four titles and names.
    for (std::size_t i = 0; i < m_summary.size(); ++i) {
        m_summary[i] = createLabel({}, TextRole::headline);
        flow->addWidget(createSummaryCard(names[i], titles[i], m_summary[i]));
    }
    return cards;
}

QWidget* PlanPage::createMonthGrid() {
    m_monthGrid = new QWidget;
    m_monthGrid->setObjectName(QStringLiteral("monthGrid"));
    // Four columns at the widest; that is the width it asks for.
    auto* grid = new ColumnGridLayout(
        m_monthGrid, kMonthGridGap, [](int width, int) { return monthGridColumns(width); }, 1250);
    for (int month = 1; month <= 12; ++month) {
        // Card index i holds month i+1, so monthCard() and showYear() both index with month - 1.
        m_monthCards[std::size_t(month - 1)] = new MonthCard(month);
        grid->addWidget(m_monthCards[std::size_t(month - 1)]);
    }
    return m_monthGrid;
}

QWidget* PlanPage::createUndatedCard() {
    RowLook look = kSectionRowLook;
    // Apart from the shared look, the undated rows get the warning icon in the short-of-plan
    // colour.
    look.iconName = QStringLiteral("warning_amber");
    look.iconColor = theme::shortOfPlan;
    m_undatedList = new TextRowList(look, TextRowList::Height::fitRows);
    m_undatedList->setObjectName(QStringLiteral("undatedList"));
    m_undatedList->setAccessibleName(QStringLiteral("予測できないタイヤ"));
    m_noUndated = createLabel(QStringLiteral("予測不可のタイヤはありません。"), TextRole::muted);
    m_noUndated->setObjectName(QStringLiteral("noUndated"));
    return createSectionCard(
        QStringLiteral("undatedCard"), QStringLiteral("予測できないタイヤ"),
        QStringLiteral("月末メーターを毎月入力すると予測できます。未入力月は0kmとして扱いません。"),
        m_undatedList, m_noUndated);
}

QWidget* PlanPage::createReplacementCard() {
    RowLook look = kSectionRowLook;
    look.iconName = QStringLiteral("checklist");
    m_replacementList = new TextRowList(look, TextRowList::Height::fitRows);
    m_replacementList->setObjectName(QStringLiteral("replacementList"));
    m_replacementList->setAccessibleName(QStringLiteral("交換予測と実績の比較"));
    m_noReplacements = createLabel(QStringLiteral("交換実績はまだありません。タイヤ画面から登録できます。"),
                                   TextRole::muted);
    m_noReplacements->setObjectName(QStringLiteral("noReplacements"));
    return createSectionCard(
        QStringLiteral("replacementCard"), QStringLiteral("交換予測と実績の比較"),
        QStringLiteral("交換理由と実際の交換距離を蓄積し、次回の交換目安を見直す材料にします。"),
        m_replacementList, m_noReplacements);
}

void PlanPage::refresh() {
    // Everything is read fresh on each call. The today() passed to createPlans decides how the
    // plans are dated.
    const PlanInputs inputs{.tires = controller().tires(),
                            .activeInstallations = controller().activeInstallations(),
                            .installationRows = controller().installationRows(),
                            .meterRows = controller().meterRows(),
                            .treadInspections = controller().treadInspections(),
                            .averageMonths = controller().setting(Setting::averageMonths)};
    m_plans = createPlans(inputs, today());
    // m_undated must be set before showYear(), because the summary counts it.
    m_undated = undatedPlans(m_plans);
    showYear();
    // The costs take all plans with no year, so they are filled here rather than in showYear().
    m_costs->showCosts(m_plans);
    showUndated();
    showReplacements();
}

void PlanPage::setSelectedYear(int year) {
    // There is no check that the year changed, so a click repaints and announces even an unchanged
    // year, for example 今年 while already on it.
    m_selectedYear = year;
    showYear();
    // The year buttons keep the focus: the new year is announced (and on Linux heard through the
    // focused button's description, see showYear()).
    raiseAlert(m_yearLabel);
}

void PlanPage::showYear() {
    // yearPlan takes the selected year's plans out of m_plans, split by month into byMonth, which
    // is indexed 0 to 11.
    const YearPlan year = yearPlan(m_plans, m_selectedYear);
    const BudgetSummaryTexts summary =
        budgetSummaryTexts(year, m_undated.size(), controller().setting(Setting::averageMonths));
    const QString shownYear = toQString(yearText(m_selectedYear));
    m_yearLabel->setText(shownYear);
    // Qt 6.4's Linux accessibility bridge drops alert events, but a screen reader speaks a change
    // of the focused control's description: each year button describes itself by the year shown.
    for (QAbstractButton* button : QList<QAbstractButton*>{m_previousYear, m_nextYear, m_thisYear}) {
        button->setAccessibleDescription(shownYear);
    }
    m_summary[0]->setText(toQString(summary.yearReplacements));
    m_summary[1]->setText(toQString(summary.yearBudget));
    m_summary[2]->setText(toQString(summary.undated));
    m_summary[3]->setText(toQString(summary.averageMonths));
    m_purchaseChart->setYear(year);
    // now is taken once, so all twelve cards compare the first day of their month in the selected
    // year against the same day.
    const Date now = today();
    for (int month = 1; month <= 12; ++month) {
        const std::size_t index = std::size_t(month - 1);
        m_monthCards[index]->setPlans(year.byMonth[index],
                                      isCurrentMonth(Date(m_selectedYear, month, 1), now));
    }
    // The purchase section receives every plan and the year, and picks the year's items itself.
    m_purchase->showPlans(m_plans, m_selectedYear);
}

void PlanPage::showUndated() {
    QList<TextRow> rows;
    for (const ReplacementPlan& plan : m_undated) {
        // For an undated plan, the plan's message stands where other rows show a detail.
        rows.append({toQString(planTitle(plan)), toQString(plan.message), {}, {}, {}});
    }
    // Exactly one of the list and its empty label is shown.
    m_undatedList->setVisible(!rows.isEmpty());
    m_noUndated->setVisible(rows.isEmpty());
    // rows is moved only after isEmpty has been read, since the move leaves it unspecified.
    m_undatedList->setRows(std::move(rows));
}

void PlanPage::showReplacements() {
    QList<TextRow> rows;
    for (const ReplacementRow& record : comparedReplacements(controller().replacementRecords())) {
        TextRow row{toQString(replacementTitle(record)), toQString(replacementDistances(record)), {}, {}, {}};
        // A record with no difference keeps an empty trailing text and no colour.
        if (const auto difference = distanceDifference(record)) {
            row.trailing = toQString(difference->text);
            row.trailingColor = differenceColor(difference->kind);
        }
        rows.append(row);
    }
    m_replacementList->setVisible(!rows.isEmpty());
    m_noReplacements->setVisible(rows.isEmpty());
    m_replacementList->setRows(std::move(rows));
}

} // namespace rolvane
