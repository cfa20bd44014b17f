#pragma once

#include "ui/common/card.h"

#include <QList>
#include <QString>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace rolvane {

class FlowLayout;

// "メーカー・銘柄マスター": the heading with its "追加" button, then one chip per brand option with a
// "候補から削除" button, or the empty text when there is none.
class BrandOptionsCard : public Card {
    Q_OBJECT
public:
    explicit BrandOptionsCard(QWidget* parent = nullptr);

    void setOptions(const std::vector<std::string>& options);
    QPushButton* addButton() const { return m_add; }

signals:
    void addRequested();
    void deleteRequested(const QString& name);

private:
    // A chip with its delete button, which comes next in the Tab order.
    void addChip(const QString& name);
    // Takes every chip out of the layout; the caller disposes of them.
    QList<QWidget*> takeChips();

    QPushButton* m_add;
    QLabel* m_emptyText;
    QWidget* m_chipArea;
    FlowLayout* m_chips;
    std::vector<std::string> m_options;
    // One per chip, in the chips' order.
    QList<QToolButton*> m_deleteButtons;
};

} // namespace rolvane
