/*
 * Shows a KeyList as a flat list with one column. setKeys swaps the whole list inside one model
 * reset, and each row shows its key as text for display and for editing.
 */
#include "dictionary/keyword_model.h"

void KeywordModel::setKeys(KeyList keys)
{
    beginResetModel();
    items = std::move(keys);
    endResetModel();
}

int KeywordModel::rowCount(const QModelIndex& parent) const
{
    // Only the root has rows, so views never see children.
    return parent.isValid() ? 0 : int(items.size());
}

QVariant KeywordModel::data(const QModelIndex& index, int role) const
{
    // Rows past the end, for example from a stale index after a reset, return an empty value
    // instead of reading out of range.
    if (!index.isValid() || index.row() >= items.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return items.at(index.row()).toString();
    return {};
}

QVariant KeywordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QStringLiteral("Keywords");
    return {};
}
