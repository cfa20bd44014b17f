#include "ui/common/date_picker.h"

#include "ui/common/answer_queue.h"
#include "ui/common/buttons.h"
#include "ui/common/form_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>

namespace rolvane {

namespace {

AnswerQueue<std::optional<Date>>& answers() {
    static AnswerQueue<std::optional<Date>> queue;
    return queue;
}

std::optional<DatePicker::Request>& lastAsked() {
    static std::optional<DatePicker::Request> request;
    return request;
}

} // namespace

Date clampDate(const Date& date, const Date& first, const Date& last) {
    return std::clamp(date, first, last);
}

std::optional<Date> pickDate(QWidget* parent, const Date& initial, const Date& first, const Date& last) {
    lastAsked() = DatePicker::Request{initial, first, last};
    if (auto answer = answers().take()) {
        return *answer;
    }
    DatePickerDialog dialog(initial, first, last, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedDate();
}

void DatePicker::setNextPick(std::optional<Date> date) {
    answers().push(date);
}
std::optional<DatePicker::Request> DatePicker::lastRequest() {
    return lastAsked();
}

void DatePicker::reset() {
    answers().clear();
    lastAsked().reset();
}

DatePickerDialog::DatePickerDialog(const Date& initial, const Date& first, const Date& last, QWidget* parent)
    : QDialog(parent), m_calendar(new QCalendarWidget(this)),
      m_selection(createLabel({}, TextRole::headline)) {
    const QString title = QStringLiteral("日付を選択");
    dialog_parts::prepare(this, title);
    setMinimumWidth(360);
    setObjectName(QStringLiteral("datePickerDialog"));
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setAccessibleName(title);
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setDateRange(toQDate(first), toQDate(last));
    m_calendar->setSelectedDate(toQDate(clampDate(initial, first, last)));
    m_selection->setObjectName(QStringLiteral("pickedDate"));

    auto* cancel = dialog_parts::createCancelButton(this);
    auto* ok = createButton(QStringLiteral("OK"), ButtonVariant::filled, {}, this);
    ok->setObjectName(QStringLiteral("confirmButton"));
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DatePickerDialog::showSelection);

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
    showSelection();
}

Date DatePickerDialog::selectedDate() const {
    return fromQDate(m_calendar->selectedDate());
}

void DatePickerDialog::showSelection() {
    m_selection->setText(dateFormat(selectedDate()));
}

DateRow::DateRow(const QString& caption, const Date& date, QWidget* parent)
    : QAbstractButton(parent), m_date(date), m_caption(createLabel(caption, TextRole::caption)),
      m_value(createLabel(dateFormat(date), TextRole::body)), m_icon(new QLabel) {
    setObjectName(QStringLiteral("dateRow"));
    setProperty("role", QStringLiteral("dateRow"));
    setAttribute(Qt::WA_StyledBackground);
    setAccessibleName(caption);
    setAccessibleDescription(dateFormat(date));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    m_value->setObjectName(QStringLiteral("dateRowValue"));
    m_icon->setPixmap(materialPixmap(QStringLiteral("calendar_today"), 22, theme::onSurfaceVariant));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_caption);
    texts->addWidget(m_value);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addLayout(texts, 1);
    layout->addWidget(m_icon);
    connect(this, &QAbstractButton::clicked, this, &DateRow::pick);
}

void DateRow::setDate(const Date& date) {
    m_date = date;
    m_value->setText(dateFormat(date));
    setAccessibleDescription(dateFormat(date));
}

void DateRow::setRange(const Date& first, const Date& last) {
    m_first = first;
    m_last = last;
}

void DateRow::setPickable(bool pickable) {
    m_pickable = pickable;
    m_icon->setVisible(pickable);
    setCursor(pickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(pickable ? Qt::StrongFocus : Qt::NoFocus);
}

void DateRow::pick() {
    if (!m_pickable) {
        return;
    }
    if (const auto picked = pickDate(this, m_date, m_first, m_last)) {
        setDate(*picked);
        emit dateChanged(*picked);
    }
}

void DateRow::paintEvent(QPaintEvent*) {
    // Only the stylesheet's box; the texts and the icon are child labels.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

} // namespace rolvane
