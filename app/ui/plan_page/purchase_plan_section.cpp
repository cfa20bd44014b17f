/*
 * Shows a year's purchase plan as a table with a totals row and notes, and exports it. showPlans()
 * gets the purchase items for the plans from the controller and keeps them with the year.
 * showTable() regroups the items by due or order month, as the check box chooses, and resets the
 * model. That reset respans the totals row and refits the columns. exportPlan() writes the same
 * year and month choice to a folder the user picks.
 */
#include "ui/plan_page/purchase_plan_section.h"

#include "app_controller.h"
#include "presentation/purchase_plan_texts.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/buttons.h"
#include "ui/common/file_chooser.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/plan_page/purchase_table_model.h"
#include "ui/plan_page/section_card.h"
#include "ui/plan_page/section_heading.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace rolvane {

namespace {

constexpr int kRowHeight = 34;
// The narrowest the size column gets: "245/70R19.5" and "サイズ未入力" fit.
constexpr int kSizeColumnWidth = 104;
// Room on either side of a column's widest text.
constexpr int kColumnPadding = 2;

// Holds every row (the page scrolls, not the table). Each column is as wide as its heading and its
// cells, the size column takes the width the others leave, and the table scrolls sideways only when
// even its narrowest form does not fit. The totals row's name spans the size and kind columns.
class PurchaseTable : public QTableView {
public:
    explicit PurchaseTable(PurchaseTableModel* model, QWidget* parent = nullptr) : QTableView(parent) {
        setModel(model);
        setObjectName(QStringLiteral("purchaseTable"));
        setAccessibleName(QString::fromUtf8(kPurchaseSectionTitle));
        // The table is read-only and unselectable. The vertical scroll bar is off because
        // fitColumns sets the height to hold every row.
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setShowGrid(false);
        setAlternatingRowColors(true);
        setWordWrap(false);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setDefaultSectionSize(kRowHeight);
        horizontalHeader()->setObjectName(QStringLiteral("purchaseTableHeader"));
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setHighlightSections(false);
        // An ignored width lets the card narrow the table below the sum of its columns, and
        // fitColumns then decides on sideways scrolling.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // On each reset, spans are cleared first so that a shorter table keeps no stale span. The
        // last row, the totals row, then gets its name cell spanning two columns from sizeColumn,
        // unless the model is empty.
        connect(model, &QAbstractItemModel::modelReset, this, [this, model] {
            clearSpans();
            if (model->rowCount() > 0) {
                setSpan(model->rowCount() - 1, PurchaseTableModel::sizeColumn, 1, 2);
            }
            fitColumns();
        });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        fitColumns();
    }

private:
    void fitColumns() {
        // For example, other columns of natural width 60 and 80 become 64 and 84, giving others =
        // 148. A 500-pixel viewport then gives the size column 352, while a 200-pixel viewport
        // keeps it at 104.
        int others = 0;
        for (int column = PurchaseTableModel::kindColumn; column < PurchaseTableModel::columns; ++column) {
            const int natural =
                std::max(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
            setColumnWidth(column, natural + 2 * kColumnPadding);
            others += columnWidth(column);
        }
        setColumnWidth(PurchaseTableModel::sizeColumn,
                       std::max(kSizeColumnWidth, viewport()->width() - others));
        // The table scrolls sideways when the narrowest size column plus the others exceeds the
        // inner width. The scroll bar's height is then added so it does not cover the last row.
        const bool sideways = kSizeColumnWidth + others > width() - 2 * frameWidth();
        setFixedHeight(horizontalHeader()->sizeHint().height() + model()->rowCount() * kRowHeight +
                       (sideways ? horizontalScrollBar()->sizeHint().height() : 0) + 2 * frameWidth());
    }
};

} // namespace

PurchasePlanSection::PurchasePlanSection(AppController& controller, QWidget* parent)
    : Card(parent), m_controller(controller), m_explanation(createLabel({}, TextRole::muted, this)),
      m_orderMonths(new QCheckBox(QStringLiteral("発注月で表示"), this)),
      m_export(createButton(QStringLiteral("購入計画をエクスポート"), ButtonVariant::outlined,
                            QStringLiteral("download"), this)),
      m_model(new PurchaseTableModel(this)), m_table(new PurchaseTable(m_model, this)),
      m_notes(createLabel({}, TextRole::muted, this)),
      m_empty(createLabel(QStringLiteral("この年に交換予定のタイヤはありません。"), TextRole::muted, this)) {
    setObjectName(QStringLiteral("purchaseCard"));
    m_orderMonths->setObjectName(QStringLiteral("orderMonthToggle"));
    m_orderMonths->setAccessibleName(m_orderMonths->text());
    m_export->setObjectName(QStringLiteral("purchaseExportButton"));
    m_explanation->setObjectName(QStringLiteral("purchaseExplanation"));
    m_notes->setObjectName(QStringLiteral("purchaseNotes"));
    m_empty->setObjectName(QStringLiteral("noPurchases"));
    m_empty->setContentsMargins(0, 8, 0, 4);
    // Toggling the box regroups the stored items without asking the controller again.
    connect(m_orderMonths, &QCheckBox::toggled, this, &PurchasePlanSection::showTable);
    connect(m_export, &QPushButton::clicked, this, &PurchasePlanSection::exportPlan);

    auto* heading = new SectionHeading(createLabel(QString::fromUtf8(kPurchaseSectionTitle), TextRole::title),
                                       {m_orderMonths, m_export}, this);
    body()->setSpacing(6);
    body()->addWidget(heading);
    body()->addWidget(m_explanation);
    body()->addSpacing(4);
    body()->addWidget(createDivider(this));
    body()->addSpacing(2);
    body()->addWidget(m_table);
    body()->addWidget(m_notes);
    body()->addWidget(m_empty);
}

void PurchasePlanSection::showPlans(const std::vector<ReplacementPlan>& plans, int year) {
    m_items = m_controller.purchaseItems(plans);
    m_year = year;
    // The explanation follows the orderLeadMonths setting, which is read again on each call.
    m_explanation->setText(toQString(purchaseExplanation(m_controller.setting(Setting::orderLeadMonths))));
    showTable();
}

PurchaseMonth PurchasePlanSection::countedMonth() const {
    return m_orderMonths->isChecked() ? PurchaseMonth::order : PurchaseMonth::due;
}

void PurchasePlanSection::showTable() {
    PurchaseYear year = purchaseYear(m_items, m_year, countedMonth());
    QStringList notes;
    for (const std::string& note : purchaseNotes(year.total)) {
        notes.append(toQString(note));
    }
    // planned is read before year is moved into the model.
    const bool planned = !year.groups.empty();
    m_model->setYear(std::move(year));
    m_table->setVisible(planned);
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
    m_empty->setVisible(!planned);
}

void PurchasePlanSection::exportPlan() {
    const auto folder = chooseFolder(this, QStringLiteral("購入計画の保存先を選択"));
    // A cancelled chooser gives no folder and nothing is written.
    if (!folder) {
        return;
    }
    // Any exception is caught and shown. busy lives only inside the try block, so it is destroyed
    // before the error is shown.
    try {
        const BusyCursor busy;
        const std::string path =
            m_controller.exportPurchasePlan(toStdString(*folder), m_year, countedMonth(), today());
        showMessage(this, toQString(purchaseExportedMessage(path)));
    } catch (...) {
        showError(this, std::current_exception());
    }
}

} // namespace rolvane
