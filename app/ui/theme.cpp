/*
 * Sets up the application-wide look: a Fusion-based proxy style with a shorter tooltip wake-up
 * delay, a palette mapped from the scheme colours, a default font, the icon font and the
 * stylesheet read from the Qt resources. applyTheme applies them in that order on the
 * QApplication.
 */
#include "ui/theme.h"

#include "ui/common/icons.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace rolvane::theme {

namespace {

// Maps the scheme colours onto palette roles; roles not set here keep QPalette's defaults.
QPalette schemePalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, pageBackground);
    palette.setColor(QPalette::WindowText, onSurface);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, surfaceContainer);
    palette.setColor(QPalette::Text, onSurface);
    palette.setColor(QPalette::PlaceholderText, outline);
    palette.setColor(QPalette::Button, surface);
    palette.setColor(QPalette::ButtonText, primary);
    palette.setColor(QPalette::Highlight, primary);
    palette.setColor(QPalette::HighlightedText, onPrimary);
    palette.setColor(QPalette::ToolTipBase, inverseSurface);
    palette.setColor(QPalette::ToolTipText, inverseOnSurface);
    palette.setColor(QPalette::Link, primary);
    palette.setColor(QPalette::Light, surface);
    palette.setColor(QPalette::Midlight, surfaceContainer);
    palette.setColor(QPalette::Mid, outlineVariant);
    palette.setColor(QPalette::Dark, outline);
    palette.setColor(QPalette::Shadow, onSurfaceVariant);
    // Disabled text is onSurface at alpha 97 of 255, about 38% opaque, set only for the three text
    // roles in the Disabled group.
    const QColor disabledText(onSurface.red(), onSurface.green(), onSurface.blue(), 97);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    return palette;
}

// Reads the stylesheet from the resource system as UTF-8.
QString styleSheet() {
    QFile file(QStringLiteral(":/assets/rolvane.qss"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

// QProxyStyle takes ownership of the Fusion base style it wraps.
TooltipDelayStyle::TooltipDelayStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int TooltipDelayStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const {
    // Only the tooltip wake-up delay differs; every other hint is answered by Fusion.
    if (hint == SH_ToolTip_WakeUpDelay) {
        return wakeUpDelayMs;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void applyTheme(QApplication& application) {
    // No application display name: Qt would append it to every window title, the main window's
    // "rolvane" and the dialogs' own titles alike.
    QApplication::setStyle(new TooltipDelayStyle);
    QApplication::setPalette(schemePalette());
    QFont font(QString::fromUtf8(fontFamily));
    // 10 pt without hinting, so glyph shapes are not snapped to the pixel grid.
    font.setPointSizeF(10);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    loadIconFont();
    // Set last: for the widgets its rules match, the stylesheet overrides the palette and font set
    // above.
    application.setStyleSheet(styleSheet());
}

} // namespace rolvane::theme
