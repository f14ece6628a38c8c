/*
 * Holds the table of sports that the shell looks up by sport id, page, board or record class. Add
 * fills one function-local list while the static registrars run; the lookups scan it from the
 * front, so the first matching row wins. The row pointers they return lead into that list and can
 * be relied on only until another Add.
 */
#include "client/composition/SportRegistry.h"

#include <QLoggingCategory>
#include <QObject>

namespace Kelvane::Client::Composition {

namespace {

// Expands to a function with its own static object, so Add can log a clash even before main
// starts.
Q_LOGGING_CATEGORY(lcSports, "kelvane.sports")

QList<SportRow> &Table()
{
    // Built on first use: the registrars run during static initialisation, in no fixed order.
    static QList<SportRow> rows;
    return rows;
}

} // namespace

bool SportRegistry::Add(SportRow row)
{
    // One shared sport id is enough: a row for 4 and 5 is refused when a row for 3 and 4 is
    // present.
    for (const SportRow &present : std::as_const(Table())) {
        bool clash = present.Page == row.Page;
        for (int sport : std::as_const(row.Sports))
            clash = clash || present.Sports.contains(sport);
        if (clash) {
            qCWarning(lcSports).noquote() << "Sport row" << row.Page << "clashes with" << present.Page << "and is left out";
            return true;
        }
    }
    Table().append(std::move(row));
    return true;
}

const QList<SportRow> &SportRegistry::Rows()
{
    return Table();
}

const SportRow *SportRegistry::ForSport(int sport)
{
    for (const SportRow &row : std::as_const(Table())) {
        if (row.Sports.contains(sport))
            return &row;
    }
    return nullptr;
}

const SportRow *SportRegistry::ForPage(const QString &page)
{
    if (page.isEmpty())
        return nullptr;
    for (const SportRow &row : std::as_const(Table())) {
        if (row.Page == page)
            return &row;
    }
    return nullptr;
}

const SportRow *SportRegistry::ForBoard(const QString &board)
{
    if (board.isEmpty())
        return nullptr;
    for (const SportRow &row : std::as_const(Table())) {
        if (row.Board == board && row.CreateBoard && !row.BoardQml.isEmpty())
            return &row;
    }
    return nullptr;
}

bool SportRegistry::Accepts(const SportRow &row, const QObject *record)
{
    return record && !row.RecordClass.isEmpty() && record->inherits(row.RecordClass.toLatin1().constData());
}

QString SportRegistry::BoardForRecord(const QObject *record)
{
    if (!record)
        return QString();
    // The most derived class decides: a record of a subclass is the subclass's sport.
    for (const QMetaObject *meta = record->metaObject(); meta; meta = meta->superClass()) {
        for (const SportRow &row : std::as_const(Table())) {
            // className() includes the namespace, so RecordClass must be spelled with it. A match
            // whose Board is empty ends the search with an empty result.
            if (row.RecordClass == QLatin1String(meta->className()))
                return row.Board;
        }
    }
    return QString();
}

} // namespace Kelvane::Client::Composition
