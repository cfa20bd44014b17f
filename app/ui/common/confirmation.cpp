#include "ui/common/confirmation.h"

#include "ui/common/answer_queue.h"
#include "ui/common/buttons.h"
#include "ui/common/form_dialog.h"
#include "ui/common/text.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rolvane {

namespace {

AnswerQueue<bool>& answers() {
    static AnswerQueue<bool> queue;
    return queue;
}

std::optional<Question>& lastAsked() {
    static std::optional<Question> question;
    return question;
}

bool showQuestion(QWidget* parent, const Question& question) {
    QDialog dialog(parent);
    dialog_parts::prepare(&dialog, question.title);
    dialog.setObjectName(QStringLiteral("confirmationDialog"));
    dialog.setMaximumWidth(560);
    auto* text = createLabel(question.text, TextRole::body, &dialog);
    text->setObjectName(QStringLiteral("confirmationText"));
    auto* cancel = dialog_parts::createCancelButton(&dialog);
    auto* confirm =
        createButton(question.confirmText,
                     question.destructive ? ButtonVariant::danger : ButtonVariant::filled, {}, &dialog);
    confirm->setObjectName(QStringLiteral("confirmButton"));
    // A slip of the Enter key must not destroy anything.
    cancel->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(confirm, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);
    layout->addWidget(dialog_parts::createTitle(question.title, &dialog));
    layout->addWidget(text);
    layout->addLayout(buttons);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool askConfirmation(QWidget* parent, const Question& question) {
    lastAsked() = question;
    if (const auto answer = answers().take()) {
        return *answer;
    }
    return showQuestion(parent, question);
}

bool confirmDelete(QWidget* parent, const QString& name, const QString& text) {
    return askConfirmation(parent,
                           {name + QStringLiteral("を削除しますか？"), text, QStringLiteral("削除"), true});
}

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
