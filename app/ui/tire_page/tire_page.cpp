/*
 * Builds the tire screen: header buttons, a search field, an order combo, filter chips and a
 * wrapping card list stacked with an empty state. Each change of search text, order or filter
 * calls showTires(false), which recomputes forecasts, filters and sorts through registerTires,
 * resets the model and scrolls to the top. refresh() also recomputes tread warnings and calls
 * showTires(true) to keep the scroll position. The delegate's more button, the view's context menu
 * and item activation all lead to openCardMenu, whose queued actions open dialogs or delete
 * through the controller.
 */
#include "ui/tire_page/tire_page.h"

#include "app_controller.h"
#include "domain/tread_warnings.h"
#include "presentation/inspection_sheet.h"
#include "presentation/tire_forecast.h"
#include "presentation/tire_register.h"
#include "ui/charts/wear_chart_dialog.h"
#include "ui/common/buttons.h"
#include "ui/common/confirmation.h"
#include "ui/common/empty_state.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/modal.h"
#include "ui/common/page_header.h"
#include "ui/common/snackbar.h"
#include "ui/inspection_round/inspection_round_dialog.h"
#include "ui/theme.h"
#include "ui/tire_page/inspection_dialog.h"
#include "ui/tire_page/replacement_dialog.h"
#include "ui/tire_page/tire_card_delegate.h"
#include "ui/tire_page/tire_dialog.h"
#include "ui/tire_page/tire_filter_chips.h"
#include "ui/tire_page/tire_list_model.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace rolvane {

namespace {

// The cards in rows of as many equal columns as fit. The context menu (menu key, Shift+F10,
// right click) asks for the card menu of the card under the pointer or, from the keyboard, of the
// current card.
class TireListView : public QListView {
    Q_OBJECT
public:
    // The delegate becomes a child of the view, so the two are deleted together; the raw pointer
    // is kept for setItemWidth.
    explicit TireListView(TireCardDelegate* delegate, QWidget* parent)
        : QListView(parent), m_delegate(delegate) {
        delegate->setParent(this);
        setItemDelegate(delegate);
        setFlow(QListView::LeftToRight);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
    }

signals:
    void menuRequested(const QModelIndex& index);

protected:
    // Example: a viewport 1000 wide with a 16 px scroll bar gives 983, which holds 2 columns of
    // 491. The width is set before the base class handles the resize, so the layout it starts
    // already sees the new size.
    void resizeEvent(QResizeEvent* event) override {
        // The width rows are laid out in: the view less a scroll bar, whether shown or not; a row
        // holds the items that end before its last pixel.
        const int width = maximumViewportSize().width() -
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()) - 1;
        // Narrower than one minimum card, the list still keeps one column, and each card takes the
        // whole width.
        const int columns = std::max(1, width / TireCardDelegate::minimumCardWidth);
        m_delegate->setItemWidth(width / columns);
        QListView::resizeEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        // From the keyboard the menu is for the current card, from the mouse for the card under
        // the pointer; a click on empty space opens nothing.
        const QModelIndex index =
            event->reason() == QContextMenuEvent::Keyboard ? currentIndex() : indexAt(event->pos());
        if (index.isValid()) {
            // The card the menu acts on also becomes the current card.
            setCurrentIndex(index);
            emit menuRequested(index);
        }
    }

private:
    TireCardDelegate* m_delegate;
};

