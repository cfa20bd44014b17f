/*
 * Tests the shared widgets of the user interface one behaviour at a time, each on its own
 * stack-built widget. Messages and errors go to a single snackbar per window, and form dialogs run
 * their check before their save and stay open on either failure. Confirmation, FileChooser and
 * DatePicker are driven through seams: answers are queued with setNext… calls, used up in order,
 * and the last request is kept for checks, with reset clearing them. Date widgets are checked for
 * range clamping, Japanese labels and accessible cell names.
 */
#include "domain/errors.h"
#include "ui/common/confirmation.h"
#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/file_chooser.h"
#include "ui/common/form_dialog.h"
#include "ui/common/page_header.h"
#include "ui/common/snackbar.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace rolvane {

TEST(Snackbar, ShowsFailuresRedWithTheirTextAndReplacesTheShownMessage) {
    QWidget window;
    window.resize(800, 600);
    showMessage(&window, QStringLiteral("復元しました。"));
    // showMessage puts a snackbar on the window, and an ordinary message is not marked as an
    // error.
    ASSERT_NE(Snackbar::shownIn(&window), nullptr);
    EXPECT_FALSE(Snackbar::shownIn(&window)->isError());

    auto* inner = new QWidget(&window);
    // Shown from a child widget, the error still lands in the window's snackbar and replaces the
    // message: only one Snackbar child remains.
    showError(inner, StateError(kDatabaseClosedMessage));
    const Snackbar* shown = Snackbar::shownIn(&window);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isError());
    EXPECT_EQ(shown->text(), "データベースが未初期化です");
    EXPECT_EQ(window.findChildren<Snackbar*>().size(), 1);
    EXPECT_EQ(shown->findChild<QLabel*>("snackbarText")->accessibleName(), "データベースが未初期化です");
    EXPECT_EQ(Snackbar::durationMs, 4000);

    // A prefix written twice is shown once.
    showError(&window, QStringLiteral("Bad state: Bad state: 二重"));
    EXPECT_EQ(Snackbar::shownIn(&window)->text(), "Bad state: 二重");
}

namespace {

// The check refuses an empty field; the save counts each call and throws a StateError when the
// field holds refused, as a store refusal would.
struct FormDialogFixture {
    FormDialogFixture() {
        dialog.form()->addWidget(field);
        dialog.setCheck([this]() -> std::optional<std::string> {
            if (field->text().isEmpty()) {
                return "番号を入力してください。";
            }
            return std::nullopt;
        });
        dialog.setSave([this] {
            ++saves;
            if (field->text() == "refused") {
                throw StateError("このタイヤは指定期間にすでに取り付けられています。");
            }
        });
        dialog.show();
        // Lets the shown dialog process its events so isVisible and the snackbar lookups see it
        // open.
        QApplication::processEvents();
    }

    QString shownMessage() const {
        const Snackbar* snackbar = Snackbar::shownIn(&dialog);
        return snackbar ? snackbar->text() : QString();
    }

    // Declared before dialog because dialog is built with &parent; members are destroyed in
    // reverse, so the dialog goes first.
    QWidget parent;
    FormDialog dialog{QStringLiteral("タイヤを登録"), QStringLiteral("保存"), &parent};
    TextField* field = new TextField(QStringLiteral("タイヤ番号"), QStringLiteral("T001"));
    int saves = 0;
};

} // namespace

TEST(FormDialog, StaysOpenWithTheFirstFailedCheckOrTheStoreRefusal) {
    FormDialogFixture f;
    // Empty field: the check fails, so the save never runs and its message is shown.
    f.dialog.confirmButton()->click();
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_EQ(f.saves, 0);
    EXPECT_EQ(f.shownMessage(), "番号を入力してください。");

    f.field->setText(QStringLiteral("refused"));
    // The check passes, so the save runs once and throws; the refusal text is shown and the typed
    // text is kept.
    f.dialog.confirmButton()->click();
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_EQ(f.saves, 1);
    EXPECT_EQ(f.shownMessage(), "このタイヤは指定期間にすでに取り付けられています。");
    EXPECT_EQ(f.field->text(), "refused");
}

TEST(TextField, KeepsATextLongerThanALineEditsDefaultLimit) {
    TextField field(QStringLiteral("備考"));
    // 40000 characters is past QLineEdit's default maxLength of 32767, so a TextField that kept
    // that limit would cut the text.
    const QString pasted(40000, QLatin1Char('x'));
    field.setText(pasted);
    EXPECT_EQ(field.text(), pasted);
}

