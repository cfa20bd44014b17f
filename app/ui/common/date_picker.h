#pragma once

// Picking a date: the row that shows the chosen date and the calendar dialog it opens.
//
//   auto* row = new DateRow("取付日", today());
//   row->setRange(tire.managementStartDate, kLastSelectableDate);
//   form->addWidget(row);
//   ... row->date() ...
//   connect(row, &DateRow::dateChanged, ...);   // after a pick (a cancelled picker changes nothing)
//   row->setPickable(false);                    // shows the date only (a correction)
//
//   if (const auto picked = pickDate(this, initial, first, last)) ...
//
// The dialog never offers a date outside [first, last]; an initial date outside that range is
// moved to its nearest end. Tests queue the answer with DatePicker::setNextPick(date or nullopt)
// and read the range asked for with DatePicker::lastRequest().

#include "domain/date.h"

#include <QAbstractButton>
#include <QDialog>
#include <QString>
#include <QWidget>

#include <optional>

class QCalendarWidget;
class QFrame;
class QLabel;
class QPaintEvent;

namespace rolvane {

inline constexpr Date kFirstSelectableDate{2000, 1, 1};
inline constexpr Date kLastSelectableDate{2100, 1, 1};

// `date` moved into [first, last].
Date clampDate(const Date& date, const Date& first, const Date& last);

std::optional<Date> pickDate(QWidget* parent, const Date& initial, const Date& first, const Date& last);

class DatePicker {
public:
    struct Request {
        Date initial;
        Date first;
        Date last;
        bool operator==(const Request&) const = default;
    };
    static void setNextPick(std::optional<Date> date);
    static std::optional<Request> lastRequest();
    static void reset();
};

class DatePickerDialog : public QDialog {
    Q_OBJECT
public:
    DatePickerDialog(const Date& initial, const Date& first, const Date& last, QWidget* parent);
    Date selectedDate() const;
    QCalendarWidget* calendar() const { return m_calendar; }

private:
    void showSelection();

    QCalendarWidget* m_calendar;
    QLabel* m_selection;
};

// A caption, under it the date in a field-like box with a calendar icon; clicking anywhere on it
// (or Space) opens the picker. Its accessible name is the caption, its description the date shown.
class DateRow : public QAbstractButton {
    Q_OBJECT
public:
    DateRow(const QString& caption, const Date& date, QWidget* parent = nullptr);

    Date date() const { return m_date; }
    void setDate(const Date& date);
    void setRange(const Date& first, const Date& last);
    void setPickable(bool pickable);
    bool isPickable() const { return m_pickable; }
    // Opens the picker as a click does.
    void pick();

signals:
    void dateChanged(const rolvane::Date& date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showState(const QString& state);

    Date m_date;
    Date m_first = kFirstSelectableDate;
    Date m_last = kLastSelectableDate;
    bool m_pickable = true;
    QFrame* m_box;
    QLabel* m_value;
    QLabel* m_icon;
};

} // namespace rolvane
