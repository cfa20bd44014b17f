#pragma once

#include "domain/replacement_plan.h"

#include <QFrame>

#include <vector>

class QLabel;

namespace rolvane {

class TextRowList;

// One month of the replacement calendar: "N月" and the number of its plans, then a box per plan
// (scrolling inside the card) or "交換予定なし". The month of today is tinted cyan.
class MonthCard : public QFrame {
    Q_OBJECT
public:
    static constexpr int cardHeight = 190;

    explicit MonthCard(int month, QWidget* parent = nullptr);

    void setPlans(const std::vector<ReplacementPlan>& plans, bool isCurrentMonth);

    bool isCurrentMonth() const { return m_current; }
    QLabel* countLabel() const { return m_count; }
    QLabel* emptyLabel() const { return m_empty; }
    TextRowList* planList() const { return m_plans; }

private:
    QLabel* m_title;
    QLabel* m_count;
    QLabel* m_empty;
    TextRowList* m_plans;
    bool m_current = false;
};

} // namespace rolvane
