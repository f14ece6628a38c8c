/*
 * Holds the rows of the live games list and wraps each change in the begin and end calls that keep
 * attached views in step. CollectionChanged follows the end call, so its listeners read the
 * finished list.
 */
#include "client/viewmodels/live/GamesListModel.h"

#include "client/model/data/Game.h"

namespace Kelvane::Client::ViewModels::Live {

GamesListModel::GamesListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int GamesListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant GamesListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const Entities::GamesListItemData &item = m_items.at(index.row());
    switch (role) {
    case GameRole:
        return QVariant::fromValue(static_cast<QObject *>(item.Game.get()));
    case ManageGameCommandRole:
        return QVariant::fromValue(static_cast<QObject *>(item.ManageGameCommand));
    default:
        return {};
    }
}

QHash<int, QByteArray> GamesListModel::roleNames() const
{
    return {{GameRole, "Game"}, {ManageGameCommandRole, "ManageGameCommand"}};
}

void GamesListModel::Clear()
{
    if (m_items.isEmpty()) {
        // There are no rows to reset, but listeners are still told that a clear took place.
        Q_EMIT CollectionChanged();
        return;
    }
    beginResetModel();
    m_items.clear();
    endResetModel();
    Q_EMIT CollectionChanged();
}

void GamesListModel::Append(Entities::GamesListItemData item)
{
    const int row = int(m_items.size());
    // The new row's index is the old size: with three rows present, the insert covers 3 to 3.
    beginInsertRows({}, row, row);
    m_items.append(std::move(item));
    endInsertRows();
    Q_EMIT CollectionChanged();
}

} // namespace Kelvane::Client::ViewModels::Live
