#pragma once

// The building blocks of the movement dialogs.
//
//   form->addWidget(new MoveSummary(toQString(placeText(vehicle.unitName, position))));
//   auto* odometer = createOdometerField("installOdometer", "取付時メーター（km）",
//                                       board.latestMeter(vehicleId));

#include <QFrame>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;

namespace rolvane {

class TextField;

// Where the tire goes, bold and centred in a tinted box the width of the dialog.
class MoveSummary : public QFrame {
    Q_OBJECT
public:
    explicit MoveSummary(const QString& text, QWidget* parent = nullptr);
    QString text() const;

private:
    QLabel* m_text;
};

// An odometer field starting with the vehicle's newest reading in plain digits (empty without one).
TextField* createOdometerField(const QString& objectName, const QString& label,
                               std::optional<std::int64_t> latestReading, QWidget* parent = nullptr);

} // namespace rolvane
