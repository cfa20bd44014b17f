#pragma once

// Text and drop-down fields with the program's decoration: the label as a caption above a white,
// outlined, compact editor, an optional hint inside the empty editor, an optional suffix text inside
// its right end and an optional helper line under it. The editor's accessible name is the label.
//
//   auto* odometer = new TextField("取付時メーター（km）", "例：123,456");
//   odometer->edit()->setObjectName("odometerField");
//   auto* unit = new TextField("号車（数字を入力）", "1");
//   unit->setSuffix("号車");
//   unit->setHelperText("数字だけ入力してください。保存時に「号車」が付きます。");
//   auto* reason = new ComboField("理由");
//   reason->combo()->addItems({"季節交換", "ローテーション"});
//   auto* search = new TextField("検索", "タイヤ番号・メーカー");
//   search->setLeadingIcon("search");
//
// For an editor made elsewhere, decorateField() applies the same hint and accessible name.

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace rolvane {

void decorateField(QLineEdit* edit, const QString& label, const QString& hint = {});

class FormField : public QWidget {
    Q_OBJECT
public:
    FormField(const QString& label, QWidget* editor, QWidget* parent = nullptr);

    QLabel* caption() const { return m_caption; }
    QWidget* editor() const { return m_editor; }
    void setHelperText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_caption;
    QLabel* m_helper = nullptr;
    QWidget* m_editor;
};

class TextField : public FormField {
    Q_OBJECT
public:
    explicit TextField(const QString& label, const QString& hint = {}, QWidget* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);
    // A fixed text shown inside the field after what is typed, e.g. "号車" or "km".
    void setSuffix(const QString& suffix);
    void setLeadingIcon(const QString& iconName);

private:
    QLineEdit* m_edit;
};

class ComboField : public FormField {
    Q_OBJECT
public:
    explicit ComboField(const QString& label, const QString& hint = {}, QWidget* parent = nullptr);
    QComboBox* combo() const { return m_combo; }

private:
    QComboBox* m_combo;
};

} // namespace rolvane
