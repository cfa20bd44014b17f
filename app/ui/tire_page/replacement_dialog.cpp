/*
 * Builds the replacement record form with date, reason, accumulated distance and notes. FormDialog
 * gets a check on the distance text and a save that passes the fields to the controller. The
 * distance field starts from the tire's distance today as formatted by distanceInputText. The
 * reasons are added in kReplacementReasons order, so the combo starts on the first.
 */
#include "ui/tire_page/replacement_dialog.h"

#include "app_controller.h"
#include "presentation/tire_forms.h"
#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rolvane {

ReplacementDialog::ReplacementDialog(AppController& controller, const Tire& tire,
                                     std::optional<std::int64_t> distanceToday, const Date& today,
                                     QWidget* parent)
    : FormDialog(toQString(tire.number) + QStringLiteral("・交換実績"), QStringLiteral("交換実績を保存"),
                 parent),
      m_controller(controller), m_tire(tire), m_date(new DateRow(QStringLiteral("交換日"), today)),
      m_reason(new ComboField(QStringLiteral("交換理由"))),
      m_distance(new TextField(QStringLiteral("交換時のタイヤ累計距離（km）"))),
      m_notes(new TextField(QStringLiteral("交換メモ"))) {
    setObjectName(QStringLiteral("replacementDialog"));
    m_date->setObjectName(QStringLiteral("replacementDateRow"));
    m_date->setRange(tire.managementStartDate, kLastSelectableDate);
    m_reason->combo()->setObjectName(QStringLiteral("reasonField"));
    for (const std::string_view reason : kReplacementReasons) {
        m_reason->combo()->addItem(toQString(std::string(reason)));
    }
    m_distance->edit()->setObjectName(QStringLiteral("distanceField"));
    // This is only a hint to input methods; the check set below still validates what is typed.
    m_distance->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_distance->setText(toQString(distanceInputText(distanceToday)));
    m_notes->edit()->setObjectName(QStringLiteral("notesField"));

    QVBoxLayout* fields = form();
    fields->addWidget(m_date);
    fields->addWidget(m_reason);
    fields->addWidget(m_distance);
    fields->addWidget(m_notes);
    fields->addStretch();

    setCheck([this] { return checkReplacementDistance(toStdString(m_distance->text())); });
    setSave([this] { save(); });
}

void ReplacementDialog::save() {
    // The planned distance saved with the record is taken from m_tire, the copy made when the
    // dialog opened, not from the form. The tire must have an id.
    m_controller.saveReplacementRecord(*m_tire.id, m_date->date(),
                                       toStdString(m_reason->combo()->currentText()),
                                       replacementDistanceFromText(toStdString(m_distance->text())),
                                       m_tire.replacementDistance, toStdString(m_notes->text()));
}

} // namespace rolvane
