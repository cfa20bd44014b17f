/*
 * Builds the chooser's form: a caption tied to a list with one row per choice, in the order given,
 * so the current row is also the index into the stored choices that chosenTire reads.
 */
#include "ui/movement_page/stored_tire_chooser.h"

#include "ui/common/formats.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace rolvane {

namespace {

constexpr int kVisibleRows = 8;

} // namespace

StoredTireChooser::StoredTireChooser(const QString& title, std::vector<Choice> choices, QWidget* parent)
    : FormDialog(title, QStringLiteral("次へ"), parent), m_choices(std::move(choices)),
      m_list(new QListWidget) {
    setObjectName(QStringLiteral("storedTireChooser"));
    const QString name = QStringLiteral("保管中のタイヤ");
    auto* caption = new QLabel(name);
    caption->setProperty("role", QStringLiteral("fieldLabel"));
    caption->setBuddy(m_list);
    m_list->setObjectName(QStringLiteral("storedTireList"));
    m_list->setProperty("role", QStringLiteral("choiceList"));
    m_list->setAccessibleName(name);
    m_list->setUniformItemSizes(true);
    for (const Choice& choice : m_choices) {
        m_list->addItem(toQString(choice.text));
    }
    // Starting on the first row lets Enter accept at once; chosenTire reads no current row as row
    // 0, so at least one choice is needed.
    m_list->setCurrentRow(0);
    // Tall enough for up to eight rows without scrolling: with three choices, three row heights
    // plus the frame above and below.
    m_list->setMinimumHeight(m_list->sizeHintForRow(0) * std::min<int>(kVisibleRows, int(m_choices.size())) +
                             2 * m_list->frameWidth());
    form()->addWidget(caption);
    form()->addWidget(m_list, 1);
    connect(m_list, &QListWidget::itemActivated, this, &FormDialog::confirm);
}

const Tire& StoredTireChooser::chosenTire() const {
    return m_choices.at(std::size_t(std::max(0, m_list->currentRow()))).tire;
}

} // namespace rolvane
