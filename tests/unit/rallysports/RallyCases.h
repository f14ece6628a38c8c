/*
 * Holds expected behaviour as plain data, so a rule can be read or changed as one row without
 * touching the code that runs it. Each function builds its list anew and returns it by value. The
 * state tables pass their expectations through a local lambda that turns positional values into a
 * map of property names, while the notice tables share name lists between record changes that must
 * raise the same names. The command tables pair a view-model command with its log entry and its
 * request.
 */
#pragma once

// The rules of the rally sports' management pages as tables: for a record state (and a side
// swap), what each side's panel offers and which flow buttons and status text show; for a record
// change, what the page hears; for a command, what is logged and which request goes out.

#include "api/enums/BadmintonGameStatus.h"
#include "api/enums/GameStatus.h"
#include "api/enums/OpponentSide.h"
#include "api/enums/PeriodStatus.h"
#include "api/enums/TableTennisGameStatus.h"
#include "api/enums/VolleyballGameStatus.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace RallyCases {

using Kelvane::Api::Enums::OpponentSide;

// These short names keep a row readable. Being inline, they can be included by several source
// files without clashing definitions.
inline constexpr OpponentSide U = OpponentSide::Unknown;
inline constexpr OpponentSide H = OpponentSide::Home;
inline constexpr OpponentSide A = OpponentSide::Away;

// One record state. `gameStatus` and `periodStatus` are the sport's integers; `expected` names view
// model properties with their values (states as integers, flags as booleans, texts as text).
struct StateCase
{
    // Points to a string literal, so nothing is owned or freed.
    const char *name;
    bool complete;
    // A plain integer because each sport has its own status enum; the rows cast from that enum.
    int gameStatus;
    // The volleyball and badminton rows put 0 here, as they use the game status alone.
    int periodStatus;
    // Names the team and not the side of the screen; the swap below decides on which side the team
    // appears.
    OpponentSide server;
    // Without a swap home is on the left and away on the right; with it they change places, and
    // the states and serve marks in the expected map move along.
    bool swapped;
    // A property that a sport lacks is left out, such as the start button for badminton.
    QVariantMap expected;
};

// Table tennis and teqball: states None 0, Serve 1, Playing 2, Timeout 3.
inline QList<StateCase> TableTennis()
{
    using S = Kelvane::Api::Enums::TableTennisGameStatus;
    using P = Kelvane::Api::Enums::PeriodStatus;
    // The values are positional and neighbours share a type, so two swapped arguments still
    // compile and quietly change the rule. The order is four buttons, the left and right state,
    // then the left and right serve mark.
    const auto flags = [](bool start, bool startSet, bool completeSet, bool resume, int left, int right,
                          bool leftServe, bool rightServe) {
        // Flags go in as bool and states as int, so a comparison by variant type also holds.
        return QVariantMap{{QStringLiteral("IsStartGameAvailable"), start},
                           {QStringLiteral("IsStartSetAvailable"), startSet},
                           {QStringLiteral("IsCompleteSetAvailable"), completeSet},
                           {QStringLiteral("IsResumeAvailable"), resume},
                           {QStringLiteral("LeftPlayerState"), left},
                           {QStringLiteral("RightPlayerState"), right},
                           {QStringLiteral("IsLeftPlayerServe"), leftServe},
                           {QStringLiteral("IsRightPlayerServe"), rightServe}};
    };
    // Game and period status count together: WaitingForFirstServe gives both sides 0 before the
    // match but 1 once the period is Playing, and Playing gives 2 on both sides until the period
    // is SetComplete, when the states drop to 0 and the set can be completed. While a serve is
    // awaited, the server gets 1 and the other side 3. With away serving that is left 3, right 1
    // and the right serve mark; swapped, it is left 1, right 3 and the left mark. The serve mark
    // stays during a timeout and goes when the match is complete.
    return {
        {"before the match: only the start", false, int(S::WaitingForFirstServe), int(P::WaitingToStartGame), U,
         false, flags(true, false, false, false, 0, 0, false, false)},
        {"before a set: only the set start", false, int(S::WaitingForServe), int(P::WaitingToStartSet), U, false,
         flags(false, true, false, false, 0, 0, false, false)},
        {"first serve, nobody named", false, int(S::WaitingForFirstServe), int(P::Playing), U, false,
         flags(false, false, false, false, 1, 1, false, false)},
        {"serve awaited, away serves", false, int(S::WaitingForServe), int(P::Playing), A, false,
         flags(false, false, false, false, 3, 1, false, true)},
        {"serve awaited, away serves, swapped", false, int(S::WaitingForServe), int(P::Playing), A, true,
         flags(false, false, false, false, 1, 3, true, false)},
        {"rally", false, int(S::Playing), int(P::Playing), H, false,
         flags(false, false, false, false, 2, 2, true, false)},
        {"set complete during a rally", false, int(S::Playing), int(P::SetComplete), H, false,
         flags(false, false, true, false, 0, 0, true, false)},
        {"timeout: only resume", false, int(S::Timeout), int(P::Playing), H, false,
         flags(false, false, false, true, 0, 0, true, false)},
        {"match over", false, int(S::End), int(P::SetComplete), U, false,
         flags(false, false, false, false, 0, 0, false, false)},
        // A finished match has no server.
        {"complete", true, int(S::Timeout), int(P::WaitingToStartSet), H, false,
         flags(false, false, false, false, 0, 0, false, false)},
    };
}

