#pragma once

// A flat white rounded card without outer margin; put its content into body().
//
//   auto* card = new Card;
//   card->body()->addWidget(createLabel("はじめに", TextRole::title));
//   auto* marked = new Card(nullptr, CardStyle::outlined);   // a thin outline instead of none

#include <QFrame>

class QVBoxLayout;

namespace rolvane {

enum class CardStyle { flat, outlined };

class Card : public QFrame {
    Q_OBJECT
public:
    explicit Card(QWidget* parent = nullptr, CardStyle style = CardStyle::flat);
    // Padded column for the card's content.
    QVBoxLayout* body() const { return m_body; }

private:
    QVBoxLayout* m_body;
};

} // namespace rolvane
