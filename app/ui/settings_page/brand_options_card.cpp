#include "ui/settings_page/brand_options_card.h"

#include "ui/common/buttons.h"
#include "ui/common/flow_layout.h"
#include "ui/common/formats.h"
#include "ui/common/text.h"
#include "ui/settings_page/card_heading.h"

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
    clearChips();
    for (const std::string& option : options) {
        const QString name = toQString(option);
        QToolButton* deleteButton = nullptr;
        m_chips->addWidget(createBrandChip(name, m_chipArea, deleteButton));
        connect(deleteButton, &QToolButton::clicked, this, [this, name] { emit deleteRequested(name); });
    }
    m_emptyText->setVisible(options.empty());
    m_chipArea->setVisible(!options.empty());
}

void BrandOptionsCard::clearChips() {
    // A chip's own delete button may be what led here: the chip must outlive its click.
    while (QLayoutItem* item = m_chips->takeAt(0)) {
        if (QWidget* chip = item->widget()) {
            chip->hide();
            chip->setParent(nullptr);
            chip->deleteLater();
        }
        delete item;
    }
}

} // namespace rolvane
