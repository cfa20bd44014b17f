#pragma once

// The storage strip: one 62 px line with a box icon, "保管庫", the stored tires' chips in a row that
// scrolls sideways (or a note that none is stored) and the hint that a drop here takes a tire off.
// It takes every dragged tire chip.

#include "ui/movement_page/chip_drop_target.h"

#include <QList>

#include <vector>

class QScrollArea;

namespace rolvane {

class TireChip;

class StorageArea : public ChipDropTarget {
    Q_OBJECT
public:
    static constexpr int stripHeight = 62;
    // The chips made at once, more than the strip shows; the rest follow a batch per turn of the
    // event loop, in order, since a large fleet stores hundreds of tires.
    static constexpr qsizetype kChipsAtOnce = 24;
    static constexpr qsizetype kChipsPerTurn = 48;

    StorageArea(MovementActions& actions, std::vector<ChipContent> content, QWidget* parent = nullptr);
    // The chips made so far, in the content's order.
    const QList<TireChip*>& chips() const { return m_chips; }
    bool isComplete() const { return m_chips.size() == qsizetype(m_content.size()); }
    const std::vector<ChipContent>& content() const { return m_content; }
    // Shows `content` keeping the chips of the tires that stay, in the content's order and Tab order.
    // False, changing nothing, when the strip has no chips or `content` none: a new strip is made.
    bool takeContent(const std::vector<ChipContent>& content);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dropped(const TireDragData& data) override;

private:
    QWidget* createChipRow();
    TireChip* createChip(const ChipContent& stored);
    void addChips(qsizetype count);
    // Puts `chip` at the end of the row, after `previous` (where there is one) in Tab order.
    void appendChip(TireChip* chip, QWidget* previous);

    std::vector<ChipContent> m_content;
    QWidget* m_row = nullptr;
    QList<TireChip*> m_chips;
};

} // namespace rolvane
