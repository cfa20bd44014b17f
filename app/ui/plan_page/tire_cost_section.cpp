/*
 * A card showing each brand's cost per 1,000 km. The constructor builds a horizontal bar chart
 * with a solid finished set and a hatched projected set, shown beside its figure table, followed
 * by a breakdown table, notes and an empty label. showCosts has the controller group the costs,
 * derives the chart figures, table and notes, and switches between the content and the empty
 * message. showChart copies the stored figures into the bar sets, axes and view height.
 * exportCosts writes the file into a chosen folder and reports the path or the error.
 */
#include "ui/plan_page/tire_cost_section.h"

#include "app_controller.h"
#include "presentation/tire_cost_texts.h"
#include "ui/charts/chart_legend.h"
#include "ui/charts/chart_look.h"
#include "ui/charts/figure_table.h"
#include "ui/charts/side_by_side.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/buttons.h"
#include "ui/common/file_chooser.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/plan_page/section_card.h"
#include "ui/plan_page/section_heading.h"
#include "ui/theme.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace rolvane {

namespace {

// Each group's slot holds its two bars and a two-line name.
constexpr int kSlotHeight = 52;
// The value axis, its caption and the margins around the slots.
constexpr int kChartFrame = 96;
// A width in pixels, passed to SideBySide together with the chart column and its table.
constexpr int kCostSideBySideFrom = 860;
// Bar width as a fraction of each category slot, as QAbstractBarSeries defines it.
constexpr qreal kCostBarWidth = 0.7;

QBarSet* createBarSet(const QString& name, const QBrush& brush, const QColor& faint) {
    auto* set = new QBarSet(name);
    set->setBrush(brush);
    set->setBorderColor(theme::primary);
    // setBars selects the faint bars, so here selection marks faint values, not a user's choice,
    // and paints them in the faint colour.
    set->setSelectedColor(faint);
    return set;
}

// The set's values bottom slot first (the chart draws the first slot at the bottom), the faint ones
// selected.
void setBars(QBarSet* set, const std::vector<CostBar>& bars, double CostBar::*value, bool CostBar::*faint) {
    // Clears the old values and selection before refilling, so no stale bars remain.
    set->deselectAllBars();
    set->remove(0, set->count());
    QList<int> faintBars;
    for (int slot = 0; slot < int(bars.size()); ++slot) {
        // Reversed: with 3 bars, slot 0 (bottom) takes bars[2] and slot 2 (top) takes bars[0], so
        // the first bar is shown at the top.
        const CostBar& bar = bars[bars.size() - 1 - std::size_t(slot)];
        set->append(bar.*value);
        if (bar.*faint) {
            faintBars.append(slot);
        }
    }
    // The faint indices count slots after the reversal, not positions in bars.
    set->selectBars(faintBars);
}

} // namespace

