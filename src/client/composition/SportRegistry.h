#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace Kelvane::Client::Model {
class BaseDataModel;
}
namespace Kelvane::Client::ViewModels::Scoreboard {
class BaseScoreboardViewModel;
class IScoreboardSession;
}

namespace Kelvane::Client::Composition {

// One sport as the shell knows it: the sport ids whose games it runs, its management page, the
// record class that page accepts, how its view model is built, and the board it opens.
struct SportRow
{
    QList<int> Sports;
    // The page type the root frame navigates to ("Games.HockeyGameManageView").
    QString Page;
    // The record's C++ class name as its meta-object spells it; subclasses count.
    QString RecordClass;
    // The page's view model around a record of RecordClass, owned by `owner`.
    std::function<Model::BaseDataModel *(QObject *record, QObject *owner)> CreateViewModel;
    // The board's page type ("HockeyScoreboardView"); empty for a sport without a board.
    QString Board;
    // The board's compiled-in page and its view model; a sport that opens another sport's board
    // names that board and leaves these empty.
    QUrl BoardQml;
    std::function<ViewModels::Scoreboard::BaseScoreboardViewModel *(ViewModels::Scoreboard::IScoreboardSession *)>
        CreateBoard;
    // Makes the sport's view model and state types known to QML.
    std::function<void()> RegisterQmlTypes;
};

// Every sport of this program, one row each. A sport adds its row from its own source file with
// a static registrar, so that adding a sport edits no shared file:
//   static const bool registered = SportRegistry::Add({...});
class SportRegistry
{
public:
    SportRegistry() = delete;

    // Always true, for the registrar's initialiser. A row for an already registered sport id or
    // page replaces nothing: the first one stays, and a warning names the clash.
    static bool Add(SportRow row);
    [[nodiscard]] static const QList<SportRow> &Rows();

    [[nodiscard]] static const SportRow *ForSport(int sport);
    [[nodiscard]] static const SportRow *ForPage(const QString &page);
    // The row that builds that board (not the rows that only open it).
    [[nodiscard]] static const SportRow *ForBoard(const QString &board);
    // The board a management page of that record opens; empty without one.
    [[nodiscard]] static QString BoardForRecord(const QObject *record);
    // Whether the record's class fits the row's page.
    [[nodiscard]] static bool Accepts(const SportRow &row, const QObject *record);
};

} // namespace Kelvane::Client::Composition
