/*
 * Builds the heading row of a settings card: a 24-pixel icon tinted with the primary colour, and
 * beside it a column holding the title over the given second line.
 */
#include "ui/settings_page/card_heading.h"

#include "ui/common/icons.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rolvane {

QHBoxLayout* createCardHeading(QWidget* card, const QString& iconName, const QString& title,
                               QLabel* secondLine) {
    auto* icon = new QLabel(card);
    icon->setPixmap(materialPixmap(iconName, 24, theme::primary));
    auto* titleLabel = createLabel(title, TextRole::title, card);
    titleLabel->setProperty("role", QStringLiteral("sectionTitle"));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(titleLabel);
    texts->addWidget(secondLine);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(icon, 0, Qt::AlignTop);
    // Stretch factor 1 gives the text column all the spare width. Controls the caller appends
    // later keep their own size and end up at the row's right end.
    row->addLayout(texts, 1);
    return row;
}

} // namespace rolvane
