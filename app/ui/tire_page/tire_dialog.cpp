/*
 * Builds the tire form dialog and connects it to the check, problem-field and save hooks of
 * FormDialog. The constructor turns the optional tire and today into a TireForm with tireFormFor
 * and lays out one widget per form member in addFields. It then registers three lambdas, and each
 * of them rebuilds the form from the widgets through tireForm() every time it runs. The status
 * combo exists only when an unmounted tire is edited, so every read of m_status has to allow for
 * null. Any failure while saving is rethrown as a StateError that carries tireSaveFailureMessage
 * text.
 */
#include "ui/tire_page/tire_dialog.h"

#include "app_controller.h"
#include "domain/errors.h"
#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// Creates a labelled field whose inner line edit gets the object name and the input method hints,
// filled with the converted text; it has no parent until the caller adds it to a layout.
TextField* textField(const QString& label, const QString& objectName, const std::string& text,
                     Qt::InputMethodHints hints = Qt::ImhNone) {
    auto* field = new TextField(label);
    field->edit()->setObjectName(objectName);
    field->edit()->setInputMethodHints(hints);
    field->setText(toQString(text));
    return field;
}

ComboField* comboField(const QString& label, const QString& objectName) {
    auto* field = new ComboField(label);
    field->combo()->setObjectName(objectName);
    return field;
}

// Each value becomes an item that shows label(value) and holds int(value) as data, so chosen() can
// turn the data back into the enum; if `current` is not among `values`, findData gives -1 and the
// combo is left with no current item.
template <typename Value, std::size_t Count>
void addChoices(QComboBox* combo, const std::array<Value, Count>& values, Value current) {
    for (const Value value : values) {
        combo->addItem(toQString(std::string(label(value))), int(value));
    }
    combo->setCurrentIndex(combo->findData(int(current)));
}

// With no current item (index -1, as after an unmatched addChoices) the fallback is returned
// instead of converting data that isn't there.
template <typename Value> Value chosen(const QComboBox* combo, Value fallback) {
    return combo->currentIndex() < 0 ? fallback : Value(combo->currentData().toInt());
}

} // namespace

TireDialog::TireDialog(AppController& controller, const std::optional<Tire>& tire, bool mounted,
                       const Date& today, QWidget* parent)
    : FormDialog(tire ? QStringLiteral("タイヤを編集") : QStringLiteral("タイヤ登録"), QStringLiteral("保存"),
                 parent),
      m_controller(controller), m_tire(tire), m_initialStatus(tire ? tire->status : TireStatus::stored) {
    setObjectName(QStringLiteral("tireDialog"));
    // The status combo is offered only when `tire` is present and not mounted; a new tire never
    // gets it and keeps TireStatus::stored through m_initialStatus.
    const TireForm initial = tireFormFor(tire, today);
    addFields(initial, brandChoices(controller.brandOptions(), initial.brand), tire && !mounted);
    resize(560, 680);

    setCheck([this] { return checkTireForm(tireForm()); });
    setProblemField([this]() -> QWidget* {
        // When no field is reported invalid, focus goes to the number field; the switch covers
        // every enumerator, so the nullptr after it is reached only by a value outside the enum.
        switch (invalidTireField(tireForm()).value_or(TireFormField::number)) {
        case TireFormField::number:
            return m_number->edit();
        case TireFormField::replacementDistance:
            return m_replacementDistance->edit();
        case TireFormField::initialDistance:
            return m_initialDistance->edit();
        case TireFormField::initialTreadDepth:
            return m_initialTread->edit();
        case TireFormField::replacementTreadDepth:
            return m_replacementTread->edit();
        }
        return nullptr;
    });
    // m_tire is passed along so that tireFromForm builds either a new record or an edit of the
    // loaded one; exceptions of any type become a StateError whose text embeds the controller's
    // failure text.
    setSave([this] {
        try {
            m_controller.saveTire(tireFromForm(tireForm(), m_tire));
        } catch (...) {
            throw StateError(tireSaveFailureMessage(AppController::failureText(std::current_exception())));
        }
    });
}

