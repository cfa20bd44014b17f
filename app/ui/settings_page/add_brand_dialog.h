#pragma once

#include "ui/common/form_dialog.h"

#include <optional>
#include <string>

namespace rolvane {

class TextField;

// "メーカー・銘柄を追加": one name field, focused at once; "登録" or Enter confirms. It saves nothing
// itself: the caller saves brandName() once the dialog was accepted.
class AddBrandDialog : public FormDialog {
    Q_OBJECT
public:
    explicit AddBrandDialog(QWidget* parent);

    TextField* nameField() const { return m_name; }
    // The name to save, trimmed; nothing when the field holds no name.
    std::optional<std::string> brandName() const;

private:
    TextField* m_name;
};

} // namespace rolvane
