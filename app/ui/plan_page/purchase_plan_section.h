#pragma once

#include "domain/purchase_plan.h"
#include "domain/replacement_plan.h"

#include "ui/common/card.h"

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace rolvane {

class AppController;
class PurchaseTableModel;

// "購入計画（サイズ別）" on the plan screen: the year's tires to buy by size and kind, month by month
// (due or order month), less the stock, with its own export.
class PurchasePlanSection : public Card {
    Q_OBJECT
public:
    explicit PurchasePlanSection(AppController& controller, QWidget* parent = nullptr);

    // The table of `year` from the plans the screen shows.
    void showPlans(const std::vector<ReplacementPlan>& plans, int year);
    // Asks for a folder and writes the table as shown there.
    void exportPlan();

    QCheckBox* orderMonthToggle() const { return m_orderMonths; }
    QPushButton* exportButton() const { return m_export; }
    QTableView* table() const { return m_table; }
    PurchaseTableModel* tableModel() const { return m_model; }
    QLabel* emptyLabel() const { return m_empty; }

private:
    PurchaseMonth countedMonth() const;
    void showTable();

    AppController& m_controller;
    std::vector<PurchaseItem> m_items;
    int m_year = 0;

    QLabel* m_explanation;
    QCheckBox* m_orderMonths;
    QPushButton* m_export;
    PurchaseTableModel* m_model;
    QTableView* m_table;
    QLabel* m_notes;
    QLabel* m_empty;
};

} // namespace rolvane
