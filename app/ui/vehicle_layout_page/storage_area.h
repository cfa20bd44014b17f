#pragma once

// The storage strip: one 62 px line with a box icon, "保管庫", the stored tires' chips in a row that
// scrolls sideways (or a note that none is stored) and the hint that a drop here takes a tire off.
// It takes every dragged tire chip.

#include "ui/vehicle_layout_page/chip_drop_target.h"

#include <QList>

class QScrollArea;

namespace rolvane {

class TireChip;

class StorageArea : public ChipDropTarget {
    Q_OBJECT
public:
    static constexpr int stripHeight = 62;

    explicit StorageArea(const LayoutContext& context, QWidget* parent = nullptr);
    const QList<TireChip*>& chips() const { return m_chips; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void dropped(const TireDragData& data) override;

private:
    QWidget* createChipRow();

    QList<TireChip*> m_chips;
};

} // namespace rolvane
