/*
 * Builds a one-field form dialog for a new brand option and turns the field's text into the value
 * to save. The caller reads that value through brandName().
 */
#include "ui/settings_page/add_brand_dialog.h"

#include "presentation/settings_texts.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace rolvane {

AddBrandDialog::AddBrandDialog(QWidget* parent)
    : FormDialog(QStringLiteral("メーカー・銘柄を追加"), QStringLiteral("登録"), parent),
      m_name(new TextField(QStringLiteral("メーカー・銘柄"), QStringLiteral("例：ブリヂストン M888"))) {
    setObjectName(QStringLiteral("addBrandDialog"));
    m_name->edit()->setObjectName(QStringLiteral("brandNameField"));
    form()->addWidget(m_name);
    form()->addStretch();
    m_name->edit()->setFocus();
}

std::optional<std::string> AddBrandDialog::brandName() const {
    // The raw text goes through brandOptionToSave, so that function decides what counts as no
    // name. Whatever it returns is passed on unchanged.
    return brandOptionToSave(toStdString(m_name->text()));
}

} // namespace rolvane
