/*
 * The storage strip: a fixed-height row with an icon, a title, a horizontally scrolling row of
 * tire chips and a hint. The whole strip is a drop target that passes drops to dropOnStorage.
 * Chips are added in content order, kChipsAtOnce first and then kChipsPerTurn per zero-delay timer
 * turn, each linked after the previous one in the Tab order. takeContent rearranges a complete row
 * in place, reusing chips whose data is unchanged.
 */
#include "ui/movement_page/storage_area.h"

#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/retire.h"
#include "ui/common/text.h"
#include "ui/movement_page/drop_highlight.h"
#include "ui/movement_page/tire_chip.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <unordered_map>

namespace rolvane {

StorageArea::StorageArea(MovementActions& actions, std::vector<ChipContent> content, QWidget* parent)
    : ChipDropTarget(actions, parent), m_content(std::move(content)) {
    setObjectName(QStringLiteral("storageArea"));
    setAccessibleName(QStringLiteral("保管庫"));
    setFixedHeight(stripHeight);

    auto* icon = new QLabel(this);
    icon->setPixmap(materialPixmap(QStringLiteral("inventory_2"), 24, theme::primary));
    auto* title = createStrongLabel(QStringLiteral("保管庫"), 1.0, this);
    title->setObjectName(QStringLiteral("storageTitle"));
    title->setWordWrap(false);
    auto* hint = createLabel(QStringLiteral("ここへドロップで取り外し"), TextRole::caption, this);
    hint->setObjectName(QStringLiteral("storageDropHint"));
    hint->setWordWrap(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(10);
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addSpacing(6);
    layout->addWidget(createChipRow(), 1);
    layout->addSpacing(6);
    layout->addWidget(hint);
}

QWidget* StorageArea::createChipRow() {
    // With no content there is only a label and m_row stays null. takeContent then declines, as
    // m_chips is empty, and the page builds a new strip.
    if (m_content.empty()) {
        auto* none = createLabel(QStringLiteral("保管中のタイヤはありません。"), TextRole::muted, this);
        none->setObjectName(QStringLiteral("storageEmpty"));
        none->setWordWrap(false);
        return none;
    }
    m_row = new QWidget;
    m_row->setObjectName(QStringLiteral("storageChips"));
    auto* chips = new QHBoxLayout(m_row);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(8);
    // The stretch comes first, and appendChip always inserts before the last item, so the stretch
    // stays at the right end.
    chips->addStretch();
    addChips(kChipsAtOnce);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("storageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setAlignment(Qt::AlignVCenter);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(m_row);
    // 4 px shorter than the strip itself.
    scroll->setFixedHeight(stripHeight - 4);
    return scroll;
}

void StorageArea::addChips(qsizetype count) {
    // Bounded by the content: with 0 chips so far and `count` larger than the content, every chip
    // is made in this call.
    const qsizetype end = std::min(m_chips.size() + count, qsizetype(m_content.size()));
    while (m_chips.size() < end) {
        TireChip* chip = createChip(m_content[std::size_t(m_chips.size())]);
        // The first chip has no predecessor, so its Tab position is left as Qt gives it.
        appendChip(chip, m_chips.isEmpty() ? nullptr : m_chips.last());
        m_chips.append(chip);
    }
    if (!isComplete()) {
        // Schedules another batch on a zero-delay timer, repeating until isComplete() reports
        // true.
        QTimer::singleShot(0, this, [this] { addChips(kChipsPerTurn); });
    }
}

void StorageArea::appendChip(TireChip* chip, QWidget* previous) {
    auto* row = static_cast<QHBoxLayout*>(m_row->layout());
    // Before the closing stretch.
    row->insertWidget(row->count() - 1, chip);
    if (previous) {
        QWidget::setTabOrder(previous, chip);
    }
    // Shown explicitly, since the row may already be visible when later batches arrive.
    chip->show();
}

TireChip* StorageArea::createChip(const ChipContent& stored) {
    TireChip* chip = actions().createChip(stored, m_row);
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return chip;
}

bool StorageArea::takeContent(const std::vector<ChipContent>& content) {
    // Declines when there is no chip row to rework, when the new content is empty (the empty label
    // is needed), or while batches are still being added.
    if (m_chips.isEmpty() || content.empty() || !isComplete()) {
        return false;
    }
    // Where the chips sit in the Tab order: after the widget before the first one.
    QWidget* beforeChips = m_chips.front()->previousInFocusChain();
    std::unordered_map<std::int64_t, TireChip*> shown;
    for (TireChip* chip : m_chips) {
        // Chips are keyed by tire id; a tire without one uses -1.
        shown.emplace(chip->data().tire.id.value_or(-1), chip);
    }
    QList<TireChip*> chips;
    for (const ChipContent& stored : content) {
        const auto kept = shown.find(stored.data.tire.id.value_or(-1));
        // A chip is reused only when its data is equal; it then gets the new texts.
        if (kept != shown.end() && kept->second->data() == stored.data) {
            kept->second->setTexts(stored);
            chips.append(kept->second);
            // Erasing makes a later entry with the same id get a new chip, and leaves in `shown`
            // only the chips to retire.
            shown.erase(kept);
        } else {
            chips.append(createChip(stored));
        }
    }
    for (const auto& [id, chip] : shown) {
        retire(chip);
    }
    QLayout* row = m_row->layout();
    // Deleting the layout items leaves the chip widgets alive. The stretch is added back and the
    // chips are inserted again in the new order.
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item;
    }
    static_cast<QHBoxLayout*>(row)->addStretch();
    // The Tab chain restarts from the widget that preceded the old first chip.
    QWidget* previous = beforeChips;
    for (TireChip* chip : chips) {
        appendChip(chip, previous);
        previous = chip;
    }
    m_chips = chips;
    m_content = content;
    return true;
}

void StorageArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Same highlight drawing as the slots, with a 12 px radius.
    highlight()->paint(painter, rect(), 12, theme::surface, theme::outlineVariant);
}

void StorageArea::dropped(const TireDragData& data) {
    actions().dropOnStorage(data);
}

} // namespace rolvane
