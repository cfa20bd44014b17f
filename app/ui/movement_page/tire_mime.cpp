/*
 * Packs a tire drag into compact JSON under the chip mime type and reads it back: the tire id, the
 * grab point and, for a chip from a slot, the installation id.
 */
#include "ui/movement_page/tire_mime.h"

#include "presentation/movement_board.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace rolvane {

QMimeData* createTireMimeData(const TireDragData& data, const QPointF& grabOffset) {
    QJsonObject payload{
        {"tire", qint64(data.tire.id.value_or(0))}, {"grabX", grabOffset.x()}, {"grabY", grabOffset.y()}};
    if (data.installation) {
        payload.insert("installation", qint64(data.installation->id));
    }
    auto* mime = new QMimeData;
    mime->setData(kTireMimeType, QJsonDocument(payload).toJson(QJsonDocument::Compact));
    return mime;
}

std::optional<TireDragPayload> readTireMimeData(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(kTireMimeType)) {
        return std::nullopt;
    }
    const QJsonObject payload = QJsonDocument::fromJson(mime->data(kTireMimeType)).object();
    // Data without a numeric tire entry is refused; a missing grab point reads as 0, 0, and
    // installationId stays empty unless its key is present.
    if (!payload.value("tire").isDouble()) {
        return std::nullopt;
    }
    TireDragPayload result;
    result.tireId = payload.value("tire").toInteger();
    if (payload.contains("installation")) {
        result.installationId = payload.value("installation").toInteger();
    }
    result.grabOffset = QPointF(payload.value("grabX").toDouble(), payload.value("grabY").toDouble());
    return result;
}

} // namespace rolvane
