#pragma once

#include "client/viewmodels/live/GamesListItemData.h"

#include <QAbstractListModel>
#include <QList>

namespace Kelvane::Client::ViewModels::Live {

// The rows of the live games page as the list view reads them: roles "Game" and "ManageGameCommand".
class GamesListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        GameRole = Qt::UserRole + 1,
        ManageGameCommandRole,
    };

    explicit GamesListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<Entities::GamesListItemData> &Items() const { return m_items; }
    void Clear();
    void Append(Entities::GamesListItemData item);

Q_SIGNALS:
    // After every clear and every append.
    void CollectionChanged();

private:
    QList<Entities::GamesListItemData> m_items;
};

} // namespace Kelvane::Client::ViewModels::Live
