#pragma once

#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace rolvane {

class Card;

// A thin horizontal rule between a card's heading and its rows.
QFrame* createDivider(QWidget* parent = nullptr);

// A card of the plan screen: the title, the explanation, a divider, then `rows` while it has any,
// else `empty` (the caller shows one of the two).
Card* createSectionCard(const QString& objectName, const QString& title, const QString& explanation,
                        QWidget* rows, QLabel* empty);

} // namespace rolvane
