#pragma once

// The frame of every form dialog: a modal dialog with its title, a scrolling form area, and at the
// bottom "キャンセル" (closes, saves nothing) and one filled confirm button. It opens on its first
// field. Enter in a text field confirms, on a focused button presses that button; Esc cancels. On
// confirm the check runs first: its message (the first failed check, worded in core) is
// shown with showError above the buttons, becomes the description of the field it is about, which
// takes the focus, and the dialog stays open with its input. When the check passes the save
// runs; if it throws, the failure is shown with showError and the dialog stays open; otherwise the
// dialog closes as accepted.
//
//   FormDialog dialog("車両を登録", "保存", this);
//   auto* unit = new TextField("号車（数字を入力）", "1");
//   dialog.form()->addWidget(unit);
//   dialog.setCheck([&] { return vehicleCheck(toStdString(unit->text())); });  // optional<string>
//   dialog.setSave([&] { controller.saveVehicle(...); });
//   dialog.exec();
//
// A warning (worded in core) that does not refuse asks between the check and the save: the save runs
// only when the user confirms, else the dialog stays open with its input.
//
//   dialog.setWarning([&]() -> std::optional<Question> { ... });
//
// To word a store failure yourself, catch it inside the save and throw a StateError with your text.
// Tests fill the fields and call confirm() (or click confirmButton()), then check result().

#include "ui/common/confirmation.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace rolvane {

class FormDialog : public QDialog {
    Q_OBJECT
public:
    FormDialog(const QString& title, const QString& confirmText, QWidget* parent);

    QVBoxLayout* form() const { return m_form; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* cancelButton() const { return m_cancel; }

    void setCheck(std::function<std::optional<std::string>()> check);
    // The field a failed check's message is about; without it, the form's first text field.
    void setProblemField(std::function<QWidget*()> field);
    void setSave(std::function<void()> save);
    void setWarning(std::function<std::optional<Question>()> warning);

public slots:
    void confirm();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void markProblem(const QString& message);
    void clearProblem();

    QWidget* m_formArea;
    QVBoxLayout* m_form;
    QPushButton* m_confirm;
    QPushButton* m_cancel;
    std::function<std::optional<std::string>()> m_check;
    std::function<QWidget*()> m_problemField;
    std::function<void()> m_save;
    // The field that carries a check's message as its description, and the description it had.
    QPointer<QWidget> m_marked;
    QString m_markedDescription;
    std::function<std::optional<Question>()> m_warning;
};

// The title label, the buttons row and the look shared by the program's dialogs.
namespace dialog_parts {
QLabel* createTitle(const QString& title, QWidget* parent);
// The title after an icon of the dialog's subject, with the dialog's margins.
QWidget* createIconTitleRow(const QString& title, const QString& iconName, QWidget* parent);
QPushButton* createCancelButton(QWidget* parent);
// Sets the dialog's title, accessible name, look and Enter key rule (ui/common/enter_key.h).
void prepare(QDialog* dialog, const QString& title);
// The first text field or drop-down under `area` that takes the focus; else its first control that
// does; null when there is none.
QWidget* firstField(const QWidget* area);
// The first text field under `area` that takes the focus, or null.
QWidget* firstTextField(const QWidget* area);
} // namespace dialog_parts

} // namespace rolvane
