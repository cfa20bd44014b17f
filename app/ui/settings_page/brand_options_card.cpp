#include "ui/settings_page/brand_options_card.h"

#include "ui/common/buttons.h"
#include "ui/common/flow_layout.h"
#include "ui/common/formats.h"
#include "ui/common/retire.h"
#include "ui/common/text.h"
#include "ui/settings_page/card_heading.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// A brand option: its name and a small button that removes it from the options.
QFrame* createBrandChip(const QString& name, QWidget* parent, QToolButton*& deleteButton) {
    auto* chip = new QFrame(parent);
    chip->setObjectName(QStringLiteral("brandChip"));
    chip->setProperty("role", QStringLiteral("chip"));
    chip->setAccessibleName(name);
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* text = new QLabel(name, chip);
    text->setProperty("role", QStringLiteral("chipText"));
    text->setTextFormat(Qt::PlainText);
    deleteButton = createIconButton(QStringLiteral("close"), QStringLiteral("候補から削除"), chip);
    deleteButton->setObjectName(QStringLiteral("deleteBrandButton"));
    // Several chips carry the same button; the description tells a screen reader which one it is.
    deleteButton->setAccessibleDescription(name);
    deleteButton->setIconSize(QSize(16, 16));
    deleteButton->setFixedSize(24, 24);
    auto* layout = new QHBoxLayout(chip);
    layout->setContentsMargins(12, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(text);
    layout->addWidget(deleteButton);
    return chip;
}

} // namespace

BrandOptionsCard::BrandOptionsCard(QWidget* parent)
    : Card(parent),
      m_add(createButton(QStringLiteral("追加"), ButtonVariant::filled, QStringLiteral("add"), this)),
      m_emptyText(createLabel(QStringLiteral("まだ登録されていません。例：ブリヂストン M888"),
                              TextRole::muted, this)),
      m_chipArea(new QWidget(this)), m_chips(new FlowLayout(m_chipArea, 8)) {
    setObjectName(QStringLiteral("brandOptionsCard"));
    m_add->setObjectName(QStringLiteral("addBrandButton"));
    m_emptyText->setObjectName(QStringLiteral("brandEmptyText"));
    m_chipArea->setObjectName(QStringLiteral("brandChips"));
    m_chips->setContentsMargins(0, 0, 0, 0);

    auto* note = createLabel(QStringLiteral("ここで登録した候補をタイヤ登録時に選択できます。"),
                             TextRole::muted, this);
    QHBoxLayout* heading =
        createCardHeading(this, QStringLiteral("factory"), QStringLiteral("メーカー・銘柄マスター"), note);
    heading->addWidget(m_add, 0, Qt::AlignVCenter);

    body()->setSpacing(16);
    body()->addLayout(heading);
    body()->addWidget(m_emptyText);
    body()->addWidget(m_chipArea);
    m_chipArea->hide();

    connect(m_add, &QPushButton::clicked, this, &BrandOptionsCard::addRequested);
}

void BrandOptionsCard::setOptions(const std::vector<std::string>& options) {
    if (options == m_options) {
        return;
    }
    m_options = options;
    const qsizetype focused =
        m_deleteButtons.indexOf(qobject_cast<QToolButton*>(QApplication::focusWidget()));
    // A chip's own delete button may be what led here: the old chips must outlive its click.
    const QList<QWidget*> oldChips = takeChips();
    for (const std::string& option : options) {
        addChip(toQString(option));
    }
    // The focus stays in the card: on the button now at the removed one's place, else on "追加". It
    // moves before the old chips go, so that no control outside the card takes it on the way.
    if (focused >= 0) {
        QWidget* next = m_add;
        if (focused < m_deleteButtons.size()) {
            next = m_deleteButtons[focused];
        }
        next->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* chip : oldChips) {
        retire(chip);
    }
    m_emptyText->setVisible(options.empty());
    m_chipArea->setVisible(!options.empty());
}

void BrandOptionsCard::addChip(const QString& name) {
    QToolButton* deleteButton = nullptr;
    m_chips->addWidget(createBrandChip(name, m_chipArea, deleteButton));
    connect(deleteButton, &QToolButton::clicked, this, [this, name] { emit deleteRequested(name); });
    // Chips are made after the later cards: without this their buttons would come after them.
    QWidget* previous = m_deleteButtons.isEmpty() ? static_cast<QWidget*>(m_add) : m_deleteButtons.last();
    QWidget::setTabOrder(previous, deleteButton);
    m_deleteButtons.append(deleteButton);
}

QList<QWidget*> BrandOptionsCard::takeChips() {
    QList<QWidget*> chips;
    while (QLayoutItem* item = m_chips->takeAt(0)) {
        chips.append(item->widget());
        delete item;
    }
    m_deleteButtons.clear();
    return chips;
}

} // namespace rolvane
