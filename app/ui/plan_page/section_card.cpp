/*
 * Builds the parts of a plan-screen card: a one-pixel divider styled by its object name, and a
 * card that stacks a title, an explanation, the divider, the rows and the empty label with fixed
 * spacing. Both rows and empty are reparented to the card and added, and which one is visible is
 * left to the caller.
 */
#include "ui/plan_page/section_card.h"

#include "ui/common/card.h"
#include "ui/common/text.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace rolvane {

QFrame* createDivider(QWidget* parent) {
    auto* divider = new QFrame(parent);
    divider->setObjectName(QStringLiteral("sectionDivider"));
    // A fixed one-pixel height keeps the layout from stretching the rule.
    divider->setFixedHeight(1);
    return divider;
}

Card* createSectionCard(const QString& objectName, const QString& title, const QString& explanation,
                        QWidget* rows, QLabel* empty) {
    auto* card = new Card;
    card->setObjectName(objectName);
    card->body()->setSpacing(6);
    card->body()->addWidget(createLabel(title, TextRole::title, card));
    card->body()->addWidget(createLabel(explanation, TextRole::muted, card));
    card->body()->addSpacing(4);
    card->body()->addWidget(createDivider(card));
    card->body()->addSpacing(2);
    rows->setParent(card);
    card->body()->addWidget(rows);
    empty->setParent(card);
    empty->setContentsMargins(0, 8, 0, 4);
    card->body()->addWidget(empty);
    return card;
}

} // namespace rolvane
