/*
 * Builds the two widgets the movement dialogs share. One is a tinted frame holding a single bold,
 * centred label. The other is a TextField for an odometer reading, prefilled from the vehicle's
 * newest reading.
 */
#include "ui/tire_history/movement_fields.h"

#include "presentation/movement_texts.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/common/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rolvane {

MoveSummary::MoveSummary(const QString& text, QWidget* parent)
    : QFrame(parent), m_text(createStrongLabel(text, 1.1, this)) {
    setObjectName(QStringLiteral("moveSummary"));
    setProperty("role", QStringLiteral("tinted"));
    m_text->setObjectName(QStringLiteral("moveSummaryText"));
    m_text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    // The margins are wider left and right than top and bottom, so a long place text keeps clear
    // of the tinted edges.
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(m_text);
}

QString MoveSummary::text() const {
    return m_text->text();
}

TextField* createOdometerField(const QString& objectName, const QString& label,
                               std::optional<std::int64_t> latestReading, QWidget* parent) {
    auto* field = new TextField(label, QStringLiteral("例：123,456"), parent);
    field->edit()->setObjectName(objectName);
    // This is only a hint that makes input methods offer digits; it restricts nothing, so a
    // dialog's own check must still validate the text.
    field->edit()->setInputMethodHints(Qt::ImhPreferNumbers);
    field->setText(toQString(odometerFieldText(latestReading)));
    return field;
}

} // namespace rolvane
