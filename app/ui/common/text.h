#pragma once

// Labels in the program's type scale.
//
//   layout->addWidget(createLabel("はじめに", TextRole::title));
//   layout->addWidget(createLabel(note, TextRole::muted));   // word-wrapped
//
// headline: screen titles and big figures; title: card headings; subtitle/muted: secondary text;
// body: ordinary text; caption: small labels; warning: bold dark red.

#include <QLabel>
#include <QString>

namespace rolvane {

enum class TextRole { headline, title, body, subtitle, muted, caption, warning };

// Texts other than headline and title wrap at word (or, for Japanese, character) boundaries.
QLabel* createLabel(const QString& text, TextRole role, QWidget* parent = nullptr);
void setTextRole(QLabel* label, TextRole role);

// A bold plain-text label, `scale` times the body size, wrapping at word boundaries.
QLabel* createStrongLabel(const QString& text, qreal scale = 1.0, QWidget* parent = nullptr);

} // namespace rolvane
