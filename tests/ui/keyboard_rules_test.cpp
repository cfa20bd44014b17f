// Enter and focus in the program's dialogs: the focused button takes Enter, the default button fires
// only from a text field, and a dialog opens on its first field.
#include "app_controller.h"
#include "support/temp_database.h"
#include "ui/common/confirmation.h"
#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/form_dialog.h"
#include "ui/vehicle_page/meter_dialog.h"
#include "ui/vehicle_page/vehicle_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace rolvane {

namespace {

// Shows the widget, makes it the active window and then drains pending events, so that focus and
// show handling have finished before a test reads the focus widget or sends keys.
void showAndSettle(QWidget* widget) {
    widget->show();
    QApplication::setActiveWindow(widget);
    QApplication::processEvents();
}

// A form dialog with a text field, a drop-down and a date row; counts its saves.
struct EnterFixture {
    // The fields and the save callback are put in place before the dialog is shown, so a key press
    // sent by a test reaches a complete form. The drop-down gets two items so it has something to
    // select.
    EnterFixture() {
        dialog.form()->addWidget(number);
        dialog.form()->addWidget(reason);
        dialog.form()->addWidget(date);
        reason->combo()->addItems({QStringLiteral("季節交換"), QStringLiteral("その他")});
        dialog.setSave([this] { ++saves; });
        showAndSettle(&dialog);
    }

    // Members initialize in declaration order, so parent exists before dialog takes its address.
    // They are destroyed in reverse order, so dialog goes before its parent.
    QWidget parent;
    FormDialog dialog{QStringLiteral("タイヤを登録"), QStringLiteral("保存"), &parent};
    TextField* number = new TextField(QStringLiteral("タイヤ番号"));
    ComboField* reason = new ComboField(QStringLiteral("理由"));
    DateRow* date = new DateRow(QStringLiteral("取付日"), Date(2024, 5, 1));
    // Incremented by the save callback. Each case below expects it to be 0 or 1 after a single
    // Enter.
    int saves = 0;
};

} // namespace

TEST(EnterKey, ActsOnTheFocusedButtonAndConfirmsOnlyFromATextField) {
    DatePicker::reset();
    // focus picks the widget that receives Enter. saves and result are the expected save count and
    // dialog code. open says whether the dialog should still be visible afterwards.
    struct Case {
        const char* name;
        std::function<QWidget*(EnterFixture&)> focus;
        int saves;
        QDialog::DialogCode result;
        bool open;
    };
    const Case cases[] = {
        {"cancel button", [](EnterFixture& f) { return f.dialog.cancelButton(); }, 0, QDialog::Rejected,
         false},
        {"confirm button", [](EnterFixture& f) { return f.dialog.confirmButton(); }, 1, QDialog::Accepted,
         false},
        {"text field", [](EnterFixture& f) { return f.number->edit(); }, 1, QDialog::Accepted, false},
        {"drop-down", [](EnterFixture& f) { return f.reason->combo(); }, 0, QDialog::Rejected, true},
        {"date row", [](EnterFixture& f) { return f.date; }, 0, QDialog::Rejected, true},
    };
    // Each case builds a fresh fixture, so the save count and the dialog state never carry over
    // from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterFixture f;
        QWidget* target = c.focus(f);
        target->setFocus();
        // Queues the picker's answer before the key press, so the date-row case gets a date
        // without user input. Cases that never open the picker simply leave it queued.
        DatePicker::setNextPick(Date(2024, 6, 3));
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(f.saves, c.saves);
        EXPECT_EQ(f.dialog.isVisible(), c.open);
        // result() is only checked for cases that close the dialog. The drop-down and date-row
        // cases leave it open, and their code is not compared.
        if (!c.open) {
            EXPECT_EQ(f.dialog.result(), c.result);
        }
    }
    // Enter on the date row opened the picker, which answered with the queued date.
    EnterFixture f;
    f.date->setFocus();
    DatePicker::setNextPick(Date(2024, 6, 3));
    // Uses the keypad Enter (Key_Enter with KeypadModifier) rather than the Return used in the
    // loop. The date row must treat it the same way and take the queued date.
    QTest::keyClick(f.date, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.date->date(), Date(2024, 6, 3));
    // Clears the queue again, so no queued pick outlives this test.
    DatePicker::reset();
}

TEST(EnterKey, InADeleteQuestionAnswersForTheFocusedButton) {
    const Question question{QStringLiteral("T001を削除しますか？"), QStringLiteral("削除します。"),
                            QStringLiteral("削除"), true};
    // Each pass builds a fresh dialog, so the focus check below always sees the dialog's own
    // opening focus.
    for (const bool onDelete : {false, true}) {
        ConfirmationDialog dialog(question, nullptr);
        showAndSettle(&dialog);
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"));
        // The question opens with focus on the cancel button. Both passes check this before focus
        // is moved.
        EXPECT_EQ(QApplication::focusWidget(), cancel);
        // Buttons are looked up by object name, so renaming them in the dialog breaks this test.
        QWidget* target = onDelete ? dialog.findChild<QPushButton*>(QStringLiteral("confirmButton")) : cancel;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        // Return on the focused button decides the answer: confirm gives Accepted and cancel gives
        // Rejected.
        EXPECT_EQ(dialog.result(), onDelete ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST(DialogFocus, FormsOpenOnTheirFirstField) {
    testing::TempDatabase database;
    Vehicle vehicle;
    vehicle.unitName = "1号車";
    vehicle.registrationNumber = "品川 100 か 12-34";
    // One vehicle with one saved reading gives the controller a row for the "corrected reading"
    // case.
    const std::int64_t vehicleId = database.db().saveVehicle(vehicle);
    database.db().saveMeterRecord({vehicleId, Date(2024, 1, 31), 12000, false});
    AppController controller(database.db());
    controller.load();
    // front() needs at least one row, so load() must run after the reading is saved.
    const MeterRow reading = controller.meterRows().front();

    const struct {
        const char* name;
        std::function<QDialog*()> open;
        std::string focused;
    } cases[] = {
        {"new vehicle", [&] { return new VehicleDialog(controller, std::nullopt, nullptr); }, "unitField"},
        {"edited vehicle",
         [&] { return new VehicleDialog(controller, controller.vehicles().front(), nullptr); }, "unitField"},
        {"new reading", [&] { return new MeterDialog(controller, std::nullopt, Date(2024, 2, 29), nullptr); },
         "vehicleCombo"},
        {"corrected reading",
         [&] { return new MeterDialog(controller, reading, Date(2024, 2, 29), nullptr); }, "odometerField"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialogs are created without a parent, so unique_ptr deletes each one at the end of
        // its pass.
        std::unique_ptr<QDialog> dialog(c.open());
        showAndSettle(dialog.get());
        // ASSERT ends the case before a null focus widget could be dereferenced on the next line.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focused);
    }
}

} // namespace rolvane
