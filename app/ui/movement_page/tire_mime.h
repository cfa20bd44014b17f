#pragma once

// The payload of a dragged tire chip: which tire, its open installation (when it comes from a slot)
// and where the chip was grabbed, so that the list can tell where the dragged copy's top lies.

#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>

class QMimeData;

namespace rolvane {

struct TireDragData;

inline const QString kTireMimeType = QStringLiteral("application/x-rolvane-tire-chip");

struct TireDragPayload {
    std::int64_t tireId = 0;
    std::optional<std::int64_t> installationId;
    // The grab point inside the dragged copy.
    QPointF grabOffset;
};

QMimeData* createTireMimeData(const TireDragData& data, const QPointF& grabOffset);
// Nothing when the mime data is not a tire chip's.
std::optional<TireDragPayload> readTireMimeData(const QMimeData* mime);

} // namespace rolvane
