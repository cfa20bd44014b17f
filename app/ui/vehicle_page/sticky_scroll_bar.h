#pragma once

// A wide table on a scrolling page has its horizontal scroll bar under its last row, which may be
// far below the screen. This bar stands in for it at the bottom of the page's viewport while the
// table's rows are on screen but its own bar is not; both stay in step.
//
//   new StickyScrollBar(table, scrollPage);   // owned by the page's viewport

#include <QScrollBar>

class QAbstractScrollArea;
class QScrollArea;

namespace rolvane {

class StickyScrollBar : public QScrollBar {
    Q_OBJECT
public:
    StickyScrollBar(QAbstractScrollArea* table, QScrollArea* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QAbstractScrollArea* m_table;
    QScrollArea* m_page;
};

} // namespace rolvane
