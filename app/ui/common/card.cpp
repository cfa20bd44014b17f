/*
 * Sets up a card frame: the style picks the "card" or "outlinedCard" role property, and the
 * frame's own column layout gets equal padding on every side and 8 px spacing.
 */
#include "ui/common/card.h"

#include "ui/theme.h"

#include <QVBoxLayout>

namespace rolvane {

Card::Card(QWidget* parent, CardStyle style) : QFrame(parent), m_body(new QVBoxLayout(this)) {
    setProperty("role", style == CardStyle::flat ? QStringLiteral("card") : QStringLiteral("outlinedCard"));
    m_body->setContentsMargins(theme::cardPadding, theme::cardPadding, theme::cardPadding,
                               theme::cardPadding);
    m_body->setSpacing(8);
}

} // namespace rolvane
