#pragma once

// Long work done on a worker thread — reading a spreadsheet, checking its rows — reports how far it
// has come through a WorkProgress, and stops when the window cancels it.

#include <atomic>
#include <cstddef>
#include <exception>

namespace rolvane {

class WorkProgress {
public:
    // From the window's thread.
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

    // From the worker: how much there is to do (0 while unknown) and how much is done.
    void setTotal(std::size_t total) { m_total = total; }
    void setDone(std::size_t done) { m_done = done; }
    std::size_t total() const { return m_total; }
    std::size_t done() const { return m_done; }

private:
    std::atomic<bool> m_cancelled = false;
    std::atomic<std::size_t> m_total = 0;
    std::atomic<std::size_t> m_done = 0;
};

// Thrown by work that stopped because it was cancelled.
class WorkCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

// Throws WorkCancelled when `progress` (may be null) was cancelled.
inline void stopIfCancelled(const WorkProgress* progress) {
    if (progress && progress->cancelled()) {
        throw WorkCancelled();
    }
}

} // namespace rolvane
