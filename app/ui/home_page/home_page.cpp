/*
 * Builds the home screen once in the constructor and fills its texts in refresh, the Screen
 * override that the constructor also calls at the end. The four summary cards take their look from
 * one static table and their value labels from m_values, and refresh lists its counts in the same
 * order, so index i of all three belongs together. The reminder banner opens an inspection round
 * dialog for today with the uninspected-only filter on. refresh leaves the banner's text empty
 * until the controller reports that it is fully loaded.
 */
#include "ui/home_page/home_page.h"

#include "app_controller.h"
#include "presentation/home_summary.h"
#include "presentation/inspection_sheet.h"
#include "ui/common/card.h"
#include "ui/common/column_grid_layout.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/modal.h"
#include "ui/common/page_header.h"
#include "ui/common/reminder_banner.h"
#include "ui/common/scroll_page.h"
#include "ui/common/text.h"
#include "ui/inspection_round/inspection_round_dialog.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// The fixed look of one summary card; its names are Latin-1 C strings that are turned into
// QStrings when the card is built.
struct SummaryCardLook {
    const char* objectName;
    const char* iconName;
    QString caption;
    QColor accent;
};

// Built on the first call; its order must match m_values and the counts in refresh, because all
// three are walked by the same index.
const std::array<SummaryCardLook, 4>& summaryCards() {
    static const std::array<SummaryCardLook, 4> cards{{
        {"summaryInUse", "local_shipping", QStringLiteral("使用中タイヤ"), theme::accentBlue},
        {"summaryRegistered", "inventory_2", QStringLiteral("登録タイヤ"), theme::accentTeal},
        {"summaryUnknownDistance", "warning", QStringLiteral("累計不明"), theme::accentOrange},
        {"summaryMissingPrice", "currency_yen", QStringLiteral("単価未入力"), theme::accentRed},
    }};
    return cards;
}

QString countText(std::int64_t count) {
    // Appends the counter unit to the number; for example, 12 becomes the digits 12 followed by
    // the unit.
    return QString::number(count) + QStringLiteral(" 本");
}

// Icon in its accent on a soft disc of the same colour, caption and value beside it.
Card* createSummaryCard(const SummaryCardLook& look, QLabel* value) {
    auto* card = new Card;
    card->setObjectName(QString::fromLatin1(look.objectName));
    auto* icon = new QLabel(card);
    // The label is fixed at the disc pixmap's 48-pixel size, so the row never stretches the icon.
    icon->setFixedSize(48, 48);
    icon->setPixmap(materialDiscPixmap(QString::fromLatin1(look.iconName), 48, 26, look.accent));
    auto* caption = createLabel(look.caption, TextRole::muted, card);
    caption->setWordWrap(false);
    // The caller creates the value label and keeps it in m_values; reparenting it here puts it
    // under the card, which then owns it.
    value->setParent(card);
    value->setObjectName(QStringLiteral("value"));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(caption);
    texts->addWidget(value);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    // The texts column takes all the stretch, so the icon keeps its size as the card widens.
    row->addLayout(texts, 1);
    card->body()->setContentsMargins(20, 18, 20, 18);
    card->body()->addLayout(row);
    return card;
}

Card* createGuideCard() {
    auto* card = new Card;
    card->setObjectName(QStringLiteral("guideCard"));
    card->body()->setContentsMargins(20, 18, 20, 20);
    card->body()->setSpacing(10);
    auto* heading = createLabel(QStringLiteral("はじめに"), TextRole::title, card);
    auto* guide = createLabel(
        QStringLiteral("1. 車両を登録  →  2. 基準日のメーターを入力  →  3. タイヤを登録  →  "
                       "4. タイヤを取り付け\n"
                       "その後は月末メーターを入力すると、履歴から距離・予測・予算を再計算します。"),
        TextRole::body, card);
    guide->setObjectName(QStringLiteral("guideText"));
    auto* warningIcon = new QLabel(card);
    warningIcon->setPixmap(materialPixmap(QStringLiteral("warning_amber"), 20, theme::warningText));
    auto* safety = createLabel(QStringLiteral("安全上の注意：交換予測は購入予算用の目安です。"
                                              "タイヤの安全性を保証するものではありません。"),
                               TextRole::warning, card);
    safety->setObjectName(QStringLiteral("safetyNote"));
    auto* safetyRow = new QHBoxLayout;
    safetyRow->setSpacing(8);
    // Top-aligned so the icon stays beside the first line when the note wraps.
    safetyRow->addWidget(warningIcon, 0, Qt::AlignTop);
    safetyRow->addWidget(safety, 1);
    card->body()->addWidget(heading);
    card->body()->addWidget(guide);
    card->body()->addSpacing(4);
    card->body()->addLayout(safetyRow);
    return card;
}

} // namespace

HomePage::HomePage(AppController& controller, QWidget* parent)
    : Screen(controller, parent), m_inspectionBanner(new ReminderBanner(QStringLiteral("inspectionBanner"),
                                                                        QString::fromUtf8(kRoundTitle))) {
    setObjectName(QStringLiteral("homePage"));
    auto* page = new ScrollPage(this);
    page->column()->addWidget(new PageHeader(QStringLiteral("ホーム"),
                                             QStringLiteral("入力状況と購入準備をひと目で確認できます。")));
    page->column()->addWidget(m_inspectionBanner);
    connect(m_inspectionBanner, &ReminderBanner::openRequested, this,
            [this] { execOwned(new InspectionRoundDialog(this->controller(), today(), true, this)); });

    auto* cards = new QWidget;
    cards->setObjectName(QStringLiteral("summaryCards"));
    auto* flow = ColumnGridLayout::balanced(cards, theme::sectionSpacing, 210);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        // Labels start empty; the refresh at the end of the constructor fills them.
        m_values[i] = createLabel({}, TextRole::headline);
        flow->addWidget(createSummaryCard(summaryCards()[i], m_values[i]));
    }
    page->column()->addWidget(cards);
    page->column()->addWidget(createGuideCard());
    // The stretch keeps the cards and the guide at the top when the page is taller than its
    // content.
    page->column()->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    // Runs once the widgets exist, so the counts and the banner are filled before the page is
    // first shown.
    refresh();
}

void HomePage::refresh() {
    // The counts come only from the tires and the active installations.
    const HomeSummary summary = homeSummary(controller().tires(), controller().activeInstallations());
    // Same order as summaryCards(): in use, registered, unknown distance, missing price.
    const std::array counts{summary.tiresInUse, summary.registeredTires, summary.unknownInitialDistance,
                            summary.missingUnitPrice};
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        m_values[i]->setText(countText(counts[i]));
    }
    // Until the inspections are read, every mounted tire would look overdue.
    const int interval = controller().setting(Setting::inspectionIntervalMonths);
    // While loading, the banner gets an empty text; once loaded, overdue inspections are found
    // against today with the configured interval in months, and the same interval is passed on to
    // word the banner.
    m_inspectionBanner->setText(
        controller().isFullyLoaded()
            ? toQString(overdueInspectionsBanner(overdueInspections(controller().activeInstallations(),
                                                                    controller().treadInspections(), today(),
                                                                    interval),
                                                 interval))
            : QString());
}

} // namespace rolvane
