#pragma once

#include <QList>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QResizeEvent;

namespace rolvane {

class FlowLayout;

// A section's title with its controls at the right end, or under it when the width cannot hold
// both; it never holds the page wider than the window.
class SectionHeading : public QWidget {
    Q_OBJECT
public:
    SectionHeading(QLabel* title, const QList<QWidget*>& controls, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_title;
    QWidget* m_controls;
    FlowLayout* m_flow;
    QBoxLayout* m_layout;
};

} // namespace rolvane
