#pragma once

// Yes/no questions before something cannot be undone. Only the confirm button counts as yes;
// "キャンセル", Esc and closing the window are no.
//
//   if (!confirmDelete(this, vehicle.unitName, "この車両を削除します。")) return;
//   // title "<name>を削除しますか？", buttons "キャンセル" / "削除"
//   askConfirmation(this, {"復元しますか？", "現在のデータは置き換えられます。", "復元"});
//
// Tests answer without a window: Confirmation::setNextAnswer(true) before the action, then read
// Confirmation::lastQuestion() to check what was asked.

#include <QDialog>
#include <QString>

#include <optional>

class QWidget;

namespace rolvane {

struct Question {
    QString title;
    QString text;
    QString confirmText;
    // Destructive questions get a red confirm button.
    bool destructive = false;

    bool operator==(const Question&) const = default;
};

bool askConfirmation(QWidget* parent, const Question& question);
bool confirmDelete(QWidget* parent, const QString& name, const QString& text);

// The dialog askConfirmation() shows; "キャンセル" is the default button, so a slip of Enter is a no.
class ConfirmationDialog : public QDialog {
    Q_OBJECT
public:
    ConfirmationDialog(const Question& question, QWidget* parent);
};

class Confirmation {
public:
    static void setNextAnswer(bool yes);
    static std::optional<Question> lastQuestion();
    // Forgets queued answers and the last question (between tests).
    static void reset();
};

} // namespace rolvane
