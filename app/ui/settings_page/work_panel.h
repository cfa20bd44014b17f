#pragma once

// Long work on a worker thread, shown while it runs: what is being done, a progress bar (moving to
// and fro while the amount is unknown) and a button that cancels it. The window stays responsive.
//
//   auto* panel = new WorkPanel("ファイルを読み込み中…", "読み込みを中止");
//   auto result = std::make_shared<Spreadsheet>();
//   panel->start([result](WorkProgress& progress) { *result = read(progress); },
//                [result](std::exception_ptr failure) { /* on this thread, after the work */ });

#include "domain/work_progress.h"

#include <QFutureWatcher>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace rolvane {

class WorkPanel : public QWidget {
    Q_OBJECT
public:
    // Without a `cancelName` the work cannot be cancelled.
    WorkPanel(const QString& text, const QString& cancelName, QWidget* parent = nullptr);
    // A running work is cancelled and waited for; its `finished` is not called.
    ~WorkPanel() override;

    // Runs `work` on a worker thread and shows the panel; then hides it and calls `finished` on this
    // thread with what the work threw (null when it succeeded). A cancelled work throws WorkCancelled.
    void start(std::function<void(WorkProgress&)> work, std::function<void(std::exception_ptr)> finished);
    bool isRunning() const { return m_watcher != nullptr; }
    QPushButton* cancelButton() const { return m_cancel; }
    QProgressBar* progressBar() const { return m_bar; }

signals:
    void runningChanged();

private:
    void showProgress();
    void workFinished();

    QLabel* m_text;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    QTimer* m_timer;
    std::shared_ptr<WorkProgress> m_progress;
    std::shared_ptr<std::exception_ptr> m_failure;
    std::function<void(std::exception_ptr)> m_finished;
    std::unique_ptr<QFutureWatcher<void>> m_watcher;
};

// Whether `failure` is a cancelled work.
bool wasCancelled(const std::exception_ptr& failure);
// The failure's own message, for work whose failures are written for the user.
QString messageOf(const std::exception_ptr& failure);

} // namespace rolvane
