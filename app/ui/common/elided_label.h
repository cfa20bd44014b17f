#pragma once

// A one-line label that cuts its text with "…" when the width runs short; the full text stays its
// accessible name and tooltip.
//
//   auto* unit = new ElidedLabel(toQString(vehicle.unitName));
//   header->addWidget(unit, 1);

#include <QLabel>
#include <QString>

namespace rolvane {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    QString fullText() const { return m_fullText; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_fullText;
    QString m_shown;
};

} // namespace rolvane
