#pragma once

// A chart's figures as a table beside the chart: every row shown (the dialog or page scrolls, not the
// table), figures aligned to the right, faint rows in a lighter colour, the keys walking the cells so
// that a screen reader reads them.
//
//   auto* table = new FigureTableView(QStringLiteral("月別走行距離の表"));
//   table->setFigures(figures.table);

#include "presentation/chart_figures.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace rolvane {

class FigureTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setFigures(FigureTable figures);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    FigureTable m_figures;
};

class FigureTableView : public QTableView {
    Q_OBJECT
public:
    static constexpr int rowHeight = 30;
    static constexpr int columnPadding = 32;
    // How much wider than its columns the table may grow.
    static constexpr int stretchAllowance = 120;

    explicit FigureTableView(const QString& accessibleName, QWidget* parent = nullptr);

    void setFigures(FigureTable figures);
    FigureTableModel* figures() const { return m_model; }
    // Lets the table be narrower than its columns, scrolling sideways then: a wide table of its own
    // rather than one beside a chart.
    void setScrollsSideways(bool sideways);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitToRows();
    void fitHeight();

    FigureTableModel* m_model;
    bool m_scrollsSideways = false;
    int m_columnsWidth = 0;
};

} // namespace rolvane