TireCostSection::TireCostSection(AppController& controller, QWidget* parent)
    : Card(parent), m_controller(controller),
      m_finished(createBarSet(QStringLiteral("実績"), theme::primary, theme::primaryContainer)),
      m_projected(createBarSet(QStringLiteral("予測"), QBrush(theme::primary, Qt::BDiagPattern),
                               theme::primaryContainer)),
      m_chartTable(new FigureTableView(QStringLiteral("銘柄別1,000kmあたりコストの表"))),
      m_table(new FigureTableView(QString::fromUtf8(kCostSectionTitle))),
      m_faintNote(createLabel({}, TextRole::muted)), m_notes(createLabel({}, TextRole::muted)),
      m_empty(createLabel(QStringLiteral("廃棄済みや使用中のタイヤがまだないため、コストは出せません。"),
                          TextRole::muted, this)),
      m_content(new QWidget(this)),
      m_export(createButton(QStringLiteral("銘柄別コストをエクスポート"), ButtonVariant::outlined,
                            QStringLiteral("download"), this)) {
    setObjectName(QStringLiteral("tireCostCard"));
    m_export->setObjectName(QStringLiteral("tireCostExportButton"));
    connect(m_export, &QPushButton::clicked, this, &TireCostSection::exportCosts);
    m_chartTable->setObjectName(QStringLiteral("tireCostChartTable"));
    m_table->setObjectName(QStringLiteral("tireCostTable"));
    m_table->setScrollsSideways(true);
    m_faintNote->setObjectName(QStringLiteral("tireCostFaintNote"));
    m_notes->setObjectName(QStringLiteral("tireCostNotes"));
    m_empty->setObjectName(QStringLiteral("noTireCosts"));
    m_empty->setContentsMargins(0, 8, 0, 4);

    auto* chart = new QChart;
    chart_look::apply(chart);
    auto* bars = new QHorizontalBarSeries;
    bars->setBarWidth(kCostBarWidth);
    bars->append(m_projected);
    bars->append(m_finished);
    chart->addSeries(bars);
    // The axes start empty; showChart fills in the names and ticks.
    m_names = chart_look::createNameAxis({});
    m_values = chart_look::createValueAxis({});
    chart->addAxis(m_names, Qt::AlignLeft);
    chart->addAxis(m_values, Qt::AlignBottom);
    bars->attachAxis(m_names);
    bars->attachAxis(m_values);
    chart_look::addValueAxisCaption(chart, QStringLiteral("円／1,000km"));
    m_view = new ChartView(chart, QStringLiteral("銘柄別コストグラフ"), {});

    auto* chartColumn = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartColumn);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(createChartPanel(m_view));
    chartLayout->addWidget(m_faintNote);

    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(8);
    content->addWidget(new SideBySide(chartColumn, m_chartTable, kCostSideBySideFrom));
    content->addSpacing(8);
    content->addWidget(createLabel(QStringLiteral("内訳"), TextRole::subtitle));
    content->addWidget(m_table);
    content->addWidget(m_notes);

    auto* explanation = createLabel(toQString(costExplanation()), TextRole::muted, this);
    explanation->setObjectName(QStringLiteral("tireCostExplanation"));
    body()->setSpacing(6);
    // The export button sits in the heading, which moves it under the title when the width is too
    // narrow.
    body()->addWidget(new SectionHeading(createLabel(QString::fromUtf8(kCostSectionTitle), TextRole::title),
                                         {m_export}, this));
    body()->addWidget(explanation);
    body()->addSpacing(4);
    body()->addWidget(createDivider(this));
    body()->addSpacing(2);
    body()->addWidget(m_content);
    body()->addWidget(m_empty);
}

void TireCostSection::showCosts(const std::vector<ReplacementPlan>& plans) {
    const CostTable costs = m_controller.costGroups(plans);
    // The figures are kept so that showChart and figures() read the same data.
    m_figures = costChart(costs);
    showChart();
    m_table->setFigures(costTable(costs));
    QStringList notes;
    for (const std::string& note : costNotes(costs)) {
        notes.append(toQString(note));
    }
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
    // With no cost groups, the chart and tables are hidden, the empty message shows, and export is
    // disabled.
    const bool any = !costs.groups.empty();
    m_content->setVisible(any);
    m_empty->setVisible(!any);
    m_export->setEnabled(any);
}

void TireCostSection::showChart() {
    const std::vector<CostBar>& bars = m_figures.bars;
    setBars(m_finished, bars, &CostBar::finished, &CostBar::finishedReference);
    setBars(m_projected, bars, &CostBar::projected, &CostBar::projectedReference);
    QStringList names;
    for (const CostBar& bar : bars) {
        names.append(toQString(bar.label));
    }
    chart_look::setNames(m_names, names);
    chart_look::setTicks(m_values, m_figures.axis);
    // The height grows by one slot per bar; 3 bars give 96 + 156 = 252 px, and no bars still
    // reserve one slot, giving 148 px.
    m_view->setMinimumHeight(kChartFrame + kSlotHeight * int(std::max<std::size_t>(bars.size(), 1)));
    m_view->setAccessibleDescription(toQString(m_figures.description));
    m_chartTable->setFigures(m_figures.table);
    m_faintNote->setText(toQString(m_figures.faintNote));
    m_faintNote->setVisible(!m_figures.faintNote.empty());
}

void TireCostSection::exportCosts() {
    const auto folder = chooseFolder(this, QStringLiteral("銘柄別コストの保存先を選択"));
    // If the folder choice is cancelled, the method returns without writing anything.
    if (!folder) {
        return;
    }
    try {
        // The busy cursor lasts only for the export and is removed on leaving the try block,
        // including when an exception is thrown.
        const BusyCursor busy;
        const std::string path = m_controller.exportTireCosts(toStdString(*folder), today());
        showMessage(this, toQString(costExportedMessage(path)));
    } catch (...) {
        // Any exception, including one not derived from std::exception, is handed on to showError.
        showError(this, std::current_exception());
    }
}

} // namespace rolvane