TEST(FormDialog, EnterConfirmsAndEscapeCancels) {
    FormDialogFixture f;
    f.field->setText(QStringLiteral("T001"));
    // Return in the line edit confirms through the same check and save: one save, result Accepted.
    QTest::keyClick(f.field->edit(), Qt::Key_Return);
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(f.saves, 1);

    // A second fixture, so the cancel starts from a dialog that was never confirmed.
    FormDialogFixture cancelled;
    cancelled.field->setText(QStringLiteral("T002"));
    QTest::keyClick(cancelled.field->edit(), Qt::Key_Escape);
    EXPECT_FALSE(cancelled.dialog.isVisible());
    EXPECT_EQ(cancelled.dialog.result(), QDialog::Rejected);
    EXPECT_EQ(cancelled.saves, 0);
}

TEST(FormDialog, NamesItselfAndItsButtons) {
    FormDialogFixture f;
    EXPECT_EQ(f.dialog.accessibleName(), "タイヤを登録");
    EXPECT_EQ(f.dialog.cancelButton()->text(), "キャンセル");
    EXPECT_EQ(f.dialog.confirmButton()->accessibleName(), "保存");
    EXPECT_EQ(f.field->edit()->accessibleName(), "タイヤ番号");
    EXPECT_EQ(f.field->edit()->placeholderText(), "T001");
    EXPECT_EQ(ComboField(QStringLiteral("理由")).combo()->accessibleName(), "理由");
}

TEST(Confirmation, DeleteQuestionIsTitledWithTheNameAndAnsweredThroughTheSeam) {
    // Answers are queued in order: the first confirmDelete gets false, the second gets true, and
    // lastQuestion holds the second, titled from its name.
    Confirmation::reset();
    Confirmation::setNextAnswer(false);
    Confirmation::setNextAnswer(true);
    EXPECT_FALSE(confirmDelete(nullptr, QStringLiteral("1号車"), QStringLiteral("この車両を削除します。")));
    EXPECT_TRUE(confirmDelete(nullptr, QStringLiteral("T001"), QStringLiteral("このタイヤを削除します。")));
    const auto asked = Confirmation::lastQuestion();
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->title, "T001を削除しますか？");
    EXPECT_EQ(asked->confirmText, "削除");
    EXPECT_TRUE(asked->destructive);
}

TEST(Confirmation, AParentClosedWhileTheQuestionIsOpenEndsItUnanswered) {
    Confirmation::reset();
    auto* parent = new QWidget;
    parent->show();
    // The parent is deleted from the event loop while the question is open; confirmDelete has to
    // come back false, not wait for an answer.
    QTimer::singleShot(0, parent, &QObject::deleteLater);
    EXPECT_FALSE(confirmDelete(parent, "T-001", "この記録を削除します。"));
}

TEST(FileChooser, AnswersThroughTheSeam) {
    FileChooser::reset();
    // The folder path answers the first chooser call, nullopt the second, which then returns
    // nullopt as a cancel; lastTitle is the most recent title.
    FileChooser::setNextPath(QStringLiteral("/tmp/backups"));
    FileChooser::setNextPath(std::nullopt);
    EXPECT_EQ(chooseFolder(nullptr, QStringLiteral("バックアップ保存先を選択")),
              QStringLiteral("/tmp/backups"));
    EXPECT_EQ(chooseOpenFile(nullptr, QStringLiteral("復元"), {QStringLiteral("db")}), std::nullopt);
    EXPECT_EQ(FileChooser::lastTitle(), "復元");
}

TEST(DatePicker, ClampsTheInitialDateIntoTheSelectableRange) {
    const Date first(2024, 4, 1);
    const Date last(2100, 1, 1);
    struct Case {
        Date initial;
        Date shown;
    };
    // Before the range gives the first date, inside keeps it, past the end gives the last, and the
    // first date itself is kept.
    for (const Case& c : {Case{Date(2024, 3, 31), first}, Case{Date(2024, 5, 10), Date(2024, 5, 10)},
                          Case{Date(2100, 1, 2), last}, Case{first, first}}) {
        DatePickerDialog dialog(c.initial, first, last, nullptr);
        EXPECT_EQ(dialog.selectedDate(), c.shown) << c.initial.text();
        EXPECT_EQ(dialog.calendar()->minimumDate(), QDate(2024, 4, 1));
        EXPECT_EQ(dialog.calendar()->maximumDate(), QDate(2100, 1, 1));
    }
    // Month names in Japanese, as the rest of the program.
    DatePickerDialog march(Date(2024, 3, 5), Date(2024, 1, 1), kLastSelectableDate, nullptr);
    // Reads the month button by Qt's own object name in QCalendarWidget.
    EXPECT_EQ(march.calendar()->findChild<QToolButton*>("qt_calendar_monthbutton")->text().toStdString(),
              "3月");
}

