/*
 * Paints the navigation entries itself and groups them for the rail and the drawer. A
 * NavigationList makes one checkable NavigationEntry per destination inside an exclusive
 * QButtonGroup, where each entry's id is its destination index, and re-emits clicks as
 * chosen(index). The rail and the drawer each own one list. The rail switches its entries between
 * the compact and extended shapes and fixes its own width to match. The drawer is a scrim covering
 * its parent with a panel of entries on the left: it follows the parent's size through an event
 * filter, keeps its list disabled while hidden, and gives focus back when it closes.
 */
#include "ui/shell/navigation.h"

#include "ui/common/icons.h"
#include "ui/shell/destinations.h"
#include "ui/shell/navigation_accessibility.h"
#include "ui/theme.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace rolvane {

namespace {

constexpr int kIconSize = 24;
constexpr int kDrawerWidth = 300;

} // namespace

NavigationEntry::NavigationEntry(int index, Shape shape, QWidget* parent)
    : QAbstractButton(parent), m_index(index), m_shape(shape) {
    // at() throws for an index outside the table.
    const Destination& destination = destinations().at(std::size_t(index));
    setText(destination.label);
    setAccessibleName(destination.label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // Focus comes only from Tab, so clicking an entry leaves keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setShape(shape);
}

void NavigationEntry::setShape(Shape shape) {
    m_shape = shape;
    // Without a label the entry names itself in a tooltip.
    setToolTip(shape == Shape::compact ? text() : QString());
    // sizeHint depends on the shape, so layouts must ask for it again.
    updateGeometry();
    update();
}

QSize NavigationEntry::sizeHint() const {
    switch (m_shape) {
    case Shape::compact:
        return {NavigationRail::compactWidth, 56};
    case Shape::extended:
        return {NavigationRail::extendedWidth, 52};
    case Shape::drawer:
        return {kDrawerWidth, 56};
    }
    return {};
}

void NavigationEntry::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = isChecked();
    const Destination& destination = destinations().at(std::size_t(m_index));

    // The indicator: a pill around the icon (compact) or around icon and label.
    const QRectF pill = m_shape == Shape::compact
                            ? QRectF((width() - 56) / 2.0, (height() - 32) / 2.0, 56, 32)
                            : QRectF(12, 2, width() - 24, height() - 4);
    // Selected wins over hover or focus; an entry that is none of these gets no pill at all. In
    // compact shape the pill is 56 by 32 and centred, so an entry 80 wide and 56 high gets one at
    // (12, 12).
    QColor fill = Qt::transparent;
    if (selected) {
        fill = theme::secondaryContainer;
    } else if (m_hovered || hasFocus()) {
        fill = theme::surfaceContainer;
    }
    if (fill != Qt::transparent) {
        QPainterPath path;
        // A radius of half the height gives the pill fully round ends.
        path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        painter.fillPath(path, fill);
    }

    const QColor foreground = selected ? theme::onSecondaryContainer : theme::onSurfaceVariant;
    // Unselected rail entries show the outlined form; the drawer shows filled icons throughout.
    const IconStyle style = selected || m_shape == Shape::drawer ? IconStyle::filled : IconStyle::outlined;
    const QIcon icon = materialIcon(QString::fromLatin1(destination.iconName), foreground, style);
    // The icon is centred in compact shape; otherwise it sits 16 px inside the pill's left edge,
    // which is 28 px from the entry's edge.
    const int iconX = m_shape == Shape::compact ? (width() - kIconSize) / 2 : int(pill.left()) + 16;
    const QRect iconRect(iconX, (height() - kIconSize) / 2, kIconSize, kIconSize);
    icon.paint(&painter, iconRect);

    if (m_shape != Shape::compact) {
        QFont font = this->font();
        font.setPointSizeF(10.5);
        font.setWeight(selected ? QFont::DemiBold : QFont::Medium);
        painter.setFont(font);
        painter.setPen(selected ? theme::onSecondaryContainer : theme::onSurfaceVariant);
        // The label starts 14 px right of the icon and stops 16 px before the entry's right edge,
        // vertically centred.
        const QRect textRect(iconRect.right() + 14, 0, width() - iconRect.right() - 14 - 16, height());
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}

void NavigationEntry::enterEvent(QEnterEvent* event) {
    // The hover flag only changes the fill, so a repaint is enough.
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NavigationEntry::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

NavigationList::NavigationList(NavigationEntry::Shape shape, const QString& objectNamePrefix, QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this)) {
    installNavigationAccessibility();
    setAccessibleName(QStringLiteral("画面の切り替え"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (int index = 0; index < int(destinations().size()); ++index) {
        auto* entry = new NavigationEntry(index, shape, this);
        // For example, prefix "railEntry-" and key "home" give "railEntry-home".
        entry->setObjectName(objectNamePrefix +
                             QString::fromLatin1(destinations().at(std::size_t(index)).key));
        // The id equals the destination index, so idClicked, re-emitted as chosen, carries that
        // index.
        m_group->addButton(entry, index);
        m_entries.append(entry);
        layout->addWidget(entry);
    }
    // Clicking the selected entry is a choice too (the drawer closes on it).
    connect(m_group, &QButtonGroup::idClicked, this, &NavigationList::chosen);
}

void NavigationList::setSelected(int index) {
    // In the exclusive group, checking one entry unchecks the one checked before.
    m_entries.at(index)->setChecked(true);
}

NavigationEntry* NavigationList::selectedEntry() const {
    // This is null while no entry is checked.
    return static_cast<NavigationEntry*>(m_group->checkedButton());
}

void NavigationList::setShape(NavigationEntry::Shape shape) {
    for (NavigationEntry* entry : m_entries) {
        entry->setShape(shape);
    }
}

NavigationRail::NavigationRail(QWidget* parent)
    : QWidget(parent),
      m_list(new NavigationList(NavigationEntry::Shape::compact, QStringLiteral("railEntry-"))) {
    setObjectName(QStringLiteral("navigationRail"));
    setAttribute(Qt::WA_StyledBackground);
    auto* header = new QLabel(this);
    header->setObjectName(QStringLiteral("railHeader"));
    header->setPixmap(materialPixmap(QStringLiteral("tire_repair"), 40, theme::primary));
    header->setAlignment(Qt::AlignCenter);
    header->setAccessibleName(QString::fromUtf8(theme::applicationTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 20, 0, 16);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addSpacing(28);
    layout->addWidget(m_list);
    layout->addStretch();
    // Starts compact, which sets both the entry shape and the fixed width.
    setExtended(false);
}

void NavigationRail::setExtended(bool extended) {
    m_extended = extended;
    m_list->setShape(extended ? NavigationEntry::Shape::extended : NavigationEntry::Shape::compact);
    setFixedWidth(extended ? extendedWidth : compactWidth);
}

NavigationDrawer::NavigationDrawer(QWidget* parent)
    : QWidget(parent), m_panel(new QWidget(this)),
      m_list(new NavigationList(NavigationEntry::Shape::drawer, QStringLiteral("drawerEntry-"))) {
    setObjectName(QStringLiteral("navigationDrawerScrim"));
    setAccessibleName(QStringLiteral("メニュー"));
    m_panel->setObjectName(QStringLiteral("navigationDrawer"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setAccessibleName(QStringLiteral("タイヤ管理"));
    auto* header = new QLabel(QStringLiteral("タイヤ管理"), m_panel);
    header->setObjectName(QStringLiteral("drawerHeader"));
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 24, 0, 16);
    layout->setSpacing(0);
    header->setContentsMargins(28, 0, 16, 0);
    layout->addWidget(header);
    layout->addSpacing(16);
    layout->addWidget(m_list);
    layout->addStretch();
    setFocusPolicy(Qt::StrongFocus);
    // The parent is dereferenced here and must not be null. The filter lets the drawer follow the
    // parent's resizes.
    parent->installEventFilter(this);
    hide();
    // While hidden, the entries are disabled so they cannot take focus.
    m_list->setEnabled(false);
}

void NavigationDrawer::open() {
    // Remembers where focus was, so that close() can return it there.
    m_returnFocus = QApplication::focusWidget();
    place();
    m_list->setEnabled(true);
    show();
    raise();
    // Needs a checked entry; AppShell checks one in its constructor.
    m_list->selectedEntry()->setFocus(Qt::PopupFocusReason);
}

void NavigationDrawer::close() {
    if (!isVisible()) {
        return;
    }
    // Checked before hide(), because hiding moves focus away from the drawer.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    // Down on an entry chooses the next one, which Qt focuses after the choice has closed the
    // drawer: hidden entries must not take the focus from the screen.
    m_list->setEnabled(false);
    // Focus is handed back only when it was inside the drawer and a widget was recorded when the
    // drawer opened.
    if (hadFocus && m_returnFocus) {
        m_returnFocus->setFocus(Qt::PopupFocusReason);
    }
}

// Tab and Backtab go round the entries while the drawer covers the screen.
bool NavigationDrawer::focusNextPrevChild(bool next) {
    // Example with 6 entries: Tab from entry 5 goes to (5 + 1 + 6) % 6 = 0, and Backtab from 0
    // goes to 5. With no entry focused, Tab goes to 0 and Backtab to 5. Returning true keeps Qt
    // from moving focus past the drawer.
    const int count = int(destinations().size());
    int index = count - 1;
    while (index >= 0 && !m_list->entry(index)->hasFocus()) {
        --index;
    }
    const int step = next ? 1 : -1;
    const int target = index < 0 ? (next ? 0 : count - 1) : (index + step + count) % count;
    m_list->entry(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void NavigationDrawer::place() {
    setGeometry(parentWidget()->rect());
    // The panel is at most 300 px wide and always leaves 56 px of scrim. For example, a 320 px
    // parent gives a 264 px panel.
    m_panel->setGeometry(0, 0, std::min(kDrawerWidth, width() - 56), height());
}

void NavigationDrawer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), theme::scrim);
}

void NavigationDrawer::mousePressEvent(QMouseEvent*) {
    // A mouse press that reaches the scrim widget closes the drawer.
    close();
}

void NavigationDrawer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool NavigationDrawer::eventFilter(QObject* watched, QEvent* event) {
    // Only the parent's resizes while the drawer is visible re-place it; open() places it anyway.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        place();
    }
    // The base result is returned, so the parent still receives its resize.
    return QWidget::eventFilter(watched, event);
}

} // namespace rolvane
