#pragma once

// The header at the top of every screen: title (headline), subtitle (muted) and optional trailing
// controls at the right end. When the width cannot hold both, the trailing controls move under
// the texts and wrap.
//
//   page->addWidget(new PageHeader("タイヤ", "タイヤは固定番号で1本ずつ管理します。", {addButton}));

#include <QList>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QLabel;

namespace rolvane {

class FlowLayout;

class PageHeader : public QWidget {
    Q_OBJECT
public:
    PageHeader(const QString& title, const QString& subtitle, const QList<QWidget*>& trailing = {},
               QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QLabel* subtitleLabel() const { return m_subtitle; }
    // Null without trailing controls.
    QWidget* trailing() const { return m_trailing; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int width);

    QLabel* m_title;
    QLabel* m_subtitle;
    QWidget* m_trailing = nullptr;
    FlowLayout* m_trailingLayout = nullptr;
    QBoxLayout* m_layout;
};

} // namespace rolvane
