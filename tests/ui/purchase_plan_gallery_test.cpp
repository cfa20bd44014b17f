// Pictures of the purchase plan section and of the tires screen with its forecast line, filter chips
// and order choice, from the plan fleet (for looking at, not compared).
#include "support/plan_fleet.h"
#include "support/ui/gallery.h"
#include "ui/common/formats.h"
#include "ui/plan_page/plan_page.h"
#include "ui/plan_page/purchase_plan_section.h"
#include "ui/plan_page/purchase_table_model.h"
#include "ui/tire_page/tire_filter_chips.h"
#include "ui/tire_page/tire_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>

#include <gtest/gtest.h>

namespace rolvane {

namespace {

// The plan screen beside the menu of a 1280×720 window.
const QSize kWide{1280 - 230, 720};
const QSize kNarrow{700, 900};

void save(QWidget& widget, const QSize& size, const QString& name) {
    widget.resize(size);
    testing::saveGalleryPicture(widget, name, 2);
}

// The plan screen scrolled so that the purchase section starts near the top, once the page has
// settled at its new size (a narrower page before it is taller).
void saveSection(PlanPage& page, const QSize& size, const QString& name) {
    page.resize(size);
    page.show();
    auto* scroll = page.findChild<QScrollArea*>();
    QWidget* section = page.purchaseSection();
    testing::settle(5);
    scroll->verticalScrollBar()->setValue(section->mapTo(scroll->widget(), QPoint(0, 0)).y() - 16);
    save(page, size, name);
}

// The tooltip of the busiest month cell of the first row, drawn over the page.
void saveCellTooltip(PlanPage& page, const QString& name) {
    QTableView* table = page.purchaseSection()->table();
    QModelIndex busiest;
    for (int column = PurchaseTableModel::januaryColumn; column < PurchaseTableModel::coveredColumn;
         ++column) {
        const QModelIndex index = table->model()->index(0, column);
        if (!busiest.isValid() || index.data().toInt() > busiest.data().toInt()) {
            busiest = index;
        }
    }
    const QRect box = table->visualRect(busiest);
    QPixmap picture = page.grab();
    QToolTip::showText(table->viewport()->mapToGlobal(box.center()), busiest.data(Qt::ToolTipRole).toString(),
                       table);
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            QPainter(&picture).drawPixmap(table->viewport()->mapTo(&page, box.center()) + QPoint(8, 16),
                                          widget->grab());
        }
    }
    QToolTip::hideText();
    testing::saveGalleryImage(picture.toImage(), name);
}

class PurchaseGallery : public testing::GalleryTest {
protected:
    static void SetUpTestSuite() {
        GalleryTest::SetUpTestSuite();
        testing::fillPlanFleet(database(), today());
        controller().load();
    }
};

} // namespace

TEST_F(PurchaseGallery, PlanSection) {
    PlanPage page(controller());
    saveSection(page, kWide, "purchase_1280x720");
    saveCellTooltip(page, "purchase_tooltip_1280x720");
    saveSection(page, kNarrow, "purchase_700x900");
    saveSection(page, {420, 900}, "purchase_420x900");
    page.purchaseSection()->orderMonthToggle()->setChecked(true);
    saveSection(page, kWide, "purchase_order_months_1280x720");
    page.setSelectedYear(today().year() + 1);
    saveSection(page, kNarrow, "purchase_next_year_700x900");
    page.setSelectedYear(today().year() + 5);
    saveSection(page, kWide, "purchase_empty_1280x720");
}

TEST_F(PurchaseGallery, TiresWithForecastAndFilters) {
    for (const auto& [size, name] :
         {std::pair{QSize(1280 - 230, 720), QString("wide")}, std::pair{kNarrow, QString("narrow")}}) {
        TirePage page(controller());
        page.filterChips()->chip(TireFilter::inUse)->click();
        save(page, size, "tires_forecast_" + name);
        page.filterChips()->chip(TireFilter::dueSoon)->click();
        page.orderBox()->setCurrentIndex(page.orderBox()->findText("交換予定順"));
        save(page, size, "tires_due_soon_" + name);
        page.filterChips()->chip(TireFilter::stored)->click();
        save(page, size, "tires_stored_" + name);
    }
}

} // namespace rolvane
