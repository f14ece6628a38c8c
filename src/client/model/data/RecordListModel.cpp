#include "client/model/data/RecordListModel.h"

namespace Kelvane::Client::Model::Data {

RecordListModel::RecordListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

RecordListModel::~RecordListModel()
{
    for (QObject *item : std::as_const(m_items))
        delete item;
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= Count())
        return {};
    if (role == ItemRole || role == Qt::DisplayRole)
        return QVariant::fromValue(m_items.at(index.row()));
    return {};
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    return {{ItemRole, QByteArrayLiteral("item")}};
}

QObject *RecordListModel::Get(int row) const
{
    return row >= 0 && row < Count() ? m_items.at(row) : nullptr;
}

void RecordListModel::Adopt(QObject *item)
{
    // The list is the parent of its records. Besides ownership, that keeps a record that a page's
    // script took out with Get() from being collected by the script engine, which deletes the
    // parentless objects it was handed. The destructor and Release delete each item once; a child
    // deleted first leaves the list's children by itself.
    item->setParent(this);
}

void RecordListModel::Release(QObject *item)
{
    if (item)
        item->deleteLater();
}

void RecordListModel::InsertObject(int row, QObject *item)
{
    Q_ASSERT(item);
    row = std::clamp(row, 0, Count());
    Adopt(item);
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
    Q_EMIT CountChanged();
    Q_EMIT Changed();
}

void RecordListModel::RemoveObjectAt(int row)
{
    if (row < 0 || row >= Count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    QObject *item = m_items.takeAt(row);
    endRemoveRows();
    Release(item);
    Q_EMIT CountChanged();
    Q_EMIT Changed();
}

void RecordListModel::ReplaceObjectAt(int row, QObject *item)
{
    Q_ASSERT(item);
    if (row < 0 || row >= Count())
        return;
    Adopt(item);
    QObject *old = m_items.at(row);
    if (old == item)
        old = nullptr; // the same record again stays; only its row is announced
    m_items[row] = item;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at);
    Release(old);
    Q_EMIT Changed();
}

void RecordListModel::ClearObjects()
{
    if (m_items.isEmpty())
        return;
    beginResetModel();
    const QList<QObject *> old = std::exchange(m_items, {});
    endResetModel();
    for (QObject *item : old)
        Release(item);
    Q_EMIT CountChanged();
    Q_EMIT Changed();
}

} // namespace Kelvane::Client::Model::Data
