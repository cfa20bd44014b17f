#pragma once

// Two parts next to each other while the width allows (the first takes the spare width), else the
// second under the first: a chart and the table of its figures.
//
//   auto* row = new SideBySide(chartView, table, 760);

#include <QWidget>

class QBoxLayout;

namespace rolvane {

class SideBySide : public QWidget {
    Q_OBJECT
public:
    SideBySide(QWidget* first, QWidget* second, int sideBySideFrom, QWidget* parent = nullptr);

    bool isSideBySide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* m_layout;
    int m_sideBySideFrom;
};

} // namespace rolvane
