/*
 * Picks dates through a calendar dialog, with the same test hook as confirmations. pickDate
 * records the request and returns a queued pick if one exists; a queued nullopt stands for a
 * cancel. Otherwise it runs a DatePickerDialog, which limits a CalendarView to [first, last],
 * starts on the initial date clamped into that range, and keeps a headline label in step with the
 * selection. DateRow holds a date and a range. A click calls pick(), which calls pickDate and,
 * only when a date comes back, stores it and emits dateChanged. The row's focused and read-only
 * looks are switched through a "state" property on its box.
 */
#include "ui/common/date_picker.h"

#include "ui/common/answer_queue.h"
#include "ui/common/buttons.h"
#include "ui/common/calendar_accessibility.h"
#include "ui/common/form_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace rolvane {

namespace {

AnswerQueue<std::optional<Date>>& pickedDates() {
    static AnswerQueue<std::optional<Date>> queue;
    return queue;
}

std::optional<DatePicker::Request>& askedRequest() {
    static std::optional<DatePicker::Request> request;
    return request;
}

// Days as round marks: the chosen day filled, today ringed, days outside the range faded; no
// colours for weekends.
class CalendarView : public QCalendarWidget {
public:
    explicit CalendarView(QWidget* parent) : QCalendarWidget(parent) {
        // Month and weekday names in Japanese, as every other text of the program.
        setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
        setGridVisible(false);
        setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
        QTextCharFormat plain;
        plain.setForeground(theme::onSurface);
        // Saturday and Sunday get the same plain colour as weekdays, replacing the colours
        // QCalendarWidget gives weekends by default.
        for (const auto day : {Qt::Saturday, Qt::Sunday}) {
            setWeekdayTextFormat(day, plain);
        }
        QTextCharFormat header;
        header.setForeground(theme::onSurfaceVariant);
        header.setBackground(theme::surface);
        setHeaderTextFormat(header);
        // Object names of the month arrow buttons inside QCalendarWidget; when findChild finds no
        // such child, that arrow keeps its default icon.
        const std::pair<const char*, const char*> arrows[] = {{"qt_calendar_prevmonth", "chevron_left"},
                                                              {"qt_calendar_nextmonth", "chevron_right"}};
        for (const auto& [name, icon] : arrows) {
            if (auto* button = findChild<QToolButton*>(QString::fromLatin1(name))) {
                button->setIcon(materialIcon(QString::fromLatin1(icon), theme::onSurfaceVariant));
                button->setIconSize(QSize(22, 22));
            }
        }
    }

protected:
    // Replaces the base painting entirely. Each cell is first cleared to the surface colour, then
    // gets a filled circle (selected), a ring (today) or nothing, and finally the day number.
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override {
        const bool inRange = date >= minimumDate() && date <= maximumDate();
        const bool shownMonth = date.month() == monthShown();
        const bool selected = date == selectedDate();
        // For a 48×40 cell at the origin the diameter is 36 and rect.center() is (23, 19), so the
        // mark spans x 5.5–41.5 and y 1.5–37.5.
        const int diameter = std::min(rect.width(), rect.height()) - 4;
        const QRectF mark(rect.center().x() - diameter / 2.0 + 0.5, rect.center().y() - diameter / 2.0 + 0.5,
                          diameter, diameter);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillRect(rect, theme::surface);
        // Days of the neighbouring months shown in the grid start in the outline colour.
        QColor text = shownMonth ? theme::onSurface : theme::outline;
        if (selected) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(theme::primary);
            painter->drawEllipse(mark);
            text = theme::onPrimary;
        } else if (date == QDate::currentDate()) {
            painter->setPen(QPen(theme::primary, 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(mark);
            text = theme::primary;
        }
        // Checked last, so it overrides the selected and today colours as well.
        if (!inRange) {
            text = theme::outlineVariant;
        }
        painter->setPen(text);
        painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
        painter->restore();
    }
};

} // namespace

// std::clamp needs first not after last. For example, 1999-05-01 with the range
// 2000-01-01..2100-01-01 gives 2000-01-01.
Date clampDate(const Date& date, const Date& first, const Date& last) {
    return std::clamp(date, first, last);
}

std::optional<Date> pickDate(QWidget* parent, const Date& initial, const Date& first, const Date& last) {
    // Recorded before the queue check, so tests can read the range even when a queued pick skips
    // the dialog.
    askedRequest() = DatePicker::Request{initial, first, last};
    if (auto answer = pickedDates().take()) {
        return *answer;
    }
    // Stays nullopt unless execOwned calls the lambda with the dialog, and nullopt is what a
    // cancel returns.
    std::optional<Date> picked;
    execOwned(new DatePickerDialog(initial, first, last, parent),
              [&](DatePickerDialog& dialog) { picked = dialog.selectedDate(); });
    return picked;
}

// A queued nullopt is still an answer (a cancel), which differs from an empty queue: the outer
// optional from take() says whether anything was queued.
void DatePicker::setNextPick(std::optional<Date> date) {
    pickedDates().push(date);
}
std::optional<DatePicker::Request> DatePicker::lastRequest() {
    return askedRequest();
}

void DatePicker::reset() {
    pickedDates().clear();
    askedRequest().reset();
}

DatePickerDialog::DatePickerDialog(const Date& initial, const Date& first, const Date& last, QWidget* parent)
    : QDialog(parent), m_calendar(new CalendarView(this)), m_selection(createLabel({}, TextRole::headline)) {
    const QString title = QStringLiteral("日付を選択");
    dialog_parts::prepare(this, title);
    setMinimumWidth(360);
    setObjectName(QStringLiteral("datePickerDialog"));
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setAccessibleName(title);
    installCalendarAccessibility(m_calendar);
    m_calendar->setMinimumSize(336, 300);
    // The range is set before the selection. Because the initial date goes through the same
    // clampDate, the calendar never has to move it itself.
    m_calendar->setDateRange(toQDate(first), toQDate(last));
    m_calendar->setSelectedDate(toQDate(clampDate(initial, first, last)));
    m_selection->setObjectName(QStringLiteral("pickedDate"));

    auto* cancel = dialog_parts::createCancelButton(this);
    auto* ok = createButton(QStringLiteral("OK"), ButtonVariant::filled, {}, this);
    ok->setObjectName(QStringLiteral("confirmButton"));
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // activated (a double click or Enter on a day) accepts at once, without the OK button.
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DatePickerDialog::showSelection);
    // Opens on the days: the arrow keys move the choice, Enter takes it.
    m_calendar->setFocus();

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(createLabel(title, TextRole::caption, this));
    layout->addWidget(m_selection);
    layout->addWidget(m_calendar);
    layout->addLayout(buttons);
    // setSelectedDate ran before selectionChanged was connected, so this first call is what fills
    // the headline.
    showSelection();
}

