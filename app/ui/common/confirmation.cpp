/*
 * Asks yes/no questions in a modal dialog and lets tests answer them instead. askConfirmation
 * records each question in a function-local static. If Confirmation::setNextAnswer has queued an
 * answer, it returns that answer; only otherwise does it build a ConfirmationDialog. confirmDelete
 * fills in a destructive Question with a delete title and button. The queue and the recorded
 * question are shared by every caller in the process, so Confirmation::reset is what keeps one
 * test's leftovers out of the next.
 */
#include "ui/common/confirmation.h"

#include "ui/common/answer_queue.h"
#include "ui/common/buttons.h"
#include "ui/common/form_dialog.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// Function-local statics are built on first use, so no static initialisation order matters here.
AnswerQueue<bool>& answers() {
    static AnswerQueue<bool> queue;
    return queue;
}

std::optional<Question>& lastAsked() {
    static std::optional<Question> question;
    return question;
}

} // namespace

bool askConfirmation(QWidget* parent, const Question& question) {
    // Recorded before the queue is checked, so lastQuestion() sees the question even when a queued
    // answer skips the dialog.
    lastAsked() = question;
    if (const auto answer = answers().take()) {
        return *answer;
    }
    // Reached only when no answer is queued; whatever execOwned returns for the dialog is the
    // answer.
    return execOwned(new ConfirmationDialog(question, parent));
}

bool confirmDelete(QWidget* parent, const QString& name, const QString& text) {
    // With name "1号車" the title becomes "1号車を削除しますか？"; the true flag gives the confirm button the
    // danger variant.
    return askConfirmation(parent,
                           {name + QStringLiteral("を削除しますか？"), text, QStringLiteral("削除"), true});
}

ConfirmationDialog::ConfirmationDialog(const Question& question, QWidget* parent) : QDialog(parent) {
    dialog_parts::prepare(this, question.title);
    setObjectName(QStringLiteral("confirmationDialog"));
    setMaximumWidth(560);
    auto* text = createLabel(question.text, TextRole::body, this);
    text->setObjectName(QStringLiteral("confirmationText"));
    auto* cancel = dialog_parts::createCancelButton(this);
    auto* confirm = createButton(
        question.confirmText, question.destructive ? ButtonVariant::danger : ButtonVariant::filled, {}, this);
    confirm->setObjectName(QStringLiteral("confirmButton"));
    cancel->setDefault(true);
    // Opens on the safe answer: Enter right away is a no.
    cancel->setFocus();
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);
    layout->addWidget(dialog_parts::createTitle(question.title, this));
    layout->addWidget(text);
    layout->addLayout(buttons);
}

// Each call queues one answer, and a later askConfirmation takes it in place of showing a dialog.
void Confirmation::setNextAnswer(bool yes) {
    answers().push(yes);
}
std::optional<Question> Confirmation::lastQuestion() {
    return lastAsked();
}

void Confirmation::reset() {
    answers().clear();
    lastAsked().reset();
}

} // namespace rolvane
