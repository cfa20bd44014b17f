/*
 * Lays the check sheet out in millimetres on an A4 page inside 12 mm margins and converts to
 * device dots only when drawing, through PagePainter. paintCheckSheet sets up the device and hands
 * each page to paintPage, starting a new device page before every page but the first. A page with
 * an outline draws the vehicle diagram and, below it, a table with the vehicle columns. A page
 * without one draws the list table, whose rows share the height left between the header and the
 * footer. Every text is elided to fit its cell, and each row gets an empty ruled box for the depth
 * written by hand.
 */
#include "ui/inspection_round/check_sheet_painter.h"

#include "presentation/diagram_geometry.h"
#include "ui/common/formats.h"
#include "ui/theme.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <array>
#include <iterator>

namespace rolvane {

namespace {

// The page in millimetres: A4 inside its margins.
constexpr double kMargin = 12;
// The printable area is 186 by 273 mm.
constexpr double kWidth = 210 - 2 * kMargin;
constexpr double kHeight = 297 - 2 * kMargin;
constexpr double kHeaderHeight = 20;
constexpr double kFooterHeight = 8;
constexpr double kTableHeaderHeight = 9;
constexpr double kVehicleRowHeight = 12;
constexpr double kBoxInset = 1.6;
// The outline of a vehicle's page: the diagram's area scaled to this width, centred.
constexpr double kOutlineWidth = 116;
// The outline starts 4 mm below the header's closing rule.
constexpr double kOutlineTop = kHeaderHeight + 4;
constexpr double kOutlineGap = 8;
// PagePainter reads the device's logical DPI, so the millimetre layout is the same at this or any
// other resolution.
constexpr int kPdfResolution = 600;

// Column widths in millimetres, adding up to the page's width; the list puts the unit first.
constexpr std::array<double, 6> kVehicleColumns{22, 34, 46, 22, 30, 32};
// Both arrays sum to 186 mm: 22+34+46+22+30+32 and 22+18+30+42+20+28+26.
constexpr std::array<double, 7> kListColumns{22, 18, 30, 42, 20, 28, 26};
// Where the new depth is written, counted from the right: "今回（mm）" before "メモ".
constexpr std::size_t kBoxFromRight = 2;

const QColor kInk(0x21, 0x21, 0x21);
const QColor kLine(0x9E, 0x9E, 0x9E);
const QColor kShade(0xF2, 0xF2, 0xF2);

// Draws in millimetre coordinates on a painter that has already begun; it keeps a reference to
// that painter, so it must not outlive it.
class PagePainter {
public:
    PagePainter(QPainter& painter, const QPagedPaintDevice& device)
        : m_painter(painter), m_dotsPerMm(device.logicalDpiX() / 25.4) {}

    // For example, at 600 dpi mm(0, 0, 10, 10) is a square of about 236 dots.
    QRectF mm(double left, double top, double width, double height) const {
        return {left * m_dotsPerMm, top * m_dotsPerMm, width * m_dotsPerMm, height * m_dotsPerMm};
    }
    double dots(double millimetres) const { return millimetres * m_dotsPerMm; }

    // The font is built afresh on every call, so each text sets only its own size, weight and
    // colour.
    void text(const QRectF& area, const QString& text, double points, int flags, bool bold = false,
              const QColor& colour = kInk) {
        QFont font(QString::fromUtf8(theme::fontFamily));
        font.setPointSizeF(points);
        font.setBold(bold);
        // Shaping swaps the digits of a Latin run for glyphs that the PDF's text layer cannot map back
        // to characters, so searching and copying the file would lose them; Japanese needs no shaping.
        font.setStyleStrategy(QFont::PreferNoShaping);
        m_painter.setFont(font);
        m_painter.setPen(colour);
        m_painter.drawText(
            area, flags,
            QFontMetricsF(font, m_painter.device()).elidedText(text, Qt::ElideRight, area.width()));
    }
    void line(double x1, double y1, double x2, double y2, double widthMm, const QColor& colour) {
        // Pen widths are given in millimetres and converted, so rules keep their printed thickness
        // at any resolution.
        m_painter.setPen(QPen(colour, dots(widthMm)));
        m_painter.drawLine(QPointF(dots(x1), dots(y1)), QPointF(dots(x2), dots(y2)));
    }
    void box(const QRectF& area, double widthMm, const QColor& colour, const QBrush& fill = Qt::NoBrush,
             double radiusMm = 0) {
        m_painter.setPen(QPen(colour, dots(widthMm)));
        m_painter.setBrush(fill);
        // A radius of 0 draws a plain rectangle.
        m_painter.drawRoundedRect(area, dots(radiusMm), dots(radiusMm));
    }