// Volleyball, beach volleyball and TeqVoly: states None 0, Serve 1, WaitingForServe 2, Playing 3.
inline QList<StateCase> Volleyball()
{
    using S = Kelvane::Api::Enums::VolleyballGameStatus;
    // The numbers differ from table tennis: a rally is 3 here and 2 there, so rows cannot be
    // copied between the tables unchanged.
    const auto flags = [](bool start, bool resume, int left, int right, bool leftServe, bool rightServe) {
        return QVariantMap{{QStringLiteral("IsStartGameButtonVisible"), start},
                           {QStringLiteral("IsResumeButtonVisible"), resume},
                           {QStringLiteral("LeftPlayerState"), left},
                           {QStringLiteral("RightPlayerState"), right},
                           {QStringLiteral("IsLeftPlayerServe"), leftServe},
                           {QStringLiteral("IsRightPlayerServe"), rightServe}};
    };
    // A complete match clears the states, the serve marks and the resume button, but not the start
    // button, which follows the status alone. While a serve is awaited, the server gets 1 and the
    // other side 2: with home serving that is left 1, right 2, and after a swap left 2, right 1
    // with the serve mark on the right. If no server is named at the first serve, both sides get
    // 1. In a rally both sides get 3 and the serve mark stays.
    return {
        {"before the start", false, int(S::WaitingForStart), 0, U, false, flags(true, false, 0, 0, false, false)},
        {"start shown even when complete", true, int(S::WaitingForStart), 0, U, false,
         flags(true, false, 0, 0, false, false)},
        {"first serve, nobody named", false, int(S::WaitingForFirstServe), 0, U, false,
         flags(false, false, 1, 1, false, false)},
        {"serve awaited, home serves", false, int(S::WaitingForServe), 0, H, false,
         flags(false, false, 1, 2, true, false)},
        {"serve awaited, home serves, swapped", false, int(S::WaitingForServe), 0, H, true,
         flags(false, false, 2, 1, false, true)},
        {"rally", false, int(S::Playing), 0, A, false, flags(false, false, 3, 3, false, true)},
        {"timeout: only resume", false, int(S::Timeout), 0, A, false, flags(false, true, 0, 0, false, true)},
        {"unknown status", false, int(S::Unknown), 0, U, false, flags(false, false, 0, 0, false, false)},
        {"complete", true, int(S::Timeout), 0, A, false, flags(false, false, 0, 0, false, false)},
    };
}

