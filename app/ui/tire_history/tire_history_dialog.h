#pragma once

// A tire's history and distance: where it has been (the movement path, in a tinted box) and its
// details text, both selectable, with the ways on: deleting finished periods, taking a mounted tire
// off into storage and choosing a destination. The texts are taken when it opens.

#include "presentation/movement_board.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace rolvane {

class TireHistoryDialog : public QDialog {
    Q_OBJECT
public:
    TireHistoryDialog(const MovementBoard& board, const Tire& tire, QWidget* parent);

    QLabel* pathLabel() const { return m_path; }
    QLabel* detailsLabel() const { return m_details; }
    // Enabled only when the tire has a finished period.
    QPushButton* deleteHistoryButton() const { return m_deleteHistory; }
    // Enabled only while the tire is mounted.
    QPushButton* removalButton() const { return m_removal; }
    QPushButton* chooseDestinationButton() const { return m_chooseDestination; }
    // "摩耗グラフ": the tire's wear chart opens over this dialog.
    QPushButton* wearChartButton() const { return m_wearChart; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void deleteHistoryRequested();
    void destinationRequested();
    void removalRequested();
    void wearChartRequested();

private:
    QLabel* m_path;
    QLabel* m_details;
    QPushButton* m_deleteHistory;
    QPushButton* m_removal;
    QPushButton* m_chooseDestination;
    QPushButton* m_wearChart;
    QPushButton* m_close;
};

} // namespace rolvane