// March 2024 starts on a Friday; September 2024 on a Sunday, the week's first day in Japan, where
// the calendar shows the whole week before it first.
TEST(DatePicker, NamesEachDayCellByItsFullDate) {
    for (const auto& [picked, name] : {std::pair{Date(2024, 3, 5), "2024年3月5日（火）"},
                                       std::pair{Date(2024, 9, 1), "2024年9月1日（日）"}}) {
        SCOPED_TRACE(name);
        DatePickerDialog dialog(picked, Date(2024, 1, 1), kLastSelectableDate, nullptr);
        auto* view = dialog.calendar()->findChild<QTableView*>("qt_calendar_calendarview");
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view);
        const QAbstractItemModel* model = view->model();
        // Qt counts a header row and column before the cells.
        const auto cell = [&](int row, int column) { return grid->child((row + 1) * 8 + column + 1); };
        int selected = 0;
        // Model row 0 is skipped; each remaining cell's spoken name must hold the day number the
        // model shows, and exactly one of them is selected, spoken with the full date.
        for (int row = 1; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString spoken = cell(row, column)->text(QAccessible::Name);
                const QString day = model->index(row, column).data().toString();
                EXPECT_TRUE(spoken.contains(QStringLiteral("月%1日（").arg(day))) << spoken.toStdString();
                if (cell(row, column)->state().selected) {
                    ++selected;
                    EXPECT_EQ(spoken.toStdString(), name);
                }
            }
        }
        EXPECT_EQ(selected, 1);
        EXPECT_EQ(grid->indexOfChild(cell(2, 3)), 3 * 8 + 4);
    }
}

TEST(DateRow, APickReplacesTheDateAndACancelKeepsIt) {
    DatePicker::reset();
    DateRow row(QStringLiteral("取付日"), Date(2024, 6, 30));
    // The range set here is what the picker is asked for: lastRequest gives its first date and the
    // row's date at the time.
    row.setRange(Date(2024, 1, 15), kLastSelectableDate);
    QSignalSpy changed(&row, &DateRow::dateChanged);
    EXPECT_EQ(row.findChild<QLabel*>("dateRowValue")->text(), "2024/06/30");

    DatePicker::setNextPick(Date(2024, 3, 5));
    // Clicking the row opens the picker; the queued pick replaces the date, relabels it and emits
    // dateChanged once.
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_EQ(row.date(), Date(2024, 3, 5));
    EXPECT_EQ(row.findChild<QLabel*>("dateRowValue")->text(), "2024/03/05");
    EXPECT_EQ(changed.count(), 1);
    const auto request = DatePicker::lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->first, Date(2024, 1, 15));
    EXPECT_EQ(request->initial, Date(2024, 6, 30));

    DatePicker::setNextPick(std::nullopt);
    // A nullopt pick is a cancel: the date stays and no signal follows.
    row.pick();
    EXPECT_EQ(row.date(), Date(2024, 3, 5));
    EXPECT_EQ(changed.count(), 1);

    // With picking turned off, pick() leaves the date even with a pick queued; reset then clears
    // the unused pick so it cannot answer a later test.
    row.setPickable(false);
    DatePicker::setNextPick(Date(2030, 1, 1));
    row.pick();
    EXPECT_EQ(row.date(), Date(2024, 3, 5));
    DatePicker::reset();
}

TEST(PageHeader, GivesTheTextsTheWholeWidthWithoutTrailingControls) {
    PageHeader header(QStringLiteral("ホーム"), QStringLiteral("入力状況と購入準備をひと目で確認できます。"));
    header.resize(600, 80);
    header.show();
    QApplication::processEvents();
    // Without trailing controls the title label gets the header's full 600 width.
    EXPECT_EQ(header.trailing(), nullptr);
    EXPECT_EQ(header.titleLabel()->width(), 600);
}

} // namespace rolvane
