#pragma once

// Buttons and chips in the program's look. Each sets its accessible name (a button its text, an
// icon button its tooltip); give it an objectName yourself.
//
//   auto* save = createButton("保存", ButtonVariant::filled, "save");
//   auto* cancel = createButton("キャンセル", ButtonVariant::text);
//   auto* edit = createIconButton("edit", "編集");
//   auto* chip = new Chip("local_shipping", "登録車両 5台");
//
// filled: the one main action of a screen or dialog; tonal: a strong secondary action; outlined:
// other actions; text: low-emphasis actions (キャンセル, 今年); danger: destructive confirmations.

#include <QColor>
#include <QFrame>
#include <QPushButton>
#include <QString>
#include <QToolButton>

class QLabel;

namespace rolvane {

enum class ButtonVariant { filled, tonal, outlined, text, danger };

QPushButton* createButton(const QString& text, ButtonVariant variant, const QString& iconName = {},
                          QWidget* parent = nullptr);
// A round icon-only button; the tooltip is its accessible name.
QToolButton* createIconButton(const QString& iconName, const QString& tooltip, QWidget* parent = nullptr,
                              const QColor& color = {});

// A small rounded label with an optional leading icon (status, counts, tags).
class Chip : public QFrame {
    Q_OBJECT
public:
    explicit Chip(const QString& iconName, const QString& text, QWidget* parent = nullptr,
                  const QColor& iconColor = {});
    QString text() const;
    void setText(const QString& text);

private:
    QLabel* m_text;
};

} // namespace rolvane
