/*
 * Replaces the accessibility tree of a QCalendarWidget's day grid. installCalendarAccessibility
 * registers a factory once per process and marks the calendar's inner table view with a property;
 * the factory serves only marked views, answering with a GridAccessible. GridAccessible exposes
 * one child per model cell, plus Qt's hidden header row and column, and creates each
 * CellAccessible lazily, caching its registered id. A day cell gets its name from dateOfCell and
 * fullDateText, and its selected, focused and disabled states from the calendar.
 */
#include "ui/common/calendar_accessibility.h"

#include "presentation/formats.h"
#include "ui/common/formats.h"

#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QHash>
#include <QPointer>
#include <QTableView>

namespace rolvane {

namespace {

constexpr const char* kMarker = "rolvaneCalendarGrid";

// The date of a day cell: the model's first row holds the weekday names, and Qt starts the month
// on the second row, a whole week earlier when the first falls on the week's first day.
QDate dateOfCell(const QCalendarWidget& calendar, int row, int column) {
    const QDate first(calendar.yearShown(), calendar.monthShown(), 1);
    // Example with Monday as the first day: a month starting on a Wednesday (3) gives offset (3 -
    // 1 + 7) % 7 = 2, so row 1, column 0 is two days before the 1st. A month starting on a Monday
    // gives 0, which becomes 7, so row 1 shows the whole week before.
    int offset = (first.dayOfWeek() - int(calendar.firstDayOfWeek()) + 7) % 7;
    if (offset == 0) {
        offset = 7;
    }
    return first.addDays(7 * (row - 1) + column - offset);
}

class CellAccessible : public QAccessibleInterface {
public:
    CellAccessible(QTableView* view, int row, int column) : m_view(view), m_row(row), m_column(column) {}

    // Turns false once the view is deleted, because m_view is a QPointer.
    bool isValid() const override { return m_view; }
    // A cell has no QObject of its own; everything is answered through the view.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // Only the Name text is given: the full date for day cells, the model's weekday text for the
    // header row, and nothing for Qt's hidden header cells.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isDay()) {
            return isHeader() && kind == QAccessible::Name ? index().data().toString() : QString();
        }
        return toQString(fullDateText(fromQDate(dateOfCell(*calendar(), m_row, m_column))));
    }

    QAccessible::Role role() const override {
        return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        // Every cell that is not a day, including the weekday row, reports itself invisible and
        // has no other state.
        if (!isDay()) {
            state.invisible = true;
            return state;
        }
        const QDate date = dateOfCell(*calendar(), m_row, m_column);
        state.focusable = true;
        state.selectable = true;
        state.selected = date == calendar()->selectedDate();
        // A cell reports focus only when it is the selected date and the view itself has focus.
        state.focused = state.selected && m_view->hasFocus();
        // Dates outside the calendar's minimum and maximum report disabled.
        state.disabled = date < calendar()->minimumDate() || date > calendar()->maximumDate();
        return state;
    }

    QRect rect() const override {
        // Qt's hidden header cells (-1) have no rectangle on screen.
        if (!m_view || m_row < 0 || m_column < 0) {
            return {};
        }
        const QRect cell = m_view->visualRect(index());
        return QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

private:
    // Walks up the parents to the nearest QCalendarWidget; the view must sit inside one.
    QCalendarWidget* calendar() const {
        QWidget* ancestor = m_view->parentWidget();
        while (!qobject_cast<QCalendarWidget*>(ancestor)) {
            ancestor = ancestor->parentWidget();
        }
        return static_cast<QCalendarWidget*>(ancestor);
    }
    QModelIndex index() const { return m_view->model()->index(m_row, m_column); }
    bool isHeader() const { return m_view && m_row == 0 && m_column >= 0; }
    bool isDay() const { return m_view && m_row > 0 && m_column >= 0; }

    QPointer<QTableView> m_view;
    // The model's row and column; -1 for Qt's (hidden) table header row or column.
    int m_row;
    int m_column;
};

class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}

    // Unregisters every cell interface this grid created, so none outlives the grid.
    ~GridAccessible() override {
        for (const QAccessible::Id id : std::as_const(m_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // One child for each model cell plus the header row and column: a model with 7 rows and 7
    // columns gives 8 × 8 = 64 children.
    int childCount() const override { return (rows() + 1) * (columns() + 1); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        if (const auto found = m_cells.constFind(index); found != m_cells.constEnd()) {
            return QAccessible::accessibleInterface(*found);
        }
        // With 7 columns the stride is 8: child 9 is model cell (0, 0), and child 0 is the hidden
        // corner (-1, -1).
        auto* cell = new CellAccessible(view(), index / (columns() + 1) - 1, index % (columns() + 1) - 1);
        // The registered id is cached, so later calls return the same interface for this index.
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    // Only cells that child() has already created can be found; any other interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return it.key();
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        // Reverses the numbering in child(): with 7 columns, model cell (1, 2) is child 2 × 8 + 3
        // = 19.
        return at.isValid() ? child((at.row() + 1) * (columns() + 1) + at.column() + 1) : nullptr;
    }

private:
    QTableView* view() const { return static_cast<QTableView*>(widget()); }
    int rows() const { return view()->model() ? view()->model()->rowCount() : 0; }
    int columns() const { return view()->model() ? view()->model()->columnCount() : 0; }

    // mutable because the const child() fills the cache.
    mutable QHash<int, QAccessible::Id> m_cells;
};

// Returns null for anything other than a marked table view, so Qt looks for its interface
// elsewhere.
QAccessibleInterface* calendarAccessible(const QString&, QObject* object) {
    auto* view = qobject_cast<QTableView*>(object);
    return view && view->property(kMarker).toBool() ? new GridAccessible(view) : nullptr;
}

} // namespace

void installCalendarAccessibility(QCalendarWidget* calendar) {
    // The static initializer runs once, so the factory is installed a single time however many
    // calendars call this.
    static const bool installed = [] {
        QAccessible::installFactory(calendarAccessible);
        return true;
    }();
    (void)installed;
    // The view is found by Qt's internal object name; if there is no such child, nothing is marked
    // and the calendar keeps Qt's default accessibility.
    if (auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        view->setProperty(kMarker, true);
    }
}

} // namespace rolvane
