/*
 * FormField stacks a caption over an editor it takes into its own widget tree. It makes the
 * caption the editor's buddy and accessible name, and watches the editor's focus to restyle the
 * caption. TextField and ComboField create their editor, hand it to FormField and read it back
 * through editor() with a static_cast, which holds because each casts to the type it passed in.
 * decorateField gives a line edit its placeholder and accessible name and lifts the length limit.
 * Helper lines and suffixes are added only when asked for.
 */
#include "ui/common/fields.h"

#include "ui/common/icons.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include <limits>

namespace rolvane {

namespace {

// Property changes do not reapply style sheet rules until the widget is unpolished and polished
// again.
void repolish(QWidget* widget) {
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

void decorateField(QLineEdit* edit, const QString& label, const QString& hint) {
    // A line edit cuts a longer text at 32,767 characters without a word; the store refuses an
    // over-long text with a message instead.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setAccessibleName(label);
    edit->setPlaceholderText(hint);
    edit->setClearButtonEnabled(false);
}

FormField::FormField(const QString& label, QWidget* editor, QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(label, this)), m_editor(editor) {
    m_caption->setProperty("role", QStringLiteral("fieldLabel"));
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setBuddy(editor);
    m_caption->setWordWrap(true);
    // Reparents the editor so the field owns it even before the layout adds it.
    editor->setParent(this);
    editor->setAccessibleName(label);
    // Needed so eventFilter below sees the editor's focus events.
    editor->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_caption);
    layout->addWidget(editor);
}

void FormField::setHelperText(const QString& text) {
    // Created on the first call and appended under the editor; later calls only change the text,
    // so there is never a second helper line.
    if (!m_helper) {
        m_helper = createLabel(text, TextRole::caption, this);
        layout()->addWidget(m_helper);
    }
    m_helper->setText(text);
}

bool FormField::eventFilter(QObject* watched, QEvent* event) {
    // The caption takes the focus colour with its field, as a floating label would.
    if (watched == m_editor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The "focused" property is true on FocusIn and false on FocusOut, and the style sheet
        // picks it up after the repolish.
        m_caption->setProperty("focused", event->type() == QEvent::FocusIn);
        repolish(m_caption);
    }
    // Handing on to the base class means the editor still receives the focus event.
    return QWidget::eventFilter(watched, event);
}

TextField::TextField(const QString& label, const QString& hint, QWidget* parent)
    : FormField(label, new QLineEdit, parent) {
    m_edit = static_cast<QLineEdit*>(editor());
    decorateField(m_edit, label, hint);
}

QString TextField::text() const {
    return m_edit->text();
}
void TextField::setText(const QString& text) {
    m_edit->setText(text);
}

// The suffix label lives inside the line edit, pushed to the right end by a stretch. Mouse
// transparency lets clicks through it reach the text. The right text margin becomes the suffix
// width plus 8, so typed text stops before it; for example, a 30 px suffix gives a 38 px margin.
void TextField::setSuffix(const QString& suffix) {
    auto* label = new QLabel(suffix, m_edit);
    label->setProperty("role", QStringLiteral("fieldSuffix"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(m_edit);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->addStretch();
    layout->addWidget(label);
    const QMargins margins = m_edit->textMargins();
    m_edit->setTextMargins(margins.left(), margins.top(), label->sizeHint().width() + 8, margins.bottom());
}

void TextField::setLeadingIcon(const QString& iconName) {
    m_edit->addAction(materialIcon(iconName, theme::onSurfaceVariant), QLineEdit::LeadingPosition);
}

ComboField::ComboField(const QString& label, const QString& hint, QWidget* parent)
    : FormField(label, new QComboBox, parent) {
    m_combo = static_cast<QComboBox*>(editor());
    // A QComboBox shows its placeholder while no item is current.
    m_combo->setPlaceholderText(hint);
}

} // namespace rolvane
