#include "ui/shell/register_watch.h"

#include "app_controller.h"
#include "presentation/store_location_texts.h"
#include "ui/common/snackbar.h"

#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

namespace rolvane {

RegisterWatch::RegisterWatch(AppController& controller, QWidget* window)
    : QObject(window), m_controller(controller), m_window(window), m_reconnect(new QTimer(this)) {
    m_reconnect->setInterval(kReconnectIntervalMs);
    connect(m_reconnect, &QTimer::timeout, this, &RegisterWatch::tryToReconnect);
    // Every reload may follow a switch of store: the socket to watch is the store's current one.
    m_listening = std::make_unique<ListenerHandle>(m_controller.addListener([this] { watchSocket(); }));
    watchSocket();
}

RegisterWatch::~RegisterWatch() = default;

void RegisterWatch::watchSocket() {
    const int socket = m_controller.announcementSocket();
    if (m_notifier && m_notifier->socket() == socket) {
        return;
    }
    delete m_notifier;
    m_notifier = nullptr;
    if (socket < 0) {
        return;
    }
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &RegisterWatch::announcementsArrived);
}

void RegisterWatch::announcementsArrived() {
    try {
        m_controller.applyAnnouncements();
    } catch (const std::exception& failure) {
        if (!m_controller.connectionLost()) {
            showError(m_window, failure);
        }
    }
    if (m_controller.connectionLost()) {
        connectionLost();
    }
}

void RegisterWatch::connectionLost() {
    // A closed socket stays readable: it is watched again once the connection is back.
    delete m_notifier;
    m_notifier = nullptr;
    if (!m_reconnect->isActive()) {
        showError(m_window, QString::fromUtf8(kConnectionLost));
        m_reconnect->start();
    }
}

void RegisterWatch::tryToReconnect() {
    try {
        m_controller.reconnect();
    } catch (const std::exception&) {
        // Still away: the next try follows.
        return;
    }
    m_reconnect->stop();
    watchSocket();
    showMessage(m_window, QString::fromUtf8(kReconnected));
}

} // namespace rolvane
