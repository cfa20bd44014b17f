/*
 * Turns a row's tone into the colour and the icon its status text is drawn with; tones a switch
 * does not name fall back to the plain surface colour and a null pixmap.
 */
#include "ui/entry_sheet/sheet_model.h"

#include "ui/common/icons.h"
#include "ui/theme.h"

namespace rolvane {

namespace {

constexpr int kStatusIconSize = 18;

} // namespace

QColor toneColor(RowTone tone) {
    switch (tone) {
    case RowTone::error:
        return theme::error;
    case RowTone::warning:
    // Warnings and notices share one text colour; only warnings also get an icon from toneIcon.
    case RowTone::notice:
        return theme::cautionText;
    case RowTone::muted:
        return theme::onSurfaceVariant;
    default:
        return theme::onSurface;
    }
}

QPixmap toneIcon(RowTone tone) {
    // Both pixmaps are built on the first call and reused on every later one.
    static const QPixmap error =
        materialPixmap(QStringLiteral("error_outline"), kStatusIconSize, theme::error);
    static const QPixmap warning =
        materialPixmap(QStringLiteral("warning_amber"), kStatusIconSize, theme::noticeIcon);
    switch (tone) {
    case RowTone::error:
        return error;
    case RowTone::warning:
        return warning;
    default:
        return {};
    }
}

} // namespace rolvane