Date DatePickerDialog::selectedDate() const {
    return fromQDate(m_calendar->selectedDate());
}

void DatePickerDialog::showSelection() {
    m_selection->setText(dateFormat(selectedDate()));
}

DateRow::DateRow(const QString& caption, const Date& date, QWidget* parent)
    : QAbstractButton(parent), m_date(date), m_box(new QFrame),
      m_value(createLabel(dateFormat(date), TextRole::body)), m_icon(new QLabel) {
    setObjectName(QStringLiteral("dateRow"));
    setText(caption);
    setAccessibleName(caption);
    setAccessibleDescription(dateFormat(date));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    auto* label = new QLabel(caption);
    label->setProperty("role", QStringLiteral("fieldLabel"));
    m_box->setProperty("role", QStringLiteral("dateBox"));
    m_value->setObjectName(QStringLiteral("dateRowValue"));
    m_icon->setPixmap(materialPixmap(QStringLiteral("calendar_today"), 20, theme::onSurfaceVariant));
    auto* boxLayout = new QHBoxLayout(m_box);
    boxLayout->setContentsMargins(12, 7, 10, 7);
    boxLayout->addWidget(m_value, 1);
    boxLayout->addWidget(m_icon);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label);
    layout->addWidget(m_box);
    // QAbstractButton emits clicked for a mouse release and for Space, so both reach pick().
    connect(this, &QAbstractButton::clicked, this, &DateRow::pick);
}

void DateRow::setDate(const Date& date) {
    m_date = date;
    m_value->setText(dateFormat(date));
    setAccessibleDescription(dateFormat(date));
}

// Only the next pick uses the range. The shown date is not moved into it here; pickDate clamps
// just the starting day.
void DateRow::setRange(const Date& first, const Date& last) {
    m_first = first;
    m_last = last;
}

// A read-only row hides its icon, takes no focus, shows the arrow cursor and makes pick() do
// nothing, even when pick() is called directly.
void DateRow::setPickable(bool pickable) {
    m_pickable = pickable;
    m_icon->setVisible(pickable);
    setCursor(pickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(pickable ? Qt::StrongFocus : Qt::NoFocus);
    showState(pickable ? QString() : QStringLiteral("readOnly"));
}

void DateRow::pick() {
    if (!m_pickable) {
        return;
    }
    // A cancel leaves the date unchanged and emits nothing. Picking the same date again still
    // emits dateChanged.
    if (const auto picked = pickDate(this, m_date, m_first, m_last)) {
        setDate(*picked);
        emit dateChanged(*picked);
    }
}

// Changing a dynamic property does not restyle a widget by itself; unpolish and polish make style
// sheet rules on [state=...] apply again.
void DateRow::showState(const QString& state) {
    m_box->setProperty("state", state);
    m_box->style()->unpolish(m_box);
    m_box->style()->polish(m_box);
}

// The caption, box, date and icon are children; the row itself draws nothing.
void DateRow::paintEvent(QPaintEvent*) {}

void DateRow::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    showState(QStringLiteral("focused"));
}

void DateRow::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    // Leaving focus goes back to the plain or read-only look, depending on pickability.
    showState(m_pickable ? QString() : QStringLiteral("readOnly"));
}

} // namespace rolvane
