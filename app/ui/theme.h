#pragma once

// The look of the whole program: colours, sizes and the one application stylesheet
// (assets/rolvane.qss). Call applyTheme() once on the QApplication before building widgets.
//
// Widgets pick their look through dynamic properties the stylesheet selects on:
//   QPushButton / QToolButton  "variant": "filled", "tonal", "outlined", "text", "danger", "icon"
//   QFrame                     "role": "card", "outlinedCard", "tinted", "divider"
//   QLabel                     "role": "headline", "title", "subtitle", "muted", "caption", "chip",
//                                      "fieldLabel", "helper", "warning", "sectionTitle"
// The helpers in ui/common set these for you; set them yourself only for something new.

#include <QColor>
#include <QProxyStyle>

class QApplication;

namespace rolvane::theme {

// A light colour scheme grown from the seed #155E75.
inline const QColor primary{0x00, 0x67, 0x81};
inline const QColor onPrimary{0xFF, 0xFF, 0xFF};
inline const QColor primaryContainer{0xBA, 0xEA, 0xFF};
inline const QColor onPrimaryContainer{0x00, 0x1F, 0x29};
inline const QColor secondaryContainer{0xCF, 0xE6, 0xF1};
inline const QColor onSecondaryContainer{0x07, 0x1E, 0x26};
inline const QColor pageBackground{0xF5, 0xF7, 0xF8};
inline const QColor surface{0xFF, 0xFF, 0xFF};
inline const QColor surfaceContainer{0xEC, 0xF1, 0xF4};
inline const QColor onSurface{0x19, 0x1C, 0x1E};
inline const QColor onSurfaceVariant{0x41, 0x48, 0x4D};
inline const QColor outline{0x71, 0x78, 0x7E};
inline const QColor outlineVariant{0xD5, 0xDC, 0xE1};
inline const QColor error{0xBA, 0x1A, 0x1A};
inline const QColor inverseSurface{0x2E, 0x31, 0x33};
inline const QColor inverseOnSurface{0xEF, 0xF1, 0xF3};
inline const QColor warningText{0xB7, 0x1C, 0x1C};

// Accents that tell summary figures apart.
inline const QColor accentBlue{0x21, 0x96, 0xF3};
inline const QColor accentTeal{0x00, 0x96, 0x88};
inline const QColor accentOrange{0xFF, 0x98, 0x00};
inline const QColor accentRed{0xF4, 0x43, 0x36};

// Spacing in logical pixels.
inline constexpr int pageMargin = 24;
inline constexpr int sectionSpacing = 16;
inline constexpr int cardPadding = 16;

inline const char* const applicationTitle = "タイヤ管理・交換予測・購入予算";
inline const char* const fontFamily = "Noto Sans CJK JP";

// Fusion style (with the tooltip delay below), palette, font, stylesheet, icon font and the
// application display name.
void applyTheme(QApplication& application);

// Fusion with a short tooltip delay, so hints on icon buttons and chips come up promptly.
class TooltipDelayStyle : public QProxyStyle {
public:
    static constexpr int wakeUpDelayMs = 250;
    TooltipDelayStyle();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace rolvane::theme
