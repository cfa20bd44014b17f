#pragma once

// A reminder one line above a screen's content: the amber marker, a text and a button that leads to
// what is due ("2026年11月末のメーターが未入力の車両があります（3台）" with "一括入力"). Hidden while
// its text is empty. Its text and button are named after it: "<name>Text", "<name>Button".

#include <QFrame>

class QLabel;
class QPushButton;

namespace rolvane {

class ReminderBanner : public QFrame {
    Q_OBJECT
public:
    ReminderBanner(const QString& objectName, const QString& buttonText, QWidget* parent = nullptr);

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
