/*
 * Creates widgets in the program's look. Each factory tags its widget with a "variant" or "role"
 * property and picks the icon tint to suit that variant. A Chip keeps its accessible name in step
 * with its text.
 */
#include "ui/common/buttons.h"

#include "ui/common/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace rolvane {

namespace {

// The return after the switch covers values outside the enum, which fall back to the outlined
// look.
const char* variantName(ButtonVariant variant) {
    switch (variant) {
    case ButtonVariant::filled:
        return "filled";
    case ButtonVariant::tonal:
        return "tonal";
    case ButtonVariant::outlined:
        return "outlined";
    case ButtonVariant::text:
        return "text";
    case ButtonVariant::danger:
        return "danger";
    }
    return "outlined";
}

// filled and danger share one tint because both sit on a strong background; outlined and text
// buttons use the primary colour.
QColor iconColor(ButtonVariant variant) {
    switch (variant) {
    case ButtonVariant::filled:
    case ButtonVariant::danger:
        return theme::onPrimary;
    case ButtonVariant::tonal:
        return theme::onSecondaryContainer;
    case ButtonVariant::outlined:
    case ButtonVariant::text:
        return theme::primary;
    }
    return theme::primary;
}

} // namespace

QPushButton* createButton(const QString& text, ButtonVariant variant, const QString& iconName,
                          QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setProperty("variant", QString::fromLatin1(variantName(variant)));
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    // Without this, a button in a dialog can become the default while it has focus, and Enter
    // would press it.
    button->setAutoDefault(false);
    if (!iconName.isEmpty()) {
        button->setIcon(materialIcon(iconName, iconColor(variant)));
        button->setIconSize(QSize(18, 18));
    }
    return button;
}

QToolButton* createIconButton(const QString& iconName, const QString& tooltip, QWidget* parent,
                              const QColor& color) {
    auto* button = new QToolButton(parent);
    button->setProperty("variant", QStringLiteral("icon"));
    // The default colour argument is invalid, so it means onSurfaceVariant.
    button->setIcon(materialIcon(iconName, color.isValid() ? color : theme::onSurfaceVariant));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

Chip::Chip(const QString& iconName, const QString& text, QWidget* parent, const QColor& iconColor)
    : QFrame(parent), m_text(new QLabel(text, this)) {
    setProperty("role", QStringLiteral("chip"));
    auto* layout = new QHBoxLayout(this);
    // With an icon the left padding drops from 12 to 8, making up for the icon's own inner space.
    layout->setContentsMargins(iconName.isEmpty() ? 12 : 8, 4, 12, 4);
    layout->setSpacing(6);
    if (!iconName.isEmpty()) {
        auto* icon = new QLabel(this);
        icon->setPixmap(materialPixmap(iconName, 18, iconColor.isValid() ? iconColor : theme::primary));
        layout->addWidget(icon);
    }
    m_text->setProperty("role", QStringLiteral("chipText"));
    layout->addWidget(m_text);
    setAccessibleName(text);
    // Maximum width keeps the chip at its size hint instead of stretching across the row.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QString Chip::text() const {
    return m_text->text();
}

// The accessible name is updated along with the text, so screen readers read what is shown.
void Chip::setText(const QString& text) {
    m_text->setText(text);
    setAccessibleName(text);
}

} // namespace rolvane
