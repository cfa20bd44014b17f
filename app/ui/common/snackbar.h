#pragma once

// Messages for the user. In a dialog the message sits above the button row and pushes the form up,
// so it never covers a button; elsewhere it floats at the bottom of the window. A new message
// replaces the shown one; each closes by itself after 4 seconds, except a lasting one, which has a
// "閉じる" button and stays until it is pressed (a saved file's path takes longer than that to read).
// A message is an accessible alert: a screen reader announces it when it appears.
//
//   showError(this, "0以上のメーター値を入力してください。");   // a check that failed: red
//   try { ... } catch (...) { showError(this, std::current_exception()); }   // any failure: red
//   showMessage(this, "復元しました。");                         // success: the ordinary dark style
//   showLastingMessage(this, "バックアップを保存しました：/home/…");
//
// Failures are worded by AppController::failureText() (a StateError shows its bare message).
// Tests read the message with Snackbar::shownIn(window)->text().

#include <QFrame>
#include <QString>

#include <exception>

class QLabel;
class QPushButton;

namespace rolvane {

void showError(QWidget* context, const QString& text);
void showError(QWidget* context, const std::exception& failure);
void showError(QWidget* context, const std::exception_ptr& failure);
void showMessage(QWidget* context, const QString& text);
void showLastingMessage(QWidget* context, const QString& text);

class Snackbar : public QFrame {
    Q_OBJECT
public:
    static constexpr int durationMs = 4000;
    enum class Kind { message, lasting, error };

    // Replaces whatever message the window of `context` shows.
    static Snackbar* show(QWidget* context, const QString& text, Kind kind);
    // The message shown in `window` now, or null.
    static Snackbar* shownIn(const QWidget* window);

    QString text() const;
    bool isError() const { return m_kind == Kind::error; }
    // The "閉じる" button of a lasting message, else null.
    QPushButton* closeButton() const { return m_close; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Snackbar(QWidget* parent, const QString& text, Kind kind);
    void place();

    QLabel* m_label;
    QPushButton* m_close = nullptr;
    Kind m_kind;
    bool m_floating = false;
};

} // namespace rolvane
