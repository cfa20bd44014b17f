#pragma once

// Transient messages at the bottom of the window that holds `context` (a screen, or a dialog while
// one is open). A new message replaces the one shown; each closes by itself after 4 seconds.
//
//   showError(this, "0以上のメーター値を入力してください。");   // a check that failed: red
//   try { ... } catch (...) { showError(this, std::current_exception()); }   // any failure: red
//   showMessage(this, "復元しました。");                         // success: the ordinary dark style
//
// Failures are worded by errorText() in presentation/error_text.h (a StateError shows its bare message).
// Tests read the message with Snackbar::shownIn(window)->text().

#include <QFrame>
#include <QString>

#include <exception>

class QLabel;
class QTimer;

namespace rolvane {

void showError(QWidget* context, const QString& text);
void showError(QWidget* context, const std::exception& failure);
void showError(QWidget* context, const std::exception_ptr& failure);
void showMessage(QWidget* context, const QString& text);

class Snackbar : public QFrame {
    Q_OBJECT
public:
    static constexpr int durationMs = 4000;

    // Replaces whatever message the window of `context` shows.
    static Snackbar* show(QWidget* context, const QString& text, bool isError);
    // The message shown in `window` now, or null.
    static Snackbar* shownIn(const QWidget* window);

    QString text() const;
    bool isError() const { return m_isError; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Snackbar(QWidget* window, const QString& text, bool isError);
    void place();

    QLabel* m_label;
    bool m_isError;
};

} // namespace rolvane
