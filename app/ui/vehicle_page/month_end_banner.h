#pragma once

// The vehicles screen's reminder, one line above its tables: "2026年11月末のメーターが未入力の車両が
// あります（3台）" with "一括入力", which opens the readings sheet on that month. Hidden while no
// active vehicle lacks the reading.

#include <QFrame>

class QLabel;
class QPushButton;

namespace rolvane {

class MonthEndBanner : public QFrame {
    Q_OBJECT
public:
    explicit MonthEndBanner(QWidget* parent = nullptr);

    // An empty text hides the banner.
    void setText(const QString& text);
    QLabel* label() const { return m_label; }
    QPushButton* openButton() const { return m_open; }

signals:
    void openRequested();

private:
    QLabel* m_label;
    QPushButton* m_open;
};

} // namespace rolvane
