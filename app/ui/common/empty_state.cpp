/*
 * Fills an empty list's space with a large outline-coloured icon over a muted message. Stretches
 * above and below keep the pair in the middle of whatever height the parent gives. m_message has
 * no parent until the layout adopts it, and message() reads its text back.
 */
#include "ui/common/empty_state.h"

#include "ui/common/icons.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace rolvane {

EmptyState::EmptyState(const QString& iconName, const QString& message, QWidget* parent)
    : QWidget(parent), m_message(createLabel(message, TextRole::muted)) {
    setObjectName(QStringLiteral("emptyState"));
    auto* icon = new QLabel(this);
    icon->setPixmap(materialPixmap(iconName, 56, theme::outline));
    icon->setAlignment(Qt::AlignCenter);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setObjectName(QStringLiteral("emptyStateMessage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 32, 24, 32);
    layout->setSpacing(12);
    layout->addStretch();
    layout->addWidget(icon);
    layout->addWidget(m_message);
    layout->addStretch();
}

QString EmptyState::message() const {
    return m_message->text();
}

} // namespace rolvane
