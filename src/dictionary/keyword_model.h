#pragma once

#include "dictionary/keyword_search.h"
#include <QAbstractListModel>

// The keyword list's items: one column headed "Keywords". Replacing the whole list is a
// single reset, so a million keys show at once.
class KeywordModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setKeys(KeyList keys);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    KeyList items;
};
