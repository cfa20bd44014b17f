/*
 * Shows one drop-down per import field of the draft's kind, two to a grid row, inside a scroll
 * area. Each activation writes the chosen column, or none, into the draft and signals
 * completeChanged. enter() rebuilds every drop-down from the draft's current header and column
 * choices. Item data -1 means "not imported"; any other value is a column index.
 */
#include "ui/settings_page/import_columns_page.h"

#include "presentation/import_draft.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"

#include <QComboBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace rolvane {

ImportColumnsPage::ImportColumnsPage(ImportDraft& draft, QWidget* parent)
    : ImportPage(parent), m_draft(draft) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 4, 24, 8);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    const auto& fields = importFields(draft.kind());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto* field = new ComboField(toQString(fieldChoiceLabel(fields[i])));
        QComboBox* box = field->combo();
        box->setObjectName(QStringLiteral("fieldBox%1").arg(i));
        // The lambda captures i, so the draft learns which field changed by its position in the
        // importFields list. The -1 item becomes nullopt.
        connect(box, &QComboBox::activated, this, [this, i, box] {
            const int column = box->currentData().toInt();
            m_draft.chooseColumn(i, column >= 0 ? std::optional(std::size_t(column)) : std::nullopt);
            emit completeChanged();
        });
        m_fieldBoxes.push_back(box);
        // Field i goes to row i/2, column i%2. With five fields, fields 0–1 fill row 0, fields 2–3
        // fill row 1, and field 4 sits alone on the left of row 2.
        grid->addWidget(field, int(i / 2), int(i % 2));
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // The row after the last one takes the spare height, which keeps the drop-downs packed at the
    // top. With five fields that is (5+1)/2 = 3.
    grid->setRowStretch(int((fields.size() + 1) / 2), 1);

    // The drop-downs scroll when they outgrow the dialog.
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("dialogForm"));
    form->setLayout(grid);
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("mappingScroll"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(form);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
}

QString ImportColumnsPage::title() const {
    return QStringLiteral("手順 2 / 3：列の対応");
}

bool ImportColumnsPage::isComplete() const {
    return m_draft.requiredFieldsChosen();
}

void ImportColumnsPage::enter() {
    const SpreadsheetRow& header = m_draft.header();
    for (std::size_t i = 0; i < m_fieldBoxes.size(); ++i) {
        QComboBox* box = m_fieldBoxes[i];
        box->clear();
        box->addItem(QStringLiteral("（取り込まない）"), -1);
        for (std::size_t column = 0; column < m_draft.columnChoices(); ++column) {
            box->addItem(toQString(columnChoiceText(column, header)), int(column));
        }
        const auto chosen = m_draft.columns()[i];
        // Item 0 is "not imported", so column c sits at index c+1. A draft column of 2 selects
        // index 3; no column selects index 0.
        box->setCurrentIndex(chosen ? int(*chosen) + 1 : 0);
    }
}

QWidget* ImportColumnsPage::firstControl() const {
    return m_fieldBoxes.front();
}

// Finds the box by the field's position in the kind's field list. Returns nullptr when this kind
// has no such field.
QComboBox* ImportColumnsPage::fieldBox(ImportField field) const {
    const auto& fields = importFields(m_draft.kind());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].field == field) {
            return m_fieldBoxes[i];
        }
    }
    return nullptr;
}

} // namespace rolvane
