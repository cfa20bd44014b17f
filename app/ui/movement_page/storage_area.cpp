#include "ui/movement_page/storage_area.h"

#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/text.h"
#include "ui/movement_page/drop_highlight.h"
#include "ui/movement_page/movement_fields.h"
#include "ui/movement_page/tire_chip.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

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
    if (m_content.empty()) {
        auto* none = createLabel(QStringLiteral("保管中のタイヤはありません。"), TextRole::muted, this);
        none->setObjectName(QStringLiteral("storageEmpty"));
        none->setWordWrap(false);
        return none;
    }
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("storageChips"));
    auto* chips = new QHBoxLayout(row);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(8);
    for (const ChipContent& stored : m_content) {
        TireChip* chip = actions().createChip(stored, row);
        chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        chips->addWidget(chip);
        m_chips.append(chip);
    }
    chips->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("storageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setAlignment(Qt::AlignVCenter);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(row);
    scroll->setFixedHeight(stripHeight - 4);
    return scroll;
}

void StorageArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    highlight()->paint(painter, rect(), 12, theme::surface, theme::outlineVariant);
}

void StorageArea::dropped(const TireDragData& data) {
    actions().dropOnStorage(data);
}

} // namespace rolvane
