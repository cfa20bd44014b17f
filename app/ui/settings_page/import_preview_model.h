#pragma once

// The rows of an import's preview as a table: a tick (取り込む), the sheet row, the outcome, the
// reason, then the row's cells as they will be stored. Only rows that would be added or are refused
// can be unticked; the ticks decide what is written.

#include "presentation/import_preview.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

namespace rolvane {

class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { tick, sheetRow, outcome, reason, firstField };

    explicit ImportPreviewModel(ImportKind kind, QObject* parent = nullptr);

    // Every row ticked; null shows no rows.
    void setPreview(std::shared_ptr<const ImportPreview> preview);
    const ImportPreview* preview() const { return m_preview.get(); }
    const std::shared_ptr<const ImportPreview>& sharedPreview() const { return m_preview; }
    const std::vector<ImportRow>& rows() const;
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
    // The shown cells of one row, made when it is first painted (a view asks for one row at a time).
    const std::vector<std::string>& cellsOf(int row) const;

    ImportKind m_kind;
    std::vector<ImportFieldInfo> m_fields;
    std::shared_ptr<const ImportPreview> m_preview;
    std::vector<bool> m_ticked;
    mutable int m_cachedRow = -1;
    mutable std::vector<std::string> m_cachedCells;
};

} // namespace rolvane
