// Pictures of the replacement plan screen for looking at (not compared).
#include "ui/plan_page/plan_page.h"

#include "support/plan_fleet.h"
#include "support/ui/gallery.h"
#include "ui/common/formats.h"
#include "ui/plan_page/month_card.h"
#include "ui/plan_page/text_row_list.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include <gtest/gtest.h>

namespace rolvane {

namespace {

// Resizing before the save makes the picture come out at the requested size, since the page is
// reused at several sizes and keeps the last one it was given.
void renderPlan(QWidget& widget, const QSize& size, const QString& name) {
    widget.resize(size);
    // Twice: a header that moves its controls under its texts lays out once more.
    testing::saveGalleryPicture(widget, name, 2);
}

// The same size further down the scrolling list.
void renderScrolled(QWidget& page, const QSize& size, int offset, const QString& name) {
    // The page's content sits in its scroll area, so the offset is applied to that area's vertical
    // bar.
    auto* scroll = page.findChild<QScrollArea*>();
    page.resize(size);
    // Processing events after the resize lets the layout settle, so the scroll bar's range fits
    // the new size before the offset is set. An offset of 100000 is clamped by QScrollBar to its
    // maximum, which gives the end of the page.
    QApplication::processEvents();
    scroll->verticalScrollBar()->setValue(offset);
    renderPlan(page, size, name);
    // The scroll goes back to the top so that the next picture of the same page starts there.
    scroll->verticalScrollBar()->setValue(0);
}

// The tooltip of the first plan box of the current month, over the page.
void renderTooltip(PlanPage& page, const QSize& size, const QString& name) {
    page.resize(size);
    QApplication::processEvents();
    QListView* plans = page.monthCard(today().month())->planList();
    const QModelIndex first = plans->model()->index(0, 0);
    // In this void helper, a failed ASSERT only returns from the helper; the test goes on with the
    // next picture.
    ASSERT_TRUE(first.isValid());
    page.findChild<QScrollArea*>()->ensureWidgetVisible(plans);
    QApplication::processEvents();
    const QRect box = plans->visualRect(first);
    // The tooltip is its own top-level window, so grabbing the page never includes it. The page is
    // grabbed first and the tooltip's grab is painted over it below.
    QPixmap picture = page.grab();
    QToolTip::showText(plans->viewport()->mapToGlobal(box.center()), first.data(Qt::ToolTipRole).toString(),
                       plans);
    QApplication::processEvents();
    QWidget* tip = nullptr;
    // QTipLabel is the class Qt uses for tooltip windows, so the visible one found among the
    // top-level widgets is the tooltip just shown.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            tip = widget;
        }
    }
    ASSERT_NE(tip, nullptr);
    QPainter painter(&picture);
    // The tooltip is drawn 8 px right of and 16 px below the box centre, mapped from the list's
    // viewport into page coordinates.
    painter.drawPixmap(plans->viewport()->mapTo(&page, box.center()) + QPoint(8, 16), tip->grab());
    painter.end();
    QToolTip::hideText();
    testing::saveGalleryImage(picture.toImage(), name);
}

} // namespace

using PlanGallery = testing::GalleryTest;

TEST_F(PlanGallery, PlanScreen) {
    // The fleet is written straight to the store, so the controller has to load before the page
    // can show it.
    testing::fillPlanFleet(database(), today());
    controller().load();

    PlanPage page(controller());
    renderPlan(page, {1280, 720}, "budget_1280x720");
    renderScrolled(page, {1280, 720}, 520, "budget_1280x720_middle");
    renderScrolled(page, {1280, 720}, 100000, "budget_1280x720_end");
    renderPlan(page, {1050, 720}, "budget_in_shell_1050x720");
    renderPlan(page, {700, 900}, "budget_700x900");
    renderScrolled(page, {700, 900}, 1400, "budget_700x900_middle");
    renderScrolled(page, {700, 900}, 100000, "budget_700x900_end");
    renderPlan(page, {420, 900}, "budget_420x900");
    renderTooltip(page, {1280, 720}, "budget_tooltip_1280x720");
    page.setSelectedYear(today().year() - 1);
    renderPlan(page, {1280, 720}, "budget_previous_year_1280x720");

    // A separate empty store and controller give the pictures of a plan screen with no data.
    testing::TempDatabase empty;
    AppController emptyController(empty.db());
    emptyController.load();
    PlanPage emptyPage(emptyController);
    renderPlan(emptyPage, {1280, 720}, "budget_empty_1280x720");
    renderScrolled(emptyPage, {1280, 720}, 100000, "budget_empty_1280x720_end");
}

} // namespace rolvane