TireListView* createList(TireListModel* model, QWidget* parent) {
    auto* list = new TireListView(new TireCardDelegate, parent);
    list->setObjectName(QStringLiteral("tireList"));
    list->setAccessibleName(QStringLiteral("タイヤ一覧"));
    list->setProperty("role", QStringLiteral("cardList"));
    list->setModel(model);
    // Uniform sizes let the view take one size hint for every card; the horizontal bar stays off
    // because cards wrap to the width.
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->verticalScrollBar()->setSingleStep(24);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMouseTracking(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

} // namespace

// Widgets built without a parent here are reparented when the layouts below take them in.
TirePage::TirePage(AppController& controller, QWidget* parent)
    : Screen(controller, parent), m_historyActions(controller, this),
      m_search(new TextField(QStringLiteral("検索"), QStringLiteral("タイヤ番号・メーカー"))),
      m_model(new TireListModel(this)), m_list(createList(m_model, this)),
      m_empty(new EmptyState(QStringLiteral("inbox"), QStringLiteral("登録されたタイヤがありません。"))),
      m_content(new QStackedWidget), m_filter(new TireFilterChips),
      m_order(new ComboField(QStringLiteral("並び順"))) {
    setObjectName(QStringLiteral("tirePage"));
    setAutoFillBackground(true);

    auto* add = createButton(QStringLiteral("タイヤを登録"), ButtonVariant::filled, QStringLiteral("add"));
    add->setObjectName(QStringLiteral("addTireButton"));
    connect(add, &QPushButton::clicked, this, [this] { openTireDialog(std::nullopt); });
    auto* round =
        createButton(QString::fromUtf8(kRoundTitle), ButtonVariant::outlined, QStringLiteral("fact_check"));
    round->setObjectName(QStringLiteral("inspectionRoundButton"));
    connect(round, &QPushButton::clicked, this, &TirePage::openInspectionRound);

    m_search->edit()->setObjectName(QStringLiteral("searchField"));
    m_search->setLeadingIcon(QStringLiteral("search"));
    m_search->setMaximumWidth(480);
    // A new search, filter or order starts at the top of the list and does not keep the old scroll
    // position.
    connect(m_search->edit(), &QLineEdit::textChanged, this, [this] { showTires(false); });
    connect(m_filter, &TireFilterChips::filterChanged, this, [this] { showTires(false); });
    m_order->combo()->setObjectName(QStringLiteral("orderField"));
    for (const TireOrder order : kTireOrders) {
        m_order->combo()->addItem(toQString(std::string(orderLabel(order))), int(order));
    }
    m_order->setFixedWidth(180);
    connect(m_order->combo(), &QComboBox::currentIndexChanged, this, [this] { showTires(false); });

    // Both casts hold because createList installed a TireCardDelegate and built a TireListView.
    connect(static_cast<TireCardDelegate*>(m_list->itemDelegate()), &TireCardDelegate::moreClicked, this,
            &TirePage::openCardMenu);
    connect(static_cast<TireListView*>(m_list), &TireListView::menuRequested, this, &TirePage::openCardMenu);
    // Activating a card, as with Enter, opens the same menu as the more button.
    connect(m_list, &QListView::activated, this, &TirePage::openCardMenu);

    m_content->addWidget(m_list);
    m_content->addWidget(m_empty);

    auto* top = new QVBoxLayout;
    top->setContentsMargins(theme::pageMargin, 0, theme::pageMargin, 0);
    top->setSpacing(theme::sectionSpacing);
    top->addWidget(new PageHeader(QStringLiteral("タイヤ"),
                                  QStringLiteral("タイヤは固定番号で1本ずつ管理します。"), {add, round}));
    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(12);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_order);
    searchRow->addStretch();
    top->addLayout(searchRow);
    top->addWidget(m_filter);

    // The cards keep half the gap around them; it makes up the rest of the page margin. The scroll
    // bar takes its room out of the right margin, so the cards line up with the header.
    const int listMargin = theme::pageMargin - TireCardDelegate::gap / 2;
    const int scrollBar =
        m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list->verticalScrollBar());
    m_content->setContentsMargins(listMargin, 0, std::max(0, listMargin - scrollBar), 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, theme::pageMargin, 0, 0);
    // The cards' top half-gap adds back what is taken from the spacing here.
    layout->setSpacing(theme::sectionSpacing - TireCardDelegate::gap / 2);
    layout->addLayout(top);
    layout->addWidget(m_content, 1);

    // Tab follows the screen from top to bottom.
    std::vector<QWidget*> chain{m_search->edit(), m_order->combo()};
    for (const TireFilter filter : kTireFilters) {
        chain.push_back(m_filter->chip(filter));
    }
    chain.push_back(m_list);
    // Each widget passes Tab to the next one in the chain.
    for (std::size_t next = 1; next < chain.size(); ++next) {
        setTabOrder(chain[next - 1], chain[next]);
    }

    // refresh fills the list once at construction.
    refresh();
}

QComboBox* TirePage::orderBox() const {
    return m_order->combo();
}

void TirePage::refresh() {
    // The warnings are set first, because setTiresNeedingCheck notifies no view; the reset in
    // showTires makes them visible.
    m_model->setTiresNeedingCheck(tiresNeedingCheck(controller().tires(), controller().treadInspections(),
                                                    controller().replacementRecords()));
    showTires(true);
}

void TirePage::showTires(bool keepPosition) {
    // The scroll value and the current tire's id are read before the reset, which makes every old
    // index invalid.
    const int scroll = m_list->verticalScrollBar()->value();
    const QModelIndex current = m_list->currentIndex();
    std::optional<std::int64_t> currentId;
    if (current.isValid()) {
        currentId = m_model->tire(current).id;
    }

    const Date now = today();
    TireForecasts forecasts(createPlans(controller().planInputs(), now));
    const int ageLimit = controller().setting(Setting::tireAgeLimitYears);
    const TireListChoice choice{toStdString(m_search->text()), m_filter->filter(),
                                TireOrder(m_order->combo()->currentData().toInt()), ageLimit};
    // The forecasts serve registerTires before they are moved into the model, so this order must
    // stay.
    std::vector<Tire> shown = registerTires(controller().tires(), choice, forecasts, now);
    // The age limit is set before setTires, so the reset already shows the new ages.
    m_model->setAgeLimit(now, ageLimit);
    m_model->setTires(std::move(shown),
                      TireLookup(controller().activeInstallations(), controller().treadInspections()),
                      std::move(forecasts));
    // The empty state also appears when the search or filter leaves no row.
    m_content->setCurrentWidget(m_model->rowCount() == 0 ? static_cast<QWidget*>(m_empty) : m_list);

    // The current card is restored by id; if the tire is no longer shown, no card becomes current.
    if (const QModelIndex again = m_model->indexOfTire(currentId); again.isValid()) {
        m_list->selectionModel()->setCurrentIndex(again, QItemSelectionModel::ClearAndSelect);
    }
    if (keepPosition) {
        // The scroll range follows the new rows only after layout.
        m_list->doItemsLayout();
        m_list->verticalScrollBar()->setValue(scroll);
    } else {
        m_list->scrollToTop();
    }
}