// Badminton: states None 0, Serve 1, WaitingForServe 2, WaitingForFirstServe 3, Playing 4.
inline QList<StateCase> Badminton()
{
    using S = Kelvane::Api::Enums::BadmintonGameStatus;
    // One flag fewer than for volleyball, since there is no start button; the resume flag comes
    // first.
    const auto flags = [](bool resume, int left, int right, bool leftServe, bool rightServe) {
        return QVariantMap{{QStringLiteral("IsResumeButtonVisible"), resume},
                           {QStringLiteral("LeftPlayerState"), left},
                           {QStringLiteral("RightPlayerState"), right},
                           {QStringLiteral("IsLeftPlayerServe"), leftServe},
                           {QStringLiteral("IsRightPlayerServe"), rightServe}};
    };
    // At the first serve both sides get 3 even if a server is already named, though the serve mark
    // does follow that name. Later the named server gets 1 and the other side 2: away serving
    // gives left 2, right 1, and swapped left 1, right 2. With nobody named both sides get 1, so
    // either can be chosen. A complete match shows neither the resume button nor a serve mark,
    // although its status is still Timeout.
    return {
        {"new game, whoever is named", false, int(S::WaitingForFirstServe), 0, A, false,
         flags(false, 3, 3, false, true)},
        {"serve awaited, away serves", false, int(S::WaitingForServe), 0, A, false, flags(false, 2, 1, false, true)},
        {"serve awaited, away serves, swapped", false, int(S::WaitingForServe), 0, A, true,
         flags(false, 1, 2, true, false)},
        {"serve awaited, nobody named", false, int(S::WaitingForServe), 0, U, false,
         flags(false, 1, 1, false, false)},
        {"rally", false, int(S::Playing), 0, H, false, flags(false, 4, 4, true, false)},
        {"timeout: only resume", false, int(S::Timeout), 0, H, false, flags(true, 0, 0, true, false)},
        {"complete", true, int(S::Timeout), 0, H, false, flags(false, 0, 0, false, false)},
    };
}

// One record change and the view-model names it raises, in order, after the base's own.
struct NoticeCase
{
    // Describes the changed value for a test's output; the record's own property name is a
    // separate field.
    const char *name;
    QString recordProperty;
    QStringList raised;
};

