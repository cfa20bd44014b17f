#pragma once

// A drop-down that reports the user's final choice. A pick from its list counts at once; the arrow
// keys and the wheel on the closed drop-down only move the selection, which counts when the user
// presses Enter or leaves the field. For settings that write and reload on every choice.
//
//   auto* months = new ChoiceBox;
//   months->addItem("3か月", 3);
//   connect(months, &ChoiceBox::chosen, this, [this](int index) { save(index); });

#include <QComboBox>

namespace rolvane {

class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent = nullptr);

signals:
    void chosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void settle();

    // True while a key or the wheel steps through the choices.
    bool m_stepping = false;
    // A stepped-to choice that has not counted yet.
    bool m_pending = false;
};

} // namespace rolvane
