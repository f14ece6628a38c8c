#pragma once

#include "api/enums/Sport.h"

#include <QList>
#include <QObject>
#include <QString>

namespace Kelvane::Client::Entities {

class SportCatalogue;

// One sport as the client shows it: an API sport id with its display name. The catalogue's items
// live for the process, so records of one sport share one item; their names follow the interface
// language (SportCatalogue), any other item keeps the name it was made with.
class SportItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Id READ IdValue CONSTANT)
    Q_PROPERTY(QString Name READ Name NOTIFY NameChanged)

public:
    // A null name takes the member name of the id.
    SportItem(Api::Enums::Sport id, const QString &name, QObject *parent = nullptr);

    [[nodiscard]] Api::Enums::Sport Id() const { return m_id; }
    [[nodiscard]] int IdValue() const { return static_cast<int>(m_id); }
    [[nodiscard]] const QString &Name() const { return m_name; }

    // The sports the client offers, named in the current interface language and ordered by name.
    [[nodiscard]] static const QList<SportItem *> &All();
    // (Unknown, "Unknown"), not part of All.
    [[nodiscard]] static SportItem *Unknown();
    // The catalogue's item of the id; Unknown for an id outside it.
    [[nodiscard]] static SportItem *Find(Api::Enums::Sport id);
    [[nodiscard]] static SportItem *Find(int id) { return Find(static_cast<Api::Enums::Sport>(id)); }

    // The member name of a sport id; the number for an id without a member.
    [[nodiscard]] static QString MemberName(Api::Enums::Sport id);

    friend bool operator==(const SportItem &a, const SportItem &b) { return a.m_id == b.m_id; }
    friend bool operator!=(const SportItem &a, const SportItem &b) { return !(a == b); }

Q_SIGNALS:
    void NameChanged();

private:
    friend class SportCatalogue;
    void SetName(const QString &name);

    Api::Enums::Sport m_id;
    QString m_name;
};

} // namespace Kelvane::Client::Entities