// The order inside each list is part of the expectation, so sorting or regrouping the names
// changes what is checked.
inline QList<NoticeCase> TableTennisNotices()
{
    // The buttons and states depend on the game and period status together, so a change of either
    // raises the whole set of seven names.
    const QStringList flow{QStringLiteral("LeftPlayerState"),       QStringLiteral("RightPlayerState"),
                           QStringLiteral("IsStartGameAvailable"),  QStringLiteral("IsStartSetAvailable"),
                           QStringLiteral("IsCompleteSetAvailable"), QStringLiteral("IsResumeAvailable"),
                           QStringLiteral("GameStatusText")};
    // A change of server raises the states before the serve marks and leaves the buttons and the
    // status text out. Completion begins with the serve marks and names no button.
    return {
        // A finished match has no server.
        {"completion", QStringLiteral("IsComplete"),
         {QStringLiteral("IsLeftPlayerServe"), QStringLiteral("IsRightPlayerServe"), QStringLiteral("GameStatusText"),
          QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")}},
        {"server", QStringLiteral("ServePlayer"),
         {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"), QStringLiteral("IsLeftPlayerServe"),
          QStringLiteral("IsRightPlayerServe")}},
        {"status", QStringLiteral("Status"), flow},
        {"game status", QStringLiteral("GameStatus"), flow},
        {"period status", QStringLiteral("PeriodStatus"), flow},
    };
}

// Volleyball and badminton hear the same, except that badminton has no start button.
inline QList<NoticeCase> VolleyNotices(bool withStart)
{
    // Shared by the timeout flag and completion, both of which can change the text, the states and
    // the resume button.
    const QStringList timeout{QStringLiteral("GameStatusText"), QStringLiteral("LeftPlayerState"),
                              QStringLiteral("RightPlayerState"), QStringLiteral("IsResumeButtonVisible")};
    // A status change does not raise the resume button or the text here; those follow the timeout
    // flag.
    QStringList status{QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")};
    if (withStart)
        status << QStringLiteral("IsStartGameButtonVisible");
    // Completion raises the two serve marks and then the four timeout names, six in all. The first
    // list is spelled out as a QStringList because a bare brace list cannot be joined with +. The
    // two status rows hold three names with a start button and two without.
    return {
        // A finished match has no server.
        {"completion", QStringLiteral("IsComplete"),
         QStringList{QStringLiteral("IsLeftPlayerServe"), QStringLiteral("IsRightPlayerServe")} + timeout},
        {"timeout flag", QStringLiteral("IsTimeout"), timeout},
        {"status", QStringLiteral("Status"), status},
        {"game status", QStringLiteral("GameStatus"), status},
        {"server", QStringLiteral("ServePlayer"),
         {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"), QStringLiteral("IsLeftPlayerServe"),
          QStringLiteral("IsRightPlayerServe")}},
    };
}

// One command: the view-model property, whether it takes the side, the logged target and param,
// and the request path that goes out for game 1234 (the side sent is Home, 1).
struct CommandCase
{
    // The property name ends in Command; the logged target is the same word without that ending.
    const char *command;
    // When true, the row also expects Home as the logged param and nomPlayer=1 in the path; when
    // false, the param is empty and the path names no player.
    bool sided;
    QString target;
    QString param;
    QString path;
};

// The spelling of the query key is part of the expected path: serve and point use gameID, the
// other rows gameId. Making them alike would change the request being checked.
inline QList<CommandCase> TableTennisCommands()
{
    return {
        {"StartGameCommand", false, QStringLiteral("StartGame"), QString(), QStringLiteral("tennistable/start?gameId=1234")},
        {"StartSetCommand", false, QStringLiteral("StartSet"), QString(), QStringLiteral("tennistable/startset?gameId=1234")},
        {"CompleteSetCommand", false, QStringLiteral("CompleteSet"), QString(), QStringLiteral("tennistable/endset?gameId=1234")},
        {"ServeCommand", true, QStringLiteral("Serve"), QStringLiteral("Home"), QStringLiteral("tennistable/serve?gameID=1234&nomPlayer=1")},
        {"PointCommand", true, QStringLiteral("Point"), QStringLiteral("Home"), QStringLiteral("tennistable/point?gameID=1234&nomPlayer=1")},
        {"TimeoutCommand", true, QStringLiteral("Timeout"), QStringLiteral("Home"), QStringLiteral("tennistable/timeout?gameId=1234&nomPlayer=1")},
        {"ResumeCommand", false, QStringLiteral("Resume"), QString(), QStringLiteral("tennistable/resume?gameId=1234")},
    };
}

// route: "vb" or "badminton".
inline QList<CommandCase> VolleyCommands(const QString &route)
{
    // Built by appending because the number of rows depends on the route: five for vb and four for
    // badminton.
    QList<CommandCase> cases;
    // The comparison is exact, so any other route gets no start row.
    if (route == QLatin1String("vb"))
        cases.append({"StartCommand", false, QStringLiteral("Start"), QString(), QStringLiteral("vb/start?gameId=1234")});
    // The route is the first path segment: badminton gives
    // badminton/serve?gameId=1234&nomPlayer=1. This row spells the key gameId, while the three
    // rows after it use gameID.
    cases.append({"ServeCommand", true, QStringLiteral("Serve"), QStringLiteral("Home"), route + QStringLiteral("/serve?gameId=1234&nomPlayer=1")});
    cases.append({"PointCommand", true, QStringLiteral("Point"), QStringLiteral("Home"), route + QStringLiteral("/point?gameID=1234&nomPlayer=1")});
    cases.append({"TimeoutCommand", true, QStringLiteral("Timeout"), QStringLiteral("Home"), route + QStringLiteral("/timeout?gameID=1234&nomPlayer=1")});
    // The logged target is ResumeGame, yet the path says resume. Table tennis logs plain Resume
    // for the same kind of request.
    cases.append({"ResumeGameCommand", false, QStringLiteral("ResumeGame"), QString(), route + QStringLiteral("/resume?gameID=1234")});
    return cases;
}

} // namespace RallyCases