void TireDialog::addFields(const TireForm& initial, const std::vector<std::string>& brandChoices,
                           bool offerStatus) {
    QVBoxLayout* fields = FormDialog::form();
    m_number = textField(QStringLiteral("タイヤ番号（必須・重複不可）"), QStringLiteral("numberField"),
                         initial.number);
    m_number->edit()->setPlaceholderText(QStringLiteral("T001"));
    fields->addWidget(m_number);

    m_brand = comboField(QStringLiteral("メーカー・銘柄"), QStringLiteral("brandField"));
    // "未選択" holds an empty QString as data, and tireForm reads the brand from the item data, not
    // from its shown text.
    m_brand->combo()->addItem(QStringLiteral("未選択"), QString());
    for (const std::string& choice : brandChoices) {
        m_brand->combo()->addItem(toQString(choice), toQString(choice));
    }
    m_brand->combo()->setCurrentIndex(m_brand->combo()->findData(toQString(initial.brand)));
    m_brand->setHelperText(QStringLiteral("設定画面で候補を登録できます"));
    fields->addWidget(m_brand);

    m_size = textField(QStringLiteral("サイズ"), QStringLiteral("sizeField"), initial.size);
    fields->addWidget(m_size);

    m_kind = comboField(QStringLiteral("種類"), QStringLiteral("kindField"));
    addChoices(m_kind->combo(), kAllTireKinds, initial.kind);
    fields->addWidget(m_kind);

    m_replacementDistance =
        textField(QStringLiteral("交換目安走行距離（km）"), QStringLiteral("replacementDistanceField"),
                  initial.replacementDistance, Qt::ImhDigitsOnly);
    fields->addWidget(m_replacementDistance);

    m_initialTread = textField(QStringLiteral("管理開始時の溝（mm）"), QStringLiteral("initialTreadField"),
                               initial.initialTreadDepth, Qt::ImhFormattedNumbersOnly);
    m_replacementTread =
        textField(QStringLiteral("交換基準の溝（mm）"), QStringLiteral("replacementTreadField"),
                  initial.replacementTreadDepth, Qt::ImhFormattedNumbersOnly);
    // Both tread fields get stretch factor 1, so they split the row's width evenly.
    auto* treads = new QHBoxLayout;
    treads->setSpacing(12);
    treads->addWidget(m_initialTread, 1);
    treads->addWidget(m_replacementTread, 1);
    fields->addLayout(treads);

    m_unitPrice = textField(QStringLiteral("次回購入予定単価（税込・円）"), QStringLiteral("unitPriceField"),
                            initial.nextUnitPrice, Qt::ImhDigitsOnly);
    fields->addWidget(m_unitPrice);

    m_noPriorDistance = new QCheckBox(QStringLiteral("管理開始前の累計距離は不明"));
    m_noPriorDistance->setObjectName(QStringLiteral("noPriorDistanceBox"));
    m_noPriorDistance->setAccessibleName(m_noPriorDistance->text());
    m_noPriorDistance->setChecked(initial.noPriorDistance);
    fields->addWidget(m_noPriorDistance);

    m_initialDistance =
        textField(QStringLiteral("管理開始時点の累計（km）"), QStringLiteral("initialDistanceField"),
                  initial.initialDistance, Qt::ImhDigitsOnly);
    // setChecked ran before the toggled connection below, so the starting visibility has to be set
    // by hand; afterwards, checking the box hides the distance field and unchecking shows it.
    m_initialDistance->setVisible(!initial.noPriorDistance);
    fields->addWidget(m_initialDistance);
    connect(m_noPriorDistance, &QCheckBox::toggled, m_initialDistance, &QWidget::setHidden);

    m_managementStart = new DateRow(QStringLiteral("管理開始日"), initial.managementStartDate);
    m_managementStart->setObjectName(QStringLiteral("managementStartRow"));
    fields->addWidget(m_managementStart);

    m_notes = textField(QStringLiteral("備考"), QStringLiteral("notesField"), initial.notes);
    fields->addWidget(m_notes);

    if (offerStatus) {
        m_status = comboField(QStringLiteral("状態"), QStringLiteral("statusField"));
        // Only stored and disposed are offered; a tire whose status is neither gets no current
        // item, and tireForm then falls back to m_initialStatus, so the status stays unchanged.
        addChoices(m_status->combo(), std::array{TireStatus::stored, TireStatus::disposed}, initial.status);
        fields->addWidget(m_status);
    }
    // The stretch keeps the fields packed at the top when the dialog is taller than they need.
    fields->addStretch();
}

// The distance text is read even while its field is hidden, so the form carries it together with
// noPriorDistance. A kind combo without a current item reads as summer, and a missing status combo
// leaves the status unchanged.
TireForm TireDialog::tireForm() const {
    TireForm form;
    form.number = toStdString(m_number->text());
    form.brand = toStdString(m_brand->combo()->currentData().toString());
    form.size = toStdString(m_size->text());
    form.kind = chosen(m_kind->combo(), TireKind::summer);
    form.replacementDistance = toStdString(m_replacementDistance->text());
    form.initialTreadDepth = toStdString(m_initialTread->text());
    form.replacementTreadDepth = toStdString(m_replacementTread->text());
    form.nextUnitPrice = toStdString(m_unitPrice->text());
    form.noPriorDistance = m_noPriorDistance->isChecked();
    form.initialDistance = toStdString(m_initialDistance->text());
    form.managementStartDate = m_managementStart->date();
    form.notes = toStdString(m_notes->text());
    form.status = m_status ? chosen(m_status->combo(), m_initialStatus) : m_initialStatus;
    return form;
}

} // namespace rolvane
