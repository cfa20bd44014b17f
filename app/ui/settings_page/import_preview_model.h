#pragma once

// The rows of an import's preview as a table: a tick (取り込む), the sheet row, the outcome, the
// reason, then the mapped cells. Only rows that would be added or are refused can be unticked; the
// ticks decide what is written.

#include "presentation/import_preview.h"

#include <QAbstractTableModel>

#include <vector>

namespace rolvane {

class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { tick, sheetRow, outcome, reason, firstField };

    explicit ImportPreviewModel(ImportKind kind, QObject* parent = nullptr);

    void setRows(std::vector<ImportRow> rows);
    const std::vector<ImportRow>& rows() const { return m_rows; }
    const std::vector<bool>& ticked() const { return m_ticked; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void tickedChanged();

private:
    ImportKind m_kind;
    std::vector<ImportRow> m_rows;
    std::vector<bool> m_ticked;
};

} // namespace rolvane
