#pragma once

// The body of a screen: a vertically scrolling column on the page background with the standard
// margins. Screens add their header and sections to column(); the scroll offset survives refresh.
//
//   auto* page = new ScrollPage(this);
//   page->column()->addWidget(new PageHeader(...));
//   page->column()->addWidget(card);
//   page->column()->addStretch();

#include <QScrollArea>

class QVBoxLayout;

namespace rolvane {

class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPage(QWidget* parent = nullptr);
    QVBoxLayout* column() const { return m_column; }

private:
    QVBoxLayout* m_column;
};

} // namespace rolvane
