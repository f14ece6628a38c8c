#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>

namespace Kelvane::Client::Model::Data {

// A bound list of records. Merges change it row by row (insert, remove, replace) so that views keep
// the items that stay; the list owns (and parents) its items and lets removed ones go with
// deleteLater, because a view may still be reading an item while the removal is being announced.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count NOTIFY CountChanged)

public:
    enum Roles { ItemRole = Qt::UserRole + 1 };

    explicit RecordListModel(QObject *parent = nullptr);
    ~RecordListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int Count() const { return static_cast<int>(m_items.size()); }
    [[nodiscard]] Q_INVOKABLE QObject *Get(int row) const;

Q_SIGNALS:
    void CountChanged();
    // One signal for every kind of change, after the row signals, for code that follows the list as
    // a whole (derived counts of the owning record).
    void Changed();

protected:
    [[nodiscard]] QObject *ObjectAt(int row) const { return m_items.at(row); }
    void InsertObject(int row, QObject *item);
    void RemoveObjectAt(int row);
    void ReplaceObjectAt(int row, QObject *item);
    void ClearObjects();

private:
    void Adopt(QObject *item);
    static void Release(QObject *item);

    QList<QObject *> m_items;
};

// The typed face of RecordListModel.
template <class T>
class RecordList : public RecordListModel
{
public:
    using RecordListModel::RecordListModel;

    [[nodiscard]] T *At(int row) const { return static_cast<T *>(ObjectAt(row)); }
    [[nodiscard]] int Size() const { return Count(); }
    [[nodiscard]] bool IsEmpty() const { return Count() == 0; }

    void Append(T *item) { InsertObject(Count(), item); }
    void Insert(int row, T *item) { InsertObject(row, item); }
    void RemoveAt(int row) { RemoveObjectAt(row); }
    // Removes the first entry that is this very object; false when it is not in the list.
    bool Remove(T *item)
    {
        for (int i = 0; i < Count(); ++i) {
            if (At(i) == item) {
                RemoveObjectAt(i);
                return true;
            }
        }
        return false;
    }
    void Replace(int row, T *item) { ReplaceObjectAt(row, item); }
    void Clear() { ClearObjects(); }

    [[nodiscard]] QList<T *> Items() const
    {
        QList<T *> items;
        items.reserve(Count());
        for (int i = 0; i < Count(); ++i)
            items.append(At(i));
        return items;
    }
};

} // namespace Kelvane::Client::Model::Data
