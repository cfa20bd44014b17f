/*
 * Builds the shell's widgets once and afterwards swaps only the screen inside them. The rail and
 * divider sit to the left of a column holding the app bar above the screen holder. applyLayout
 * shows either the rail or the bar for the current width. select and showNewScreen keep the
 * checked entry of both navigation lists and the one live Screen in step with m_selected.
 * Controller notifications only refresh the live screen, and the drawer is a child overlay that is
 * closed whenever the rail appears or an entry is chosen.
 */
#include "ui/shell/app_shell.h"

#include "ui/common/buttons.h"
#include "ui/common/enter_key.h"
#include "ui/common/text.h"
#include "ui/screen.h"
#include "ui/shell/destinations.h"
#include "ui/shell/navigation.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace rolvane {

// For example, width 759 gives drawer, 760 and 1049 give rail, and 1050 gives extendedRail.
ShellLayout AppShell::layoutFor(int width) {
    if (width < railMinimumWidth) {
        return ShellLayout::drawer;
    }
    return width < extendedRailMinimumWidth ? ShellLayout::rail : ShellLayout::extendedRail;
}

AppShell::AppShell(AppController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_rail(new NavigationRail(this)),
      m_divider(new QWidget(this)), m_appBar(new QWidget(this)),
      m_menuButton(
          createIconButton(QStringLiteral("menu"), QStringLiteral("メニュー"), m_appBar, theme::onSurface)),
      m_appBarTitle(createLabel({}, TextRole::title, m_appBar)), m_screenHolder(new QWidget(this)),
      m_drawer(new NavigationDrawer(this)) {
    setObjectName(QStringLiteral("appShell"));
    m_divider->setObjectName(QStringLiteral("railDivider"));
    m_divider->setProperty("role", QStringLiteral("divider"));
    m_divider->setAttribute(Qt::WA_StyledBackground);
    m_divider->setFixedWidth(1);
    m_appBar->setObjectName(QStringLiteral("appBar"));
    m_appBar->setAttribute(Qt::WA_StyledBackground);
    m_appBar->setFixedHeight(56);
    m_menuButton->setObjectName(QStringLiteral("menuButton"));
    auto* barLayout = new QHBoxLayout(m_appBar);
    barLayout->setContentsMargins(8, 0, 8, 0);
    barLayout->addWidget(m_menuButton);
    // The narrow layout shows no rail: the bar names the screen.
    m_appBarTitle->setObjectName(QStringLiteral("appBarTitle"));
    barLayout->addSpacing(4);
    barLayout->addWidget(m_appBarTitle, 1);
    m_screenHolder->setObjectName(QStringLiteral("screenHolder"));
    m_screenHolder->setAttribute(Qt::WA_StyledBackground);
    auto* holderLayout = new QVBoxLayout(m_screenHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(m_appBar);
    column->addWidget(m_screenHolder, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_rail);
    layout->addWidget(m_divider);
    layout->addLayout(column, 1);

    // Both lists get a checked entry before any choice is made. NavigationDrawer::open focuses the
    // list's checked entry.
    m_rail->list()->setSelected(m_selected);
    m_drawer->list()->setSelected(m_selected);
    connect(m_rail->list(), &NavigationList::chosen, this, &AppShell::select);
    connect(m_drawer->list(), &NavigationList::chosen, this, &AppShell::select);
    connect(m_menuButton, &QToolButton::clicked, this, &AppShell::openDrawer);
    applyEnterKeyRule(this);
    // m_screen is still null here until applyLayout below makes the first screen. The handle is
    // kept in m_listener.
    m_listener = m_controller.addListener([this] {
        if (m_screen) {
            m_screen->refresh();
        }
    });
    // m_laidOut is false at this point, so this call counts as a crossing and creates the first
    // screen.
    applyLayout(layoutFor(width()));
}

bool AppShell::isDrawerOpen() const {
    return m_drawer->isVisible();
}

void AppShell::select(int index) {
    // The drawer closes even when the selected entry is chosen again.
    m_drawer->close();
    if (index == m_selected) {
        return;
    }
    m_selected = index;
    m_rail->list()->setSelected(index);
    m_drawer->list()->setSelected(index);
    showNewScreen();
}

void AppShell::openDrawer() {
    if (m_layout == ShellLayout::drawer) {
        m_drawer->open();
    }
}

void AppShell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout(layoutFor(event->size().width()));
}

void AppShell::applyLayout(ShellLayout layout) {
    // Only the first layout, or a move between drawer and either rail, rebuilds the screen. For
    // example, 1100 to 900 px is extendedRail to rail and keeps the screen, while 900 to 700 px
    // crosses 760 and makes a new one.
    const bool wasWide = m_layout != ShellLayout::drawer;
    const bool wide = layout != ShellLayout::drawer;
    const bool crossed = !m_laidOut || wasWide != wide;
    m_layout = layout;
    m_laidOut = true;
    m_rail->setVisible(wide);
    m_divider->setVisible(wide);
    m_appBar->setVisible(!wide);
    m_rail->setExtended(layout == ShellLayout::extendedRail);
    // When the rail appears, an open drawer overlay is closed rather than left covering the
    // screen.
    if (wide) {
        m_drawer->close();
    }
    if (crossed) {
        showNewScreen();
    }
}

void AppShell::showNewScreen() {
    // The old screen is deleted before its replacement is made; on the first call m_screen is null
    // and delete does nothing.
    delete m_screen;
    // at() throws if m_selected lies outside 0 to 5.
    const Destination& destination = destinations().at(std::size_t(m_selected));
    m_appBarTitle->setText(destination.label);
    m_screen = destination.createScreen(m_controller);
    m_screen->setAccessibleName(destination.label);
    // The new screen is parented to the holder and placed in its layout, which makes the holder
    // its owner.
    m_screen->setParent(m_screenHolder);
    m_screenHolder->layout()->addWidget(m_screen);
    m_screen->show();
    // Keyboard focus starts in the screen, not on the first navigation control.
    m_screen->setFocus(Qt::OtherFocusReason);
}

} // namespace rolvane
