#pragma once

// Raises the accessibility alert for a message that has just appeared (or changed). Screen readers
// on the Linux accessibility bus announce an object with the alert role when it is shown; the alert
// event serves the platforms that listen for it. Qt 6.4 has no announcement call.
//
//   raiseAlert(messageWidget);
//
// Qt drops accessibility events while no client listens (always so on the offscreen platform);
// tests read AlertLog::raised() instead.

#include <QList>
#include <QPointer>
#include <QWidget>

namespace rolvane {

void raiseAlert(QWidget* widget);

class AlertLog {
public:
    // The widgets alerts were raised for since the last clear(), oldest first.
    static QList<QPointer<QWidget>> raised();
    static void clear();
};

} // namespace rolvane
