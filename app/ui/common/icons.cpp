/*
 * Draws Material Icons glyphs as QIcons and pixmaps. A name is looked up in a fixed codepoint
 * table, and GlyphIconEngine paints that character as a path at whatever size Qt asks for, so
 * icons stay sharp at any scale. The outlined style strokes the edges of the filled glyph instead
 * of filling it. materialPixmap renders through the engine and keeps the results in QPixmapCache,
 * and materialDiscPixmap puts such a pixmap on a tinted circle. loadIconFont must have registered
 * the family beforehand, or Qt's font matching picks another font.
 */
#include "ui/common/icons.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>

namespace rolvane {

namespace {

// The family name decides whether loadIconFont registers the file and selects the font in
// paintGlyph.
const QString kIconFamily = QStringLiteral("Material Icons");
const QString kIconFontFile =
    QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");

// The function-local static builds the table once, on first use.
const QHash<QString, char16_t>& codepoints() {
    static const QHash<QString, char16_t> table{
        {"add", 0xe145},
        {"add_circle", 0xe147},
        {"arrow_drop_down", 0xe5c5},
        {"arrow_forward", 0xe5c8},
        {"assignment", 0xe85d},
        {"autorenew", 0xe863},
        {"backup", 0xe864},
        {"bar_chart", 0xe26b},
        {"build", 0xe869},
        {"calendar_month", 0xebcc},
        {"calendar_today", 0xe935},
        {"category", 0xe574},
        {"check", 0xe5ca},
        {"check_circle", 0xe86c},
        {"checklist", 0xe6b1},
        {"chevron_left", 0xe5cb},
        {"chevron_right", 0xe5cc},
        {"close", 0xe5cd},
        {"compare_arrows", 0xe915},
        {"construction", 0xea3c},
        {"currency_yen", 0xeafb},
        {"delete", 0xe872},
        {"delete_outline", 0xe92e},
        {"description", 0xe873},
        {"directions_car", 0xe531},
        {"download", 0xf090},
        {"drag_indicator", 0xe945},
        {"edit", 0xe3c9},
        {"error", 0xe000},
        {"error_outline", 0xe001},
        {"event", 0xe878},
        {"expand_less", 0xe5ce},
        {"expand_more", 0xe5cf},
        {"fact_check", 0xf0c5},
        {"factory", 0xebbc},
        {"file_open", 0xeaf3},
        {"filter_list", 0xe152},
        {"folder", 0xe2c7},
        {"folder_open", 0xe2c8},
        {"handyman", 0xf10b},
        {"help_outline", 0xe8fd},
        {"history", 0xe889},
        {"home", 0xe88a},
        {"inbox", 0xe156},
        {"info", 0xe88e},
        {"info_outline", 0xe88f},
        {"inventory_2", 0xe1a1},
        {"label", 0xe892},
        {"link", 0xe157},
        {"local_shipping", 0xe558},
        {"menu", 0xe5d2},
        {"more_vert", 0xe5d4},
        {"move_down", 0xeb61},
        {"move_up", 0xeb64},
        {"notes", 0xe26c},
        {"payments", 0xef63},
        {"picture_as_pdf", 0xe415},
        {"place", 0xe55f},
        {"preview", 0xf1c5},
        {"print", 0xe8ad},
        {"receipt_long", 0xef6e},
        {"refresh", 0xe5d5},
        {"remove_circle", 0xe15c},
        {"restore", 0xe8b3},
        {"save", 0xe161},
        {"schedule", 0xe8b5},
        {"search", 0xe8b6},
        {"sell", 0xf05b},
        {"settings", 0xe8b8},
        {"show_chart", 0xe6e1},
        {"sort", 0xe164},
        {"speed", 0xe9e4},
        {"storage", 0xe1db},
        {"straighten", 0xe41c},
        {"summarize", 0xf071},
        {"swap_horiz", 0xe8d4},
        {"sync_alt", 0xea18},
        {"table_view", 0xf1be},
        {"timeline", 0xe922},
        {"tire_repair", 0xebc8},
        {"today", 0xe8df},
        {"trending_up", 0xe8e5},
        {"upload_file", 0xe9fc},
        {"visibility", 0xe8f4},
        {"warning", 0xe002},
        {"warning_amber", 0xf083},
    };
    return table;
}

QChar glyph(const QString& name) {
    const auto found = codepoints().constFind(name);
    // An unknown name asserts in debug builds; in release builds it yields a null QChar, which is
    // still handed to the engine.
    Q_ASSERT_X(found != codepoints().constEnd(), "materialIcon", qPrintable(name));
    return found == codepoints().constEnd() ? QChar() : QChar(*found);
}

// Shoelace formula: the sign gives the winding direction and the magnitude gives the area.
// Example: (0,0),(1,0),(1,1),(0,1) sums 0+1+1+0 = 2, giving +1; listed the other way round it
// gives −1.
qreal signedArea(const QPolygonF& polygon) {
    qreal twice = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        // The modulo pairs the last point with the first. If the polygon already repeats its first
        // point, that pair adds zero.
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// The contours to trace for the outlined form: every outer edge and the large holes. Small holes
// (tread marks, calendar days, wheel hubs) would crowd a thin outline at icon size. Outer edges
// and holes run in opposite directions in the font.
QPainterPath outlineContours(const QPainterPath& glyphPath, qreal size) {
    // The contour with the largest absolute area is taken as an outer edge, and its sign fixes
    // which direction counts as outer for all the others.
    const QList<QPolygonF> polygons = glyphPath.toSubpathPolygons();
    const auto largest = std::max_element(polygons.begin(), polygons.end(), [](const auto& a, const auto& b) {
        return std::abs(signedArea(a)) < std::abs(signedArea(b));
    });
    // An empty path, such as one built from a null glyph, has no polygons and gives an empty
    // outline.
    if (largest == polygons.end()) {
        return {};
    }
    const bool outerPositive = signedArea(*largest) > 0;
    // Holes under 1.05% of the em square are dropped. At a 24-pixel font the limit is 0.0105 × 576
    // ≈ 6.05 square pixels. Outer contours are kept at any size.
    const qreal smallArea = 0.0105 * size * size;
    QPainterPath outline;
    for (const QPolygonF& polygon : polygons) {
        const qreal area = signedArea(polygon);
        const bool outer = (area > 0) == outerPositive;
        if (outer || std::abs(area) >= smallArea) {
            outline.addPolygon(polygon);
            outline.closeSubpath();
        }
    }
    return outline;
}

void paintGlyph(QPainter& painter, const QRectF& box, QChar character, const QColor& color, IconStyle style) {
    // The font's em square is the icon's box; scale it to the smaller side and centre it.
    const qreal size = qMin(box.width(), box.height());
    QFont font(kIconFamily);
    // qMax keeps the pixel size at 1 or more, because a box under half a pixel would round to 0.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    // The path is built with the glyph's baseline at y = 0, which the translation below moves to
    // the bottom of the box.
    path.addText(0, 0, font, QString(character));
    // Scale undoes the rounding of the pixel size: a 20.4-pixel box uses a 20-pixel font scaled by
    // 1.02.
    const qreal scale = size / font.pixelSize();
    // Material Icons glyphs stand on the baseline and rise one em.
    const QPointF origin(box.center().x() - size / 2, box.center().y() + size / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(origin);
    painter.scale(scale, scale);
    if (style == IconStyle::filled) {
        painter.fillPath(path, color);
    } else {
        // The font has only filled shapes; tracing their edges gives the outlined form.
        painter.strokePath(outlineContours(path, font.pixelSize()),
                           QPen(color, qMax(1.0, size / 16.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.restore();
}

class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(QChar character, QColor color, IconStyle style)
        : m_character(character), m_color(color), m_style(style) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        QColor color = m_color;
        // Disabled icons are the same glyph at 38% opacity; all other modes and both states draw
        // alike.
        if (mode == QIcon::Disabled) {
            color.setAlphaF(0.38f);
        }
        paintGlyph(*painter, rect, m_character, color, m_style);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The pixmap holds size × scale device pixels but reports its logical size, so painting
        // the logical rect fills it at full resolution.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new QPixmap's content is undefined, so it is cleared before painting.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphIconEngine(m_character, m_color, m_style); }

private:
    QChar m_character;
    QColor m_color;
    IconStyle m_style;
};

} // namespace

void loadIconFont() {
    if (!QFontDatabase::families().contains(kIconFamily)) {
        QFontDatabase::addApplicationFont(kIconFontFile);
    }
}

QIcon materialIcon(const QString& name, const QColor& color, IconStyle style) {
    return QIcon(new GlyphIconEngine(glyph(name), color, style));
}

QPixmap materialPixmap(const QString& name, int size, const QColor& color, IconStyle style) {
    // Without an application object the ratio falls back to 1.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // Screens draw the same few icons hundreds of times (one truck per vehicle card).
    const QString key = QStringLiteral("materialIcon/%1/%2/%3/%4@%5")
                            .arg(name)
                            .arg(size)
                            .arg(color.name(QColor::HexArgb))
                            .arg(int(style))
                            .arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = materialIcon(name, color, style).pixmap(QSize(size, size), ratio);
        // An insert can fail, and entries can be evicted later; the pixmap is returned either way,
        // and a later miss simply renders it again.
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap materialDiscPixmap(const QString& name, int discSize, int glyphSize, const QColor& color) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap disc(QSize(discSize, discSize) * ratio);
    disc.setDevicePixelRatio(ratio);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = color;
    // The disc is the icon colour at 14% opacity, while the glyph on it keeps its full colour.
    tint.setAlphaF(0.14f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawEllipse(QRectF(0, 0, discSize, discSize));
    // Integer halving centres the glyph: a 40 disc with a 24 glyph gives an offset of 8. With an
    // odd difference, the extra pixel falls to the right and bottom.
    const int offset = (discSize - glyphSize) / 2;
    painter.drawPixmap(QRect(offset, offset, glyphSize, glyphSize), materialPixmap(name, glyphSize, color));
    return disc;
}

} // namespace rolvane
