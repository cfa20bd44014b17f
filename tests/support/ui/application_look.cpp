#include "support/ui/application_look.h"

#include "ui/theme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace rolvane::testing {

ApplicationLookGuard::ApplicationLookGuard()
    : m_styleName(QApplication::style()->name()), m_palette(QApplication::palette()),
      m_font(QApplication::font()), m_styleSheet(qApp->styleSheet()) {}

ApplicationLookGuard::~ApplicationLookGuard() {
    // The stylesheet first: while one is set, the application's style is a wrapper around the real one.
    qApp->setStyleSheet(m_styleSheet);
    if (QStyle* style = QStyleFactory::create(m_styleName)) {
        QApplication::setStyle(style);
    }
    QApplication::setPalette(m_palette);
    QApplication::setFont(m_font);
}

ScopedTheme::ScopedTheme() {
    theme::applyTheme(*qApp);
}

} // namespace rolvane::testing