    void paintPage(const CheckSheetPage& page, const CheckSheet& sheet);

private:
    void paintHeader(const CheckSheetPage& page);
    void paintFooter(const CheckSheetPage& page, const CheckSheet& sheet);
    // Returns where the outline ends.
    double paintOutline(const CheckSheetPage& page);
    template <std::size_t N>
    void paintTable(const CheckSheetPage& page, const std::array<double, N>& widths, double top,
                    double rowHeight, bool withUnit);

    QPainter& m_painter;
    double m_dotsPerMm;
};

void PagePainter::paintPage(const CheckSheetPage& page, const CheckSheet& sheet) {
    paintHeader(page);
    // The table starts 8 mm below where paintOutline reports that the outline ends.
    if (page.outline) {
        paintTable(page, kVehicleColumns, paintOutline(page) + kOutlineGap, kVehicleRowHeight, false);
    } else {
        const double top = kHeaderHeight + 4;
        // The list rows split the remaining height evenly: (273 − 8 − 4 − 24 − 9) = 228 mm,
        // divided by kListRowsPerPage.
        const double rowHeight =
            (kHeight - kFooterHeight - 4 - top - kTableHeaderHeight) / double(kListRowsPerPage);
        paintTable(page, kListColumns, top, rowHeight, true);
    }
    paintFooter(page, sheet);
}

void PagePainter::paintHeader(const CheckSheetPage& page) {
    text(mm(0, 0, kWidth * 0.6, 10), toQString(page.title), 16, Qt::AlignLeft | Qt::AlignVCenter, true);
    text(mm(0, 10, kWidth * 0.6, 7), toQString(page.subtitle), 10, Qt::AlignLeft | Qt::AlignVCenter, false,
         theme::onSurfaceVariant);
    // Filled in by hand.
    const double right = kWidth * 0.55;
    text(mm(right, 0, kWidth - right, 8), QString::fromUtf8(kInspectionDateLine), 10,
         Qt::AlignLeft | Qt::AlignBottom);
    line(right, 8.5, kWidth, 8.5, 0.2, kLine);
    text(mm(right, 9, kWidth - right, 8), QString::fromUtf8(kInspectorLine), 10,
         Qt::AlignLeft | Qt::AlignBottom);
    line(right, 17.5, kWidth, 17.5, 0.2, kLine);
    // A heavier rule closes the header at 20 mm.
    line(0, kHeaderHeight, kWidth, kHeaderHeight, 0.4, kInk);
}

void PagePainter::paintFooter(const CheckSheetPage& page, const CheckSheet& sheet) {
    // Both texts share one footer box, one aligned left and the other right.
    const QRectF foot = mm(0, kHeight - kFooterHeight, kWidth, kFooterHeight);
    text(foot, toQString(sheet.printDate), 8.5, Qt::AlignLeft | Qt::AlignBottom, false,
         theme::onSurfaceVariant);
    text(foot, toQString(page.pageNumber), 8.5, Qt::AlignRight | Qt::AlignBottom, false,
         theme::onSurfaceVariant);
}

double PagePainter::paintOutline(const CheckSheetPage& page) {
    const double areaWidth = diagram::kWideAreaWidth;
    // Diagram units are scaled so that the wide area spans 116 mm, and left centres it: (186 −
    // 116) / 2 = 35 mm.
    const double scale = kOutlineWidth / areaWidth;
    const double left = (kWidth - kOutlineWidth) / 2;
    const double top = kOutlineTop;
    // Maps a box in diagram units to page dots, offset by the outline's left and top.
    const auto area = [&](double x, double y, double w, double h) {
        return mm(left + x * scale, top + y * scale, w * scale, h * scale);
    };
    // Antialiasing is never switched off again, so it also applies to the table drawn after the
    // outline.
    m_painter.setRenderHint(QPainter::Antialiasing);
    // The axles under the body, then the body with its cab.
    const double slot = diagram::slotWidth(areaWidth);
    // One bar per axle, 8 units high and centred on the slot of the axle's first position, running
    // from half a slot in on each side.
    for (const TirePosition axle : {TirePosition::frontLeft, TirePosition::rearLeftOuter}) {
        const diagram::Box wheel = diagram::slotBox(axle, areaWidth);
        box(area(slot / 2, wheel.top + wheel.height / 2 - 4, areaWidth - slot, 8), 0.2, kLine, kShade, 1);
    }
    // The body runs from 18 units down and leaves 96 units of the area's height uncovered; the cab
    // is its first 70 units, drawn over it with a shaded fill.
    const double bodyHeight = diagram::kAreaHeight - 96;
    box(area(slot + 10, 18, areaWidth - 2 * slot - 20, bodyHeight), 0.35, kInk, Qt::white, 3);
    box(area(slot + 10, 18, areaWidth - 2 * slot - 20, 70), 0.35, kInk, kShade, 3);
    text(area(slot + 10, 18, areaWidth - 2 * slot - 20, 70), QStringLiteral("前"), 10, Qt::AlignCenter, true,
         theme::onSurfaceVariant);
    // Each position of the page's rows in its slot: the label over the tire number.
    for (const CheckSheetRow& row : page.rows) {
        const diagram::Box slotBox = diagram::slotBox(row.position, areaWidth);
        const QRectF cell = area(slotBox.left, slotBox.top, slotBox.width, slotBox.height);
        box(cell, 0.35, kInk, Qt::white, 1.2);
        // Inset by 1 mm sideways and 0.8 mm vertically; the label takes the upper half and the
        // tire number the lower.
        const QRectF inner = cell.adjusted(dots(1), dots(0.8), -dots(1), -dots(0.8));
        text(QRectF(inner.left(), inner.top(), inner.width(), inner.height() / 2),
             toQString(row.positionLabel), 7.5, Qt::AlignCenter, false, theme::onSurfaceVariant);
        text(QRectF(inner.left(), inner.center().y(), inner.width(), inner.height() / 2),
             toQString(row.tireNumber), 8.5, Qt::AlignCenter, true);
    }
    // Returns the bottom of the whole scaled area in millimetres, not that of the lowest slot
    // drawn.
    return top + diagram::kAreaHeight * scale;
}

template <std::size_t N>
void PagePainter::paintTable(const CheckSheetPage& page, const std::array<double, N>& widths, double top,
                             double rowHeight, bool withUnit) {
    // The unit heading comes first only for the list, matching that table's extra leading column.
    std::vector<QString> headings;
    if (withUnit) {
        headings.push_back(QString::fromUtf8(kCheckSheetUnitColumn));
    }
    for (const char* column : kCheckSheetColumns) {
        headings.push_back(QString::fromUtf8(column));
    }
    // Writes the first N texts left to right, each inset 1.5 mm on both sides of its column; at()
    // requires texts to hold at least N entries.
    const auto cells = [&](double y, double height, const std::vector<QString>& texts, double points,
                           bool bold) {
        double x = 0;
        for (std::size_t column = 0; column < N; ++column) {
            const double width = widths[column];
            text(mm(x + 1.5, y, width - 3, height), texts.at(column), points,
                 Qt::AlignLeft | Qt::AlignVCenter, bold);
            x += width;
        }
    };
    box(mm(0, top, kWidth, kTableHeaderHeight), 0.2, kLine, kShade);
    cells(top, kTableHeaderHeight, headings, 9, true);
    double y = top + kTableHeaderHeight;
    const std::string* previousUnit = nullptr;
    for (const CheckSheetRow& row : page.rows) {
        // A row starts a new vehicle when it is the page's first or its unit name differs from the
        // row just before it.
        const bool newVehicle = !previousUnit || *previousUnit != row.unitName;
        std::vector<QString> texts;
        if (withUnit) {
            // The unit name is printed only on a vehicle's first row.
            texts.push_back(newVehicle ? toQString(row.unitName) : QString());
        }
        texts.insert(texts.end(),
                     {toQString(row.positionLabel), toQString(row.tireNumber), toQString(row.previous),
                      toQString(row.replacementDepth), QString(), QString()});
        cells(y, rowHeight, texts, 9.5, false);
        // The box the new depth is written in.
        const double boxLeft = kWidth - widths[N - 1] - widths[N - kBoxFromRight];
        box(mm(boxLeft + kBoxInset, y + kBoxInset, widths[N - kBoxFromRight] - 2 * kBoxInset,
               rowHeight - 2 * kBoxInset),
            0.35, kInk);
        // A thicker rule where the list turns to the next vehicle.
        if (withUnit && newVehicle && previousUnit) {
            line(0, y, kWidth, y, 0.45, kInk);
        }
        y += rowHeight;
        line(0, y, kWidth, y, 0.15, kLine);
        // Points into page.rows, which outlives the loop, so the pointer stays valid for the next
        // row.
        previousUnit = &row.unitName;
    }
}

} // namespace

bool paintCheckSheet(QPagedPaintDevice& device, const CheckSheet& sheet) {
    // The page setup comes before begin(), so the painter starts on the A4 layout.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    PagePainter pages(painter, device);
    for (auto page = sheet.pages.begin(); page != sheet.pages.end(); ++page) {
        // newPage() is called only between pages, because the device already provides the first
        // page when painting begins.
        if (page != sheet.pages.begin()) {
            device.newPage();
        }
        pages.paintPage(*page, sheet);
    }
    // Returns the result of painter.end(), so a failure while finishing also gives false.
    return painter.end();
}

bool writeCheckSheetPdf(const QString& path, const CheckSheet& sheet) {
    QPdfWriter pdf(path);
    // Set before painting, because PagePainter reads the device's DPI when it is constructed.
    pdf.setResolution(kPdfResolution);
    pdf.setCreator(QStringLiteral("Rolvane"));
    pdf.setTitle(QStringLiteral("タイヤ点検表"));
    return paintCheckSheet(pdf, sheet);
}

} // namespace rolvane
