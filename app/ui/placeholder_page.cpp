/*
 * Builds a screen that shows only a header with the given title and an empty-state notice inside a
 * scroll page.
 */
#include "ui/placeholder_page.h"

#include "ui/common/empty_state.h"
#include "ui/common/page_header.h"
#include "ui/common/scroll_page.h"

#include <QVBoxLayout>

namespace rolvane {

PlaceholderPage::PlaceholderPage(AppController& controller, const QString& title) : Screen(controller) {
    setObjectName(QStringLiteral("placeholderPage"));
    auto* page = new ScrollPage(this);
    page->column()->addWidget(new PageHeader(title, QStringLiteral("この画面は準備中です。")));
    page->column()->addWidget(new EmptyState(QStringLiteral("construction"), QStringLiteral("準備中")), 1);
    auto* layout = new QVBoxLayout(this);
    // Zero margins so the scroll page fills the whole screen.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
}

} // namespace rolvane
