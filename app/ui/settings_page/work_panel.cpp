/*
 * Runs one piece of work on a Qt thread-pool thread and mirrors it in a row made of a label, a
 * progress bar and a cancel button. start() makes a fresh shared progress object and a fresh
 * failure slot, and the worker lambda holds its own shared copies of both. A timer reads the
 * progress every 100 ms on the GUI thread. The watcher's finished signal then hides the panel and
 * hands the stored exception to the caller's callback, and the destructor cancels and waits
 * instead.
 */
#include "ui/settings_page/work_panel.h"

#include "ui/common/buttons.h"
#include "ui/common/text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <climits>

namespace rolvane {

namespace {

// How often the bar follows the work's count.
constexpr int kRefreshMilliseconds = 100;

} // namespace

WorkPanel::WorkPanel(const QString& text, const QString& cancelName, QWidget* parent)
    : QWidget(parent), m_text(createLabel(text, TextRole::body)), m_bar(new QProgressBar),
      m_cancel(createButton(QStringLiteral("中止"), ButtonVariant::text)), m_timer(new QTimer(this)) {
    m_bar->setAccessibleName(text);
    m_bar->setTextVisible(false);
    m_bar->setMaximumHeight(6);
    m_cancel->setAccessibleName(cancelName);
    m_cancel->setVisible(!cancelName.isEmpty());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_text);
    layout->addWidget(m_bar, 1);
    layout->addWidget(m_cancel);
    hide();

    m_timer->setInterval(kRefreshMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &WorkPanel::showProgress);
    // m_progress is null until the first start(). The button stays disabled after one click, so a
    // second click cannot cancel again; start() enables it again.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_progress) {
            m_progress->cancel();
        }
        m_cancel->setEnabled(false);
    });
}

WorkPanel::~WorkPanel() {
    if (m_watcher) {
        // Disconnecting first means workFinished, and with it the caller's callback, never runs
        // for this work. waitForFinished then blocks the GUI thread until the worker lambda has
        // returned.
        m_watcher->disconnect(this);
        m_progress->cancel();
        m_watcher->waitForFinished();
    }
}

void WorkPanel::start(std::function<void(WorkProgress&)> work,
                      std::function<void(std::exception_ptr)> finished) {
    // Each run gets new objects. The lambda keeps them alive through its shared_ptr copies,
    // whatever happens to the panel's own pointers.
    m_progress = std::make_shared<WorkProgress>();
    m_failure = std::make_shared<std::exception_ptr>();
    m_finished = std::move(finished);
    m_watcher = std::make_unique<QFutureWatcher<void>>();
    connect(m_watcher.get(), &QFutureWatcher<void>::finished, this, &WorkPanel::workFinished);
    m_watcher->setFuture(
        QtConcurrent::run([progress = m_progress, failure = m_failure, work = std::move(work)] {
            // Every exception, WorkCancelled included, is stored rather than left to escape the
            // worker. workFinished passes it on, and a null value means success.
            try {
                work(*progress);
            } catch (...) {
                *failure = std::current_exception();
            }
        }));
    m_cancel->setEnabled(true);
    // The bar gets the current range before the panel appears, so the first frame shows no stale
    // count.
    showProgress();
    show();
    m_timer->start();
    emit runningChanged();
}

void WorkPanel::showProgress() {
    // QProgressBar takes int, so counts are clamped. A total of 0 gives range (0, 0), which the
    // bar draws as a busy indicator. With total 200 and done 250, the value shown is 200.
    const auto total = int(std::min<std::size_t>(m_progress->total(), INT_MAX));
    m_bar->setRange(0, total);
    m_bar->setValue(total > 0 ? int(std::min<std::size_t>(m_progress->done(), std::size_t(total))) : 0);
}

void WorkPanel::workFinished() {
    m_timer->stop();
    // The watcher is reset before the callback, so isRunning() is already false inside it.
    m_watcher.reset();
    hide();
    // The callback is moved into a local first, so it can call start() again and overwrite
    // m_finished without destroying the function that is running.
    const auto finished = std::move(m_finished);
    finished(*m_failure);
    emit runningChanged();
}

bool wasCancelled(const std::exception_ptr& failure) {
    try {
        if (failure) {
            // The exception is rethrown only to test its type. A null failure, or any other type,
            // gives false.
            std::rethrow_exception(failure);
        }
    } catch (const WorkCancelled&) {
        return true;
    } catch (...) {
    }
    return false;
}

QString messageOf(const std::exception_ptr& failure) {
    try {
        // failure must not be null here. Exceptions not derived from std::exception give an empty
        // string.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return {};
}

} // namespace rolvane
