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

// Colours of what widgets paint themselves, where the stylesheet does not reach.
inline const QColor noticeIcon{0xE6, 0x51, 0x00};
inline const QColor reachedPlan{0x00, 0x79, 0x6B};
inline const QColor shortOfPlan{0xEF, 0x6C, 0x00};
inline const QColor scrim{0x00, 0x00, 0x00, 82};
// Tables: row dividers, the hovered and the current row, the usage chip, the row menu's hover.
inline const QColor tableDivider{0xE3, 0xE8, 0xEB};
inline const QColor tableHoverRow{0xF3, 0xF7, 0xF9};
inline const QColor tableCurrentRow{0xE6, 0xF0, 0xF4};
inline const QColor usageChipFill{0xE8, 0xF4, 0xF8};
inline const QColor usageChipBorder{0xB8, 0xD3, 0xDD};
inline const QColor menuHover{0xE0, 0xE8, 0xEB};
// The readings sheet: text of a warning or a correction, the outline of its value fields and the
// tint of a refused row.
inline const QColor cautionText{0x8A, 0x4B, 0x00};
inline const QColor fieldOutline{0x8A, 0x92, 0x97};
inline const QColor refusedRow{0xFD, 0xEF, 0xEF};
// Card lists: a selected card, the plan rows' boxes and their secondary text.
inline const QColor selectedCard{0xF2, 0xF8, 0xFA};
inline const QColor rowBoxBorder{0xDC, 0xE3, 0xE8};
inline const QColor rowBoxHoverBorder{0x9F, 0xC9, 0xD6};
inline const QColor rowBoxMuted{0x5C, 0x65, 0x6B};
// Charts: the hatch of a month without a known distance.
inline const QColor chartGapHatch{0xB0, 0xBE, 0xC5};
// The "要確認" chip of a tire whose latest tread reading looks wrong (its text is noticeIcon).
inline const QColor attentionChipFill{0xFF, 0xF3, 0xE0};
// The purchase table's months without tires.
inline const QColor faintCount{0xB4, 0xBC, 0xC2};
// The truck diagram: its frame, the outline drawn until the picture is there, the wheel slots (dark,
// like tires) and the places beside the truck (light), the tire chips and the drop highlight.
inline const QColor truckFrameFill{0xEE, 0xF3, 0xF6};
inline const QColor truckFrameBorder{0xD5, 0xDC, 0xE1};
inline const QColor truckAxle{0x90, 0xA4, 0xAE};
inline const QColor truckBody{0xFF, 0xFF, 0xFF};
inline const QColor truckBodyEdge{0xB0, 0xBE, 0xC5};
inline const QColor truckCab{0xCF, 0xE6, 0xF1};
inline const QColor wheelSlotFill{0x33, 0x3F, 0x45};
inline const QColor wheelSlotBorder{0x1B, 0x24, 0x29};
inline const QColor wheelSlotLabel{0xEC, 0xEF, 0xF1};
inline const QColor wheelSlotNote{0xA9, 0xB6, 0xBC};
inline const QColor besideSlotBorder{0xC3, 0xCC, 0xD2};
inline const QColor tireChipFill{0x1B, 0x24, 0x29};
inline const QColor tireChipHoverFill{0x2A, 0x36, 0x3C};
inline const QColor tireChipEdge{0xFF, 0xFF, 0xFF, 56};
inline const QColor tireChipIcon{0x80, 0xCB, 0xC4};
inline const QColor dropBorder{0x00, 0x89, 0x7B};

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
