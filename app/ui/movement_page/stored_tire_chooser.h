#pragma once

// Choosing a stored tire for an empty slot without dragging: the tires in storage, each with its
// number, size and newest tread, in a list that starts at the first. "次へ" (or Enter, or a double
// click on a tire) accepts; the caller then handles the choice as a drop of that tire on the slot.

#include "domain/records.h"
#include "ui/common/form_dialog.h"

#include <vector>

class QListWidget;

namespace rolvane {

class StoredTireChooser : public FormDialog {
    Q_OBJECT
public:
    struct Choice {
        Tire tire;
        // "T00002　11R22.5　残り溝 6.0mm（2024-06-30）"
        std::string text;
    };

    StoredTireChooser(const QString& title, std::vector<Choice> choices, QWidget* parent);

    const Tire& chosenTire() const;
    QListWidget* list() const { return m_list; }

private:
    std::vector<Choice> m_choices;
    QListWidget* m_list;
};

} // namespace rolvane
