// Messages: announced to screen readers as alerts, never over a dialog's buttons, and tied to the
// field a failed check is about.
#include "domain/errors.h"
#include "ui/common/alert.h"
#include "ui/common/fields.h"
#include "ui/common/form_dialog.h"
#include "ui/common/snackbar.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace rolvane {

namespace {

// Maps the widget's top-left corner into the window's coordinates and keeps its size, so the
// snackbar and the buttons can be compared in one coordinate system.
QRect geometryIn(const QWidget* widget, const QWidget* window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

} // namespace

TEST(Messages, AreAlertsThatScreenReadersAnnounce) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    // Covers both the error path and the plain-message path. Each must raise an alert for the
    // snackbar it shows.
    for (const bool error : {true, false}) {
        // Clearing first means raised() reflects only the current pass.
        AlertLog::clear();
        const QString text = error ? QStringLiteral("0以上のメーター値を入力してください。")
                                   : QStringLiteral("復元しました。");
        error ? showError(&window, text) : showMessage(&window, text);
        Snackbar* shown = Snackbar::shownIn(&window);
        ASSERT_NE(shown, nullptr);
        // Comparing the whole list checks that exactly one alert was raised and that it is the
        // snackbar.
        EXPECT_EQ(AlertLog::raised(), QList<QPointer<QWidget>>{shown});
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(shown);
        ASSERT_NE(alert, nullptr);
        // A screen reader sees the snackbar as an alert whose name is the message text itself.
        EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
        EXPECT_EQ(alert->text(QAccessible::Name), text);
    }
}

TEST(Messages, ASavedFilesPathStaysUntilDismissed) {
    QWidget window;
    window.resize(800, 600);
    // The lasting variant is the one that gets a close button, and it is checked here without
    // showing the window.
    showLastingMessage(&window, QStringLiteral("バックアップを保存しました：/tmp/Rolvane_backup.db"));
    Snackbar* shown = Snackbar::shownIn(&window);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->closeButton(), nullptr);
    EXPECT_EQ(shown->closeButton()->accessibleName(), "閉じる");
    QTest::mouseClick(shown->closeButton(), Qt::LeftButton);
    // Event processing alone does not run deferred deletions here, so they are flushed explicitly
    // before shownIn is asked again.
    QApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Snackbar::shownIn(&window), nullptr);

    showMessage(&window, QStringLiteral("復元しました。"));
    // A plain message gets no close button.
    EXPECT_EQ(Snackbar::shownIn(&window)->closeButton(), nullptr);
}

TEST(Messages, AFailedCheckInADialogSitsAboveItsButtonsAndDescribesItsField) {
    QWidget parent;
    FormDialog dialog(QStringLiteral("車両登録"), QStringLiteral("保存"), &parent);
    auto* unit = new TextField(QStringLiteral("号車（数字を入力）"));
    auto* registration = new TextField(QStringLiteral("車両番号（必須）"));
    dialog.form()->addWidget(unit);
    dialog.form()->addWidget(registration);
    const std::string message = "号車は数字で、車両番号は必ず入力してください。";
    // Both fields start empty, so the check fails and returns the message on the first confirm.
    dialog.setCheck([&]() -> std::optional<std::string> {
        if (registration->text().isEmpty()) {
            return message;
        }
        return std::nullopt;
    });
    // Names the edit that should take focus and carry the message as its accessible description
    // when the check fails.
    dialog.setProblemField([&] { return registration->edit(); });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();

    dialog.confirm();
    QApplication::processEvents();
    Snackbar* shown = Snackbar::shownIn(&dialog);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text().toStdString(), message);
    const QRect bar = geometryIn(shown, &dialog);
    for (const QPushButton* button : {dialog.confirmButton(), dialog.cancelButton()}) {
        EXPECT_FALSE(bar.intersects(geometryIn(button, &dialog))) << button->text().toStdString();
        // The bar's bottom edge must not go below the top of either button.
        EXPECT_LE(bar.bottom(), geometryIn(button, &dialog).top());
    }
    EXPECT_EQ(QApplication::focusWidget(), registration->edit());
    EXPECT_EQ(registration->edit()->accessibleDescription().toStdString(), message);
    // Only the problem field carries the message. The other field keeps an empty description.
    EXPECT_EQ(unit->edit()->accessibleDescription(), "");

    // The message gone, the field no longer carries it.
    delete shown;
    // Deleting the snackbar directly, not through its close button, is enough to clear the
    // description.
    EXPECT_EQ(registration->edit()->accessibleDescription(), "");
}

} // namespace rolvane
