#pragma once

// An on/off switch: a check box drawn as a track with a sliding thumb. It keeps the check box's
// behaviour (Space toggles, toggled() signal) and its accessible role.

#include <QCheckBox>

namespace rolvane {

class ToggleSwitch : public QCheckBox {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

} // namespace rolvane
