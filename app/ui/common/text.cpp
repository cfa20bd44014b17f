/*
 * Styles labels by writing a TextRole's name into their role property and repolishing them, so the
 * style rules can select on it. Only headline and title labels stay on one line. Strong labels
 * skip roles entirely and set a bold, scaled font directly.
 */
#include "ui/common/text.h"

#include <QStyle>

namespace rolvane {

namespace {

const char* roleName(TextRole role) {
    switch (role) {
    case TextRole::headline:
        return "headline";
    case TextRole::title:
        return "title";
    case TextRole::body:
        return "body";
    case TextRole::subtitle:
        return "subtitle";
    case TextRole::muted:
        return "muted";
    case TextRole::caption:
        return "caption";
    case TextRole::warning:
        return "warning";
    }
    // Reached only for a value outside the enum, which then styles as body.
    return "body";
}

} // namespace

void setTextRole(QLabel* label, TextRole role) {
    label->setProperty("role", QString::fromLatin1(roleName(role)));
    // Setting a role again also resets wrapping, so a label moved to title stops wrapping.
    label->setWordWrap(role != TextRole::headline && role != TextRole::title);
    // Repolishing makes the style re-read the changed property; without it, a label whose role
    // changes after it has been polished keeps its old look.
    label->style()->unpolish(label);
    label->style()->polish(label);
}

QLabel* createLabel(const QString& text, TextRole role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    setTextRole(label, role);
    return label;
}

QLabel* createStrongLabel(const QString& text, qreal scale, QWidget* parent) {
    // No text role: the stylesheet's role rules would replace the font set here.
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    // Example: a 10 pt body font with scale 1.5 becomes 15 pt.
    bold.setPointSizeF(bold.pointSizeF() * scale);
    label->setFont(bold);
    return label;
}

} // namespace rolvane