QMenu* TirePage::openCardMenu(const QModelIndex& index) {
    // An invalid index opens no menu and returns null.
    if (!index.isValid()) {
        return nullptr;
    }
    // The tire as shown now; a reload while the menu is open does not change what it acts on.
    const Tire tire = m_model->tire(index);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("tireCardMenu"));
    menu->setTitle(QString::fromUtf8(TireCardDelegate::moreTooltip));
    menu->setAccessibleName(menu->title());
    // The menu deletes itself once it closes, so each opening builds a fresh one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const struct {
        const char* objectName;
        const char* icon;
        QString text;
        std::function<void()> action;
    } entries[] = {
        {"inspectionAction", "fact_check", QStringLiteral("3か月点検・残り溝入力"),
         [this, tire] { openInspectionDialog(tire); }},
        {"replacementAction", "autorenew", QStringLiteral("交換実績を記録"),
         [this, tire] { openReplacementDialog(tire); }},
        {"editAction", "edit", QStringLiteral("編集"), [this, tire] { openTireDialog(tire); }},
        {"deleteAction", "delete_outline", QStringLiteral("削除"), [this, tire] { deleteTire(tire); }},
        // Every tire, disposed ones too, whose history no other screen opens.
        {"historyAction", "history", QStringLiteral("履歴・使用距離"), [this, tire] { openHistory(tire); }},
        {"wearChartAction", "show_chart", QStringLiteral("摩耗グラフ"),
         [this, tire] { openWearChart(tire); }},
    };
    for (const auto& entry : entries) {
        QAction* action = menu->addAction(
            materialIcon(QString::fromLatin1(entry.icon), theme::onSurfaceVariant), entry.text);
        action->setIconVisibleInMenu(true);
        action->setObjectName(QString::fromLatin1(entry.objectName));
        // Queued, so that the menu has closed before a dialog or a question opens.
        connect(action, &QAction::triggered, this, entry.action, Qt::QueuedConnection);
    }
    // The menu's right edge lines up with the more button's bottom-right corner; x is that corner
    // less the menu's width hint.
    const QRect more = TireCardDelegate::moreButtonRect(m_list->visualRect(index));
    const QPoint below = m_list->viewport()->mapToGlobal(more.bottomRight());
    menu->popup(QPoint(below.x() - menu->sizeHint().width(), below.y()));
    return menu;
}

FormDialog* TirePage::openDialog(FormDialog* dialog) {
    // open() shows the dialog window-modal and returns at once; the dialog deletes itself when it
    // closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

FormDialog* TirePage::openTireDialog(const std::optional<Tire>& tire) {
    // A new tire is never treated as mounted; an existing one is mounted when the lookup finds an
    // open installation for it.
    return openDialog(
        new TireDialog(controller(), tire, tire && m_model->lookup().openInstallation(*tire), today(), this));
}

FormDialog* TirePage::openInspectionDialog(const Tire& tire) {
    return openDialog(new InspectionDialog(controller(), tire, today(), this));
}

FormDialog* TirePage::openReplacementDialog(const Tire& tire) {
    const Date day = today();
    std::optional<std::int64_t> distance;
    // The tire needs an id. The distance is read before the dialog is built, and if the read fails
    // the error is shown, no dialog opens and null is returned.
    try {
        distance = controller().tireDistanceAt(*tire.id, day);
    } catch (...) {
        showError(this, std::current_exception());
        return nullptr;
    }
    return openDialog(new ReplacementDialog(controller(), tire, distance, day, this));
}

void TirePage::openHistory(const Tire& tire) {
    // The history board is loaded for the tire before its details are shown.
    m_historyActions.loadBoard(tire.id);
    m_historyActions.showTireDetails(tire);
}

WearChartDialog* TirePage::openWearChart(const Tire& tire) {
    auto* dialog = new WearChartDialog(controller(), tire, today(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void TirePage::openInspectionRound() {
    execOwned(new InspectionRoundDialog(controller(), today(), false, this));
}

void TirePage::deleteTire(const Tire& tire) {
    // Nothing is deleted unless the user confirms; a failure of the controller is shown, and the
    // tire is left in place.
    if (!confirmDelete(this, toQString(tire.number),
                       QStringLiteral("取付・購入履歴がある場合は削除できません。その場合は編集から「廃棄済み"
                                      "」にしてください。"))) {
        return;
    }
    try {
        controller().deleteTire(*tire.id);
    } catch (...) {
        showError(this, std::current_exception());
    }
}

} // namespace rolvane

#include "tire_page.moc"
