#pragma once

// The frame of a dialog that shows one chart: an icon and the title, a scrolling column for the chart
// and its figures, and "閉じる". It opens with the chart focused, so that a screen reader starts with
// the chart's name and description; Tab then reaches the tables and the button. Esc closes it.
//
//   auto* dialog = new ChartDialog("3号車の月間走行距離", "bar_chart", this);
//   dialog->content()->addWidget(view);
//   dialog->setFirstFocus(view);

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace rolvane {

class ChartDialog : public QDialog {
    Q_OBJECT
public:
    ChartDialog(const QString& title, const QString& iconName, QWidget* parent);

    QVBoxLayout* content() const { return m_content; }
    QPushButton* closeButton() const { return m_close; }
    void setFirstFocus(QWidget* widget) { m_firstFocus = widget; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_content;
    QPushButton* m_close;
    QWidget* m_firstFocus = nullptr;
};

} // namespace rolvane
