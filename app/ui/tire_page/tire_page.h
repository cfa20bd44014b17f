#pragma once

#include "domain/records.h"
#include "ui/tire_history/tire_actions.h"

#include "ui/screen.h"

#include <optional>

class QComboBox;
class QListView;
class QMenu;
class QModelIndex;
class QStackedWidget;

namespace rolvane {

class AppController;
class ComboField;
class EmptyState;
class FormDialog;
class TextField;
class TireFilterChips;
class TireListModel;
class WearChartDialog;

// "タイヤ": the register of tires, one card per tire that passes the search and the filter chip, by
// number or by replacement month, each with a menu that leads to the inspection, replacement, edit
// and delete of that tire.
class TirePage : public Screen {
    Q_OBJECT
public:
    explicit TirePage(AppController& controller, QWidget* parent = nullptr);

    // Re-reads the controller's lists; the search text, the scroll offset and the current card stay.
    void refresh() override;

    // The card menu with its four entries, opened under the card's "more" button.
    QMenu* openCardMenu(const QModelIndex& index);
    // The dialogs open window-modal and delete themselves when closed; each returns the dialog.
    FormDialog* openTireDialog(const std::optional<Tire>& tire);
    FormDialog* openInspectionDialog(const Tire& tire);
    // Reads the tire's distance today first; null (and the failure shown) when that read fails.
    FormDialog* openReplacementDialog(const Tire& tire);
    void deleteTire(const Tire& tire);
    // The tire's history dialog, with its ways on (removal, destination, deletion).
    void openHistory(const Tire& tire);
    // "摩耗グラフ": opens over the screen without blocking and deletes itself when closed.
    WearChartDialog* openWearChart(const Tire& tire);
    // "点検一括入力": every mounted tire's inspection in one sheet.
    void openInspectionRound();

    TextField* searchField() const { return m_search; }
    QListView* list() const { return m_list; }
    EmptyState* emptyState() const { return m_empty; }
    TireFilterChips* filterChips() const { return m_filter; }
    QComboBox* orderBox() const;

private:
    void showTires(bool keepPosition);
    FormDialog* openDialog(FormDialog* dialog);
    TireActions m_historyActions;
    TextField* m_search;
    TireListModel* m_model;
    QListView* m_list;
    EmptyState* m_empty;
    QStackedWidget* m_content;
    TireFilterChips* m_filter;
    ComboField* m_order;
};

} // namespace rolvane
