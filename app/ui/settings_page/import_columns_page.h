#pragma once

// The import wizard's second page: the column of each field, as matched by the header names; the
// brand may take two columns (メーカー and 銘柄). Complete when every required field has a column.

#include "presentation/import_mapping.h"
#include "ui/settings_page/import_page.h"

#include <vector>

class QComboBox;

namespace rolvane {

class ImportDraft;

class ImportColumnsPage : public ImportPage {
    Q_OBJECT
public:
    explicit ImportColumnsPage(ImportDraft& draft, QWidget* parent = nullptr);

    QString title() const override;
    bool isComplete() const override;
    void enter() override;
    QWidget* firstControl() const override;

    QComboBox* fieldBox(ImportField field) const;

private:
    ImportDraft& m_draft;
    std::vector<QComboBox*> m_fieldBoxes;
};

} // namespace rolvane
