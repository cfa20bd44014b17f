#include "ui/common/scroll_page.h"

#include "ui/theme.h"

#include <QVBoxLayout>

namespace rolvane {

ScrollPage::ScrollPage(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("scrollPage"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a Tab stop of its own: Tab walks the controls, and the page scrolls to the focused one.
    setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("pageContent"));
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(theme::pageMargin, theme::pageMargin, theme::pageMargin, theme::pageMargin);
    m_column->setSpacing(theme::sectionSpacing);
    setWidget(content);
}

} // namespace rolvane
