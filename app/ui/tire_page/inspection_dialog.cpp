/*
 * Builds the periodic inspection form with date, remaining tread depth and notes. It gives
 * FormDialog three callbacks: a check on the depth text, a warning that may ask before saving, and
 * a save through the controller. The warning builds a measurement from the chosen date, the parsed
 * depth and the tire's accumulated distance on that date. treadWarning compares it with the
 * controller's stored inspections and replacement records.
 */
#include "ui/tire_page/inspection_dialog.h"

#include "app_controller.h"
#include "domain/tread_warnings.h"
#include "presentation/tire_forms.h"
#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/common/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rolvane {

InspectionDialog::InspectionDialog(AppController& controller, const Tire& tire, const Date& today,
                                   QWidget* parent)
    : FormDialog(toQString(tire.number) + QStringLiteral("・3か月点検"), QStringLiteral("点検結果を保存"),
                 parent),
      m_controller(controller), m_tire(tire), m_date(new DateRow(QStringLiteral("点検日"), today)),
      m_depth(new TextField(QStringLiteral("残り溝（mm）"), QStringLiteral("例：7.2"))),
      m_notes(new TextField(QStringLiteral("点検メモ"))) {
    setObjectName(QStringLiteral("inspectionDialog"));
    auto* explanation = createLabel(
        QStringLiteral("残り溝を入力すると、走行距離予測と比較して早い方を交換計画に使用します。"),
        TextRole::muted);
    explanation->setObjectName(QStringLiteral("inspectionExplanation"));
    m_date->setObjectName(QStringLiteral("inspectionDateRow"));
    // Dates before the tire's management start can't be chosen.
    m_date->setRange(tire.managementStartDate, kLastSelectableDate);
    m_depth->edit()->setObjectName(QStringLiteral("depthField"));
    m_depth->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_notes->edit()->setObjectName(QStringLiteral("notesField"));

    QVBoxLayout* fields = form();
    fields->addWidget(explanation);
    fields->addWidget(m_date);
    fields->addWidget(m_depth);
    fields->addWidget(m_notes);
    fields->addStretch();

    setCheck([this] { return checkTreadDepth(toStdString(m_depth->text())); });
    setWarning([this] { return warning(); });
    setSave([this] { save(); });
}

// Returns nullopt when treadWarning finds nothing, so saving goes ahead unasked. Otherwise the
// finding becomes the question's text, with a save-anyway answer.
std::optional<Question> InspectionDialog::warning() const {
    const Date date = m_date->date();
    const TreadMeasurement measured{date.text(), treadDepthFromText(toStdString(m_depth->text())),
                                    m_controller.tireDistanceAt(*m_tire.id, date)};
    const auto found =
        treadWarning(m_tire, m_controller.treadInspections(), m_controller.replacementRecords(), measured);
    if (!found) {
        return std::nullopt;
    }
    return Question{QString::fromUtf8(kTreadWarningTitle), toQString(std::string(treadWarningText(*found))),
                    QString::fromUtf8(kSaveAnywayText)};
}

void InspectionDialog::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // The depth is what the user came to type.
    m_depth->edit()->setFocus();
}

void InspectionDialog::save() {
    // Parses the depth text again rather than reusing the warning's result, so save uses the
    // field's text at the moment of saving.
    m_controller.saveTreadInspection(*m_tire.id, m_date->date(),
                                     treadDepthFromText(toStdString(m_depth->text())),
                                     toStdString(m_notes->text()));
}

} // namespace rolvane
