#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;
class QWidget;

namespace rolvane {

class AppController;
class ListenerHandle;

// Keeps a shared register's lists current: other desks' announcements are applied as the event loop
// hears them on the store's socket (no polling), and a lost connection is tried again every few
// seconds until the server is back, when everything is read anew. Does nothing for the file store.
class RegisterWatch : public QObject {
    Q_OBJECT
public:
    // Messages go to `window`.
    RegisterWatch(AppController& controller, QWidget* window);
    ~RegisterWatch() override;

    static constexpr int kReconnectIntervalMs = 3000;

private:
    // Watches the store's current socket (a new one after a switch or a reconnection).
    void watchSocket();
    void announcementsArrived();
    void connectionLost();
    void tryToReconnect();

    AppController& m_controller;
    QWidget* m_window;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_reconnect;
    std::unique_ptr<ListenerHandle> m_listening;
};

} // namespace rolvane
