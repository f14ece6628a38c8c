/*
 * Checks the API data contracts against JSON: sample answers from a fixture directory, short
 * inline texts and request bodies. Fixture-based tests go through Decode, which hands back one
 * typed payload, or CheckFixture, which reads, writes and rereads a whole answer and reports the
 * first difference as text. The round trip shows that nothing is lost or added, while the field
 * tests pin which wire name feeds which member. Other tests cover absent, null and empty members,
 * numbers wider than 32 bits, time zones and the password member. The tests share no state, so
 * they can run singly and in any order.
 */
#include "api/datacontract/APIResponse.h"
#include "api/datacontract/request/AuthRequestContract.h"
#include "api/datacontract/request/ChampionshipAddTeamRequest.h"
#include "api/datacontract/request/ChampionshipDetailsRequest.h"
#include "api/datacontract/request/GameConfigContract.h"
#include "api/datacontract/request/GameRequest.h"
#include "api/datacontract/request/LeagueDetailsRequest.h"
#include "api/datacontract/request/ScheduleGameRequest.h"
#include "api/datacontract/request/SendMessageContract.h"
#include "api/datacontract/request/TeamDetailsRequest.h"
#include "api/datacontract/request/UpdateTickerContract.h"
#include "api/datacontract/request/chat/MarkAsReadChatMessageRequestContract.h"
#include "api/datacontract/request/chat/SendChatMessageRequestContract.h"
#include "api/datacontract/response/AuthResponseContract.h"
#include "api/datacontract/response/BadmintonGameContract.h"
#include "api/datacontract/response/BasketballGameContract.h"
#include "api/datacontract/response/BilliardGameContract.h"
#include "api/datacontract/response/BoxingGameContract.h"
#include "api/datacontract/response/ChatMessageContract.h"
#include "api/datacontract/response/CricketGameContract.h"
#include "api/datacontract/response/DartsGameContract.h"
#include "api/datacontract/response/FutsalGameContract.h"
#include "api/datacontract/response/HockeyGameContract.h"
#include "api/datacontract/response/IceBasketballGameContract.h"
#include "api/datacontract/response/KabaddiGameContract.h"
#include "api/datacontract/response/RoundsGameContract.h"
#include "api/datacontract/response/ScheduleGameContract.h"
#include "api/datacontract/response/SoccerGameContract.h"
#include "api/datacontract/response/TableTennisGameContract.h"
#include "api/datacontract/response/TennisGameContract.h"
#include "api/datacontract/response/UserContract.h"
#include "api/datacontract/response/VolleyballGameContract.h"
#include "api/json/JsonCodec.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Kelvane::Api;
using namespace Kelvane::Api::DataContract;
using namespace Kelvane::Api::DataContract::Request;
using namespace Kelvane::Api::DataContract::Request::Chat;
using namespace Kelvane::Api::DataContract::Response;
using namespace Kelvane::Api::Enums;
using Json::ReadBytes;
using Json::Write;
using Json::WriteBytes;

namespace {

// Returns the raw bytes of one file below the fixture directory. A file that cannot be opened ends
// the whole run through qFatal, because an empty byte array would only show up later as a
// confusing decode error.
QByteArray Fixture(const QString &name)
{
    // KELVANE_FIXTURES_DIR has to be a string literal supplied by the build, since it is joined to
    // "/api/" by literal concatenation at compile time.
    QFile file(QStringLiteral(KELVANE_FIXTURES_DIR "/api/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Rebuilds a JSON value with each member name, at every depth, in upper or lower case;
// CheckFixture uses it to show that reading ignores letter case. "StatusGame" becomes "STATUSGAME"
// or "statusgame".
QJsonValue WithKeys(const QJsonValue &v, bool upper)
{
    if (v.isObject()) {
        QJsonObject out;
        const QJsonObject obj = v.toObject();
        // Names that differ only in letter case would fold into one here, with the later insert
        // replacing the earlier value, so an input object must not hold such a pair.
        for (auto it = obj.begin(); it != obj.end(); ++it)
            out.insert(upper ? it.key().toUpper() : it.key().toLower(), WithKeys(it.value(), upper));
        return out;
    }
    // Arrays have no names of their own but may hold objects, so each element goes through the
    // same conversion and keeps its position.
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue item : v.toArray())
            out.append(WithKeys(item, upper));
        return out;
    }
    // Strings, numbers, booleans and null come back untouched; changing a string value's case
    // would make the later comparison fail for the wrong reason.
    return v;
}

// Gives a field test the typed payload of a fixture without its envelope. It ends the run on
// failure instead of using QVERIFY, because that macro returns without a value and so cannot be
// used in a function that returns T.
template <class T>
T Decode(const QString &name)
{
    QString error;
    const auto envelope = ReadBytes<APIResponse<T>>(Fixture(name), &error);
    // An envelope that reads well but carries no Data is also fatal, as the dereference below
    // needs both to be present.
    if (!envelope || !envelope->Data)
        qFatal("fixture %s did not decode: %s", qPrintable(name), qPrintable(error));
    return *envelope->Data;
}

// Decodes a fixture's answer and writes its payload back: the written object must hold exactly the
// fixture's members with the fixture's values, and reading it again must give the same contract.
template <class T>
QString CheckFixture(const QString &name)
{
    // The bytes are kept because they are parsed three times: by the codec, as plain JSON for the
    // expected members, and once more for the letter-case check.
    const QByteArray bytes = Fixture(name);
    QString error;
    const auto envelope = ReadBytes<APIResponse<T>>(bytes, &error);
    if (!envelope)
        return QStringLiteral("not decoded: ") + error;
    // A success answer has Status "OK" and leaves ErrorCode at Unknown. Data must be present too,
    // since the steps below dereference it without asking again.
    if (envelope->Status != QLatin1String("OK") || envelope->ErrorCode != ErrorType::Unknown || !envelope->Data)
        return QStringLiteral("envelope not read");
    // The expected side comes straight from Qt's JSON parser and not from the contract reader, so
    // a member the reader ignores still appears here and is missed in the written object.
    const QJsonObject expected = QJsonDocument::fromJson(bytes).object().value(QLatin1String("Data")).toObject();
    const QJsonObject written = Write(*envelope->Data).toObject();
    // Looking up a name that was not written gives an undefined value, which differs from any
    // value in the fixture, so this loop reports dropped members as well as changed ones.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (written.value(it.key()) != it.value())
            return QStringLiteral("member %1 changed: %2").arg(it.key(), QString::fromUtf8(Json::ToBytes(written.value(it.key()))));
    // The reverse pass catches members that the contract writes but the fixture lacks. A fixture
    // must therefore list each member its contract writes, including those whose value is null.
    for (auto it = written.begin(); it != written.end(); ++it)
        if (!expected.contains(it.key()))
            return QStringLiteral("member %1 not in the fixture").arg(it.key());
    // Here the payload goes through bytes alone, without the envelope, so the contract is also
    // read as a top-level object. The result is compared with the contract's own equality
    // operator.
    const auto again = ReadBytes<T>(WriteBytes(*envelope->Data));
    if (!again || !(*again == *envelope->Data))
        return QStringLiteral("write and read back changed the contract");
    const QJsonValue original = QJsonDocument::fromJson(bytes).object();
    // The complete answer is read twice more, first with all names in lower case and then in upper
    // case, so the envelope's own names such as "Status" and "Data" are covered too.
    for (const bool upper : {false, true}) {
        auto otherCase = Json::Read<APIResponse<T>>(WithKeys(original, upper));
        // "Players" is kept raw, so its own member names change with the rest.
        if (otherCase && otherCase->Data)
            otherCase->Data->Teams = envelope->Data->Teams;
        // Compares whole envelopes, so the status and error code must survive the renaming as
        // well. This is why Teams was copied over first: its raw values would otherwise differ in
        // their names alone.
        if (!otherCase || !(*otherCase == *envelope))
            return QStringLiteral("member names in other letter case read differently");
    }
    // The empty string means success; the calling test treats any other text as the failure
    // message.
    return {};
}

// The wire names a contract appends to the common game fields, in table order.
template <class T>
QStringList AppendedWireNames()
{
    // Walks the flattened member table that the codec itself uses, so the result shows the real
    // order. Only rows at level 0 are kept, which leaves out the common game fields such as the
    // game's ID.
    QStringList names;
    for (const auto &row : Json::Detail::FlatOf<T>().Rows)
        if (row.Level == 0)
            names << QString(row.Entry->Name);
    return names;
}

using Checker = QString (*)(const QString &);

} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name ending
// in _data, which fills its table. Renaming one of such a pair without the other breaks the link.
class TestContracts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per sport, named after its fixture so that a failure names the file. A new sport
    // needs its JSON file and one line here to get the whole round-trip check.
    void sportFixturesRoundTrip_data()
    {
        QTest::addColumn<QString>("file");
        // The table can only store types known to Qt's meta-type system. The function pointer
        // therefore travels as quintptr, an integer wide enough for it, and needs no registration.
        QTest::addColumn<quintptr>("checker");
        const auto row = [](const char *file, Checker checker) {
            QTest::newRow(file) << QString::fromLatin1(file) << reinterpret_cast<quintptr>(checker);
        };
        row("hockey.json", &CheckFixture<HockeyGameContract>);
        row("soccer.json", &CheckFixture<SoccerGameContract>);
        row("futsal.json", &CheckFixture<FutsalGameContract>);
        row("basketball.json", &CheckFixture<BasketballGameContract>);
        row("basketballice.json", &CheckFixture<IceBasketballGameContract>);
        row("tennis.json", &CheckFixture<TennisGameContract>);
        row("tennistable.json", &CheckFixture<TableTennisGameContract>);
        row("volleyball.json", &CheckFixture<VolleyballGameContract>);
        row("badminton.json", &CheckFixture<BadmintonGameContract>);
        row("billiard.json", &CheckFixture<BilliardGameContract>);
        row("boxing.json", &CheckFixture<BoxingGameContract>);
        row("darts.json", &CheckFixture<DartsGameContract>);
        row("cricket.json", &CheckFixture<CricketGameContract>);
        row("kabaddi.json", &CheckFixture<KabaddiGameContract>);
        row("rounds.json", &CheckFixture<RoundsGameContract>);
    }
    void sportFixturesRoundTrip()
    {
        QFETCH(QString, file);
        QFETCH(quintptr, checker);
        // The integer must be cast back to exactly the Checker type it was made from; calling
        // through another function type would be undefined behaviour.
        const QString failure = reinterpret_cast<Checker>(checker)(file);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The round trip cannot notice two members of the same type with swapped wire names, because
    // reading and writing would swap them alike. Fixed values settle it: home ID 101 and away ID
    // 102 would trade places here.
    void commonGameFields()
    {
        // Storing the soccer payload as a GameContract keeps only the common part, so the checks
        // below cannot reach a sport's own member by accident.
        const GameContract g = Decode<SoccerGameContract>(QStringLiteral("soccer.json"));
        QCOMPARE(g.ID, 1234);
        QCOMPARE(g.Sport, Sport::Soccer);
        QCOMPARE(g.Status, GameStatus::Playing);
        QCOMPARE(g.ChampionshipName, QStringLiteral("Премьер-лига"));
        QCOMPARE(g.ChampionshipID, 17);
        QVERIFY(g.Championship);
        QCOMPARE(g.Championship->NameEn, QStringLiteral("Premier League"));
        QCOMPARE(g.Championship->Description, QStringLiteral("Season 2026"));
        QCOMPARE(g.Championship->Sport, Sport::Soccer);
        QCOMPARE(g.Championship->Logo, (LogoBindingContract{5, QStringLiteral("https://cdn.example.org/logos/5.png")}));
        // Teams and the other nested parts are optional; the arrow reads through the optional, so
        // the fixture must supply them.
        QCOMPARE(g.Championship->Teams->size(), 2);
        QCOMPARE(g.Championship->Teams->at(1).ShortName, QStringLiteral("UTD"));
        QCOMPARE(g.League, (LeagueContract{3, QStringLiteral("Группа А"), QStringLiteral("Group A"), 17}));
        QCOMPARE(g.LeagueID, 3);
        QCOMPARE(g.LeagueName, QStringLiteral("Group A"));
        QCOMPARE(g.OpponentHome, QStringLiteral("Rovers"));
        QCOMPARE(g.OpponentHomeID, 101);
        QCOMPARE(g.TeamHome, (TeamContract{101, QStringLiteral("Rovers"), QStringLiteral("ROV"),
                                           QStringLiteral("Rovers club"), Sport::Soccer, 11}));
        QCOMPARE(g.OpponentAway, QStringLiteral("United"));
        QCOMPARE(g.OpponentAwayID, 102);
        QCOMPARE(g.TeamAway->LogoID, 12);
        QCOMPARE(g.Score, QStringLiteral("2:1|1:0|1:1"));
        QCOMPARE(g.Period, 2);
        QCOMPARE(g.PeriodType, PeriodType::Common);
        QCOMPARE(g.PeriodStatus, PeriodStatus::Playing);
        QCOMPARE(g.OperatorID, 42);
        QCOMPARE(g.OperatorName, QStringLiteral("Ivan Petrov"));
        QCOMPARE(g.IsUndoAvailable, true);
        QCOMPARE(g.Time, 754);
        QCOMPARE(g.TotalTime, 3454);
        QCOMPARE(g.IsActive, true);
        QCOMPARE(g.Ticker, QStringLiteral("Second half under way"));
        QCOMPARE(g.CreatedAt, QDateTime(QDate(2026, 3, 14), QTime(18, 30), Qt::UTC));
        // QDateTime equality compares moments, so a local time that falls on the same instant
        // would pass the line above. The time spec is checked on its own to prove that the value
        // was read as UTC.
        QCOMPARE(g.CreatedAt.timeSpec(), Qt::UTC);
        QCOMPARE(g.IsDangerMode, true);
        QCOMPARE(g.MessageCount, 3);
        QCOMPARE(g.ChatID, 77);
        QCOMPARE(g.ScheduleID, 555);
        QCOMPARE(g.IsPlayTime, true);
        QCOMPARE(g.IsRulesComplete, true);
        // The list keeps raw JSON values, so an object, a number and a string can stand side by
        // side. No common element type is forced on them, and their order is part of the
        // comparison.
        QCOMPARE(g.Teams, (QList<QJsonValue>{QJsonObject{{"Id", 9}, {"Name", "Player 9"}}, 10, "captain"}));
        QCOMPARE(g.ScoreHistoryHome, (QMap<qint32, qint32>{{1, 1}, {2, 1}}));
        QCOMPARE(g.ScoreHistoryAway, (QMap<qint32, qint32>{{1, 0}, {2, 1}}));
        QCOMPARE(g.PenaltyHistoryHome, (QMap<qint32, qint32>{{1, 3}}));
        QCOMPARE(g.PenaltyHistoryAway, (QMap<qint32, qint32>{{1, 2}}));
        QCOMPARE(g.IsVAR, true);

        // Config is optional as well; this check has to come before the reference below is taken.
        QVERIFY(g.Config);
        const GameConfigContract &c = *g.Config;
        QCOMPARE(c.PeriodDuration, 45);
        QCOMPARE(c.WinSet, 3);
        QCOMPARE(c.TimeDirection, TimeDirection::Straight);
        QCOMPARE(c.TeamColorHome, QStringLiteral("#FFD32F2F"));
        QCOMPARE(c.TeamColorAway, QStringLiteral("#FF1976D2"));
        QCOMPARE(c.Gender, QStringLiteral("Male"));
        QCOMPARE(c.WarmUpDuration, 10);
        QCOMPARE(c.ShootoutDuration, 5);
        QCOMPARE(c.GameIndex, 2);
        QCOMPARE(c.PlayerRemovalDuration, 120);
        QCOMPARE(c.OvertimeDuration, 15);
        QCOMPARE(c.AttackDuration, 30);
        QCOMPARE(c.DeciderType, 1);
        QCOMPARE(c.RuleSet, 2);
        QCOMPARE(c.RoundsToWin, 4);
        QCOMPARE(c.PeriodsCount, 2);
        QCOMPARE(c.FaultLimit, 6);
        QCOMPARE(c.Features, FeatureListRequest{true});
        // These switches have three states. True, false and not set are each checked once, so code
        // that folds "not set" into false would fail on PauseAfterGoal.
        QCOMPARE(c.IsCornerKickAllowed, std::optional<bool>(true));
        QCOMPARE(c.IsOutAllowed, std::optional<bool>(false));
        QCOMPARE(c.PauseAfterGoal, std::optional<bool>());
        QCOMPARE(c.MaxRemovedPlayers, 5);
    }

    // Covers the members that soccer and futsal have in common, then the points where futsal
    // differs, such as its own status enum. Neighbouring members get different numbers, such as 8
    // and 9 for the outs, so a mix-up between the two sides shows.
    void soccerAndFutsalFields()
    {
        const auto s = Decode<SoccerGameContract>(QStringLiteral("soccer.json"));
        QCOMPARE(s.LastAction, 31);
        QCOMPARE(s.GameStatus, SoccerGameStatus::Playing);
        QCOMPARE(s.RemovedPlayers, (QList<RemovedPlayerContract>{{1, OpponentSide::Home, 95}, {2, OpponentSide::Away, 40}}));
        QCOMPARE(s.CornerHome, 4);
        QCOMPARE(s.CornerAway, 3);
        QCOMPARE(s.YellowCardsHome, 2);
        QCOMPARE(s.YellowCardsAway, 1);
        QCOMPARE(s.RedCardsHome, 1);
        QCOMPARE(s.RedCardsAway, 0);
        QCOMPARE(s.ShotsHome, 11);
        QCOMPARE(s.ShotsAway, 7);
        QCOMPARE(s.ShotsOnTargetHome, 6);
        QCOMPARE(s.ShotsOnTargetAway, 5);
        using R = PenaltyShootResult;
        // Lists are compared element by element in order, and an Unknown entry stays in its place
        // instead of being dropped, so the list keeps its length of three.
        QCOMPARE(s.BullitsHome, (QList<R>{R::Goal, R::Miss, R::Unknown}));
        QCOMPARE(s.BullitsAway, (QList<R>{R::Miss, R::Goal}));
        QCOMPARE(s.PenaltySide, OpponentSide::Away);
        QCOMPARE(s.PenaltyHome, (QList<R>{R::Goal, R::Goal}));
        QCOMPARE(s.PenaltyAway, (QList<R>{R::Miss, R::Unknown}));
        QCOMPARE(s.PossessionSide, OpponentSide::Home);
        QCOMPARE(s.OutHome, 8);
        QCOMPARE(s.OutAway, 9);
        QCOMPARE(s.PenaltyFoulHome, 12);
        QCOMPARE(s.PenaltyFoulAway, 13);

        const auto f = Decode<FutsalGameContract>(QStringLiteral("futsal.json"));
        QCOMPARE(f.Sport, Sport::Futsal);
        QCOMPARE(f.GameStatus, FutsalGameStatus::Timeout);
        QCOMPARE(f.CornerAway, 3);
        QCOMPARE(f.PenaltyAway, (QList<R>{R::Miss, R::Unknown}));

        // Separates a missing list from an empty one. "Penalty1" is absent, so PenaltyHome holds
        // nothing, while "Penalty2":[] gives PenaltyAway a list with no elements; an unset
        // optional would not equal that empty list.
        const auto noSeries = ReadBytes<FutsalGameContract>(R"({"ID":1,"Penalty2":[]})");
        QVERIFY(!noSeries->PenaltyHome);
        QCOMPARE(noSeries->PenaltyAway, QList<R>());
        QVERIFY(!noSeries->RemovedPlayers);
    }

    // The sports that share a base still list their own status and foul records where the
    // service's contract has them, not after the shared fields.
    void sharedBaseContractsKeepTheirMemberOrder_data()
    {
        // Both columns hold names only, and comparing string lists is sensitive to order. Moving a
        // row in a contract's member table fails this test even though the JSON would still mean
        // the same.
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        const QStringList soccerLike{QStringLiteral("LastAction"), QStringLiteral("StatusGame"), QStringLiteral("RemovePlayers"),
            QStringLiteral("CornerKick1"), QStringLiteral("CornerKick2"), QStringLiteral("YellowCard1"), QStringLiteral("YellowCard2"),
            QStringLiteral("RedCard1"), QStringLiteral("RedCard2"), QStringLiteral("Shot1"), QStringLiteral("Shot2"),
            QStringLiteral("ShotOnGoal1"), QStringLiteral("ShotOnGoal2"), QStringLiteral("Bullet1"), QStringLiteral("Bullet2"),
            QStringLiteral("TeamPenalty"), QStringLiteral("Penalty1"), QStringLiteral("Penalty2"), QStringLiteral("PossessionSide"),
            QStringLiteral("BallOut1"), QStringLiteral("BallOut2"), QStringLiteral("PenaltyFoul1"), QStringLiteral("PenaltyFoul2")};
        const QStringList basketballLike{QStringLiteral("StatusGame"), QStringLiteral("PenaltySide"), QStringLiteral("PossessionSide"),
            QStringLiteral("Score1Sets"), QStringLiteral("Score2Sets"), QStringLiteral("Foul1"), QStringLiteral("Foul2"),
            QStringLiteral("FoulTeam1"), QStringLiteral("FoulTeam2")};
        // Soccer and futsal must give the very same list although each has its own status type;
        // StatusGame therefore stays second, right after LastAction.
        QTest::newRow("soccer") << AppendedWireNames<SoccerGameContract>() << soccerLike;
        QTest::newRow("futsal") << AppendedWireNames<FutsalGameContract>() << soccerLike;
        // Basketball differs from ice basketball only by two removal counters at the end, so its
        // expected list is built from the shared one.
        QTest::newRow("basketball") << AppendedWireNames<BasketballGameContract>()
                                    << (basketballLike + QStringList{QStringLiteral("RemovePlayers1"), QStringLiteral("RemovePlayers2")});
        QTest::newRow("ice basketball") << AppendedWireNames<IceBasketballGameContract>() << basketballLike;
    }

    void sharedBaseContractsKeepTheirMemberOrder()
    {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        QCOMPARE(actual, expected);
    }

    // Hockey has bullet series and removed players like soccer, but its own status enum, so the
    // reading of both is checked again on this contract.
    void hockeyFields()
    {
        const auto h = Decode<HockeyGameContract>(QStringLiteral("hockey.json"));
        using R = PenaltyShootResult;
        QCOMPARE(h.LastAction, 21);
        QCOMPARE(h.GameStatus, HockeyGameStatus::Penalty);
        QCOMPARE(h.RemovedPlayers, (QList<RemovedPlayerContract>{{7, OpponentSide::Away, 118}}));
        QCOMPARE(h.BullitsHome, (QList<R>{R::Goal, R::Miss, R::Goal}));
        QCOMPARE(h.BullitsAway, (QList<R>{R::Miss, R::Miss, R::Unknown}));
        QCOMPARE(h.PossessionSide, OpponentSide::Away);
    }

    // Checks basketball and ice basketball, which share most members. Besides the values, it pins
    // which of two members receives a wire name and what the ice variant must leave out.
    void basketballFields()
    {
        const auto b = Decode<BasketballGameContract>(QStringLiteral("basketball.json"));
        QCOMPARE(b.GameStatus, BasketballGameStatus::FreeThrow);
        QCOMPARE(b.PenaltySide, OpponentSide::Away);
        QCOMPARE(b.PossessionSide, OpponentSide::Home);
        QCOMPARE(b.SetsScoreHome, (QMap<qint32, qint32>{{1, 20}, {2, 18}}));
        QCOMPARE(b.SetsScoreAway, (QMap<qint32, qint32>{{1, 18}, {2, 20}}));
        // The sport's members take the score-history wire names: the common maps stay empty.
        QVERIFY(!b.ScoreHistoryHome);
        QVERIFY(!b.ScoreHistoryAway);
        QCOMPARE(b.TotalTeam1Fouls, 4);
        QCOMPARE(b.TotalTeam2Fouls, 6);
        QCOMPARE(b.Team1Fouls, (BasketballFoulInfoContract{false, 2, 0, 0, {}}));
        // The last part of the foul record is a list of results. The home record has it empty and
        // the away record has {1, 0}, so both cases are read from a fixture.
        QCOMPARE(b.Team2Fouls, (BasketballFoulInfoContract{true, 1, 3, 2, {1, 0}}));
        QCOMPARE(b.RemovedPlayersHome, 1);
        QCOMPARE(b.RemovedPlayersAway, 2);

        const auto ice = Decode<IceBasketballGameContract>(QStringLiteral("basketballice.json"));
        QCOMPARE(ice.Sport, Sport::IceBasketball);
        QCOMPARE(ice.GameStatus, IceBasketballGameStatus::FreeThrow);
        QCOMPARE(ice.PenaltySide, OpponentSide::Away);
        QCOMPARE(ice.SetsScoreHome, (QMap<qint32, qint32>{{1, 20}, {2, 18}}));
        QVERIFY(!ice.ScoreHistoryHome);
        QCOMPARE(ice.TotalTeam2Fouls, 6);
        QCOMPARE(ice.Team2Fouls, (IceBasketballFoulInfoContract{true, 1, 3, 2, {1, 0}}));
        // Ice basketball has no removal counters, and the written object must not mention them.
        // The check on the written form catches the member slipping in through the shared base.
        QVERIFY(!Write(ice).toObject().contains(QLatin1String("RemovePlayers1")));

        // A new foul record starts with an empty Results list, not an unset one, and is therefore
        // written as [] and never as null.
        QCOMPARE(BasketballFoulInfoContract{}.Results, QList<qint32>());
        QCOMPARE(Write(BasketballFoulInfoContract{}).toObject().value(QLatin1String("Results")), QJsonValue(QJsonArray()));
    }

    // Covers the members of sports with a serving side. The wire order and the full member set are
    // left to the round trip; only the reading of values and enum numbers is pinned here.
    void racketAndTableFields()
    {
        const auto t = Decode<TennisGameContract>(QStringLiteral("tennis.json"));
        QCOMPARE(t.ServeSide, OpponentSide::Away);
        QCOMPARE(t.IsTieBreak, true);
        QCOMPARE(t.FaultCount, 1);
        QCOMPARE(t.GameStatus, TennisGameStatus::WaitingForServe);
        QCOMPARE(t.LastAction, 14);
        QCOMPARE(t.Point1, 3);
        QCOMPARE(t.Point2, 4);
        QCOMPARE(t.WarmUpTime, 180);

        const auto tt = Decode<TableTennisGameContract>(QStringLiteral("tennistable.json"));
        QCOMPARE(tt.ServePlayer, OpponentSide::Home);
        QCOMPARE(tt.GameStatus, TableTennisGameStatus::WaitingForServe);

        const auto v = Decode<VolleyballGameContract>(QStringLiteral("volleyball.json"));
        QCOMPARE(v.ServeSide, OpponentSide::Away);
        QCOMPARE(v.IsShortSet, true);
        QCOMPARE(v.LastAction, 8);
        QCOMPARE(v.GameStatus, VolleyballGameStatus::WaitingForFirstServe);

        const auto bd = Decode<BadmintonGameContract>(QStringLiteral("badminton.json"));
        QCOMPARE(bd.ServeSide, OpponentSide::Home);
        QCOMPARE(bd.IsShortSet, true);
        QCOMPARE(bd.LastAction, 6);
        QCOMPARE(bd.GameStatus, BadmintonGameStatus::WaitingForServe);

        const auto bl = Decode<BilliardGameContract>(QStringLiteral("billiard.json"));
        QCOMPARE(bl.ServeSide, OpponentSide::Away);
        QCOMPARE(bl.GameStatus, BilliardGameStatus::Timeout);
    }

    // The two boxers have separate win states, so a knockout appears as KnockOut on one side and
    // LoseWithKnockOut on the other; swapped wire names would exchange them.
    void boxingDartsRoundsFields()
    {
        const auto b = Decode<BoxingGameContract>(QStringLiteral("boxing.json"));
        QCOMPARE(b.GameStatus, BoxingGameStatus::Pause);
        QCOMPARE(b.Points1, 29);
        QCOMPARE(b.Points2, 28);
        QCOMPARE(b.WinState1, BoxingWinType::KnockOut);
        QCOMPARE(b.WinState2, BoxingWinType::LoseWithKnockOut);

        const auto d = Decode<DartsGameContract>(QStringLiteral("darts.json"));
        QCOMPARE(d.ServeSide, OpponentSide::Home);
        QCOMPARE(d.GameStatus, DartsGameStatus::WaitingForServe);
        QCOMPARE(d.PointsHome, 301);
        QCOMPARE(d.PointsAway, 245);
        QCOMPARE(d.ThrowCountHome, 12);
        QCOMPARE(d.ThrowCountAway, 11);

        const auto r = Decode<RoundsGameContract>(QStringLiteral("rounds.json"));
        QCOMPARE(r.LastAction, 5);
        QCOMPARE(r.GameStatus, RoundsGameStatus::Playing);
    }

    void cricketAndKabaddiFields()
    {
        const auto c = Decode<CricketGameContract>(QStringLiteral("cricket.json"));
        QCOMPARE(c.ServeSide, OpponentSide::Away);
        QCOMPARE(c.GameStatus, CricketGameStatus::Playing);
        QCOMPARE(c.Ball, 4);
        QCOMPARE(c.PointsHome, 145);
        QCOMPARE(c.PointsAway, 98);
        QCOMPARE(c.BallPointsHome, 4);
        QCOMPARE(c.BallPointsAway, 6);
        QCOMPARE(c.OverPointsHome, 11);
        QCOMPARE(c.OverPointsAway, 9);
        QCOMPARE(c.WicketHome, 3);
        QCOMPARE(c.WicketAway, 5);
        QCOMPARE(c.OutHome, 1);
        QCOMPARE(c.OutAway, 2);
        QCOMPARE(c.OverIndexHome, 18);
        QCOMPARE(c.OverIndexAway, 12);
        // JSON member names are text, yet these maps have integer keys, so the reader must convert
        // each key to a number.
        QCOMPARE(c.OverPointsHistoryHome, (QMap<qint32, qint32>{{1, 7}, {2, 12}}));
        QCOMPARE(c.OverPointsHistoryAway, (QMap<qint32, qint32>{{1, 3}}));
        // Here each key leads to a list. Keys may have gaps, as with 1 and 3 on the away side, and
        // key 1 stays in the map although its list is empty.
        QCOMPARE(c.RethrowPointsHistoryHome, (QMap<qint32, QList<qint32>>{{2, {1, 4}}}));
        QCOMPARE(c.RethrowPointsHistoryAway, (QMap<qint32, QList<qint32>>{{1, {}}, {3, {6}}}));

        const auto k = Decode<KabaddiGameContract>(QStringLiteral("kabaddi.json"));
        QCOMPARE(k.AttackPlayer, OpponentSide::Home);
        QCOMPARE(k.GameStatus, KabaddiGameStatus::Pause);
        QCOMPARE(k.State, KabaddiState::StopAttack);
        QCOMPARE(k.PlayersCountHome, 6);
        QCOMPARE(k.PlayersCountAway, 5);
        QCOMPARE(k.AttackTime, 17);
        QCOMPARE(k.PointsHome, 32);
        QCOMPARE(k.PointsAway, 28);
    }

    // Pins the defaults of a game when the answer leaves out everything but the ID. Screens and
    // requests that start from such a game depend on these values, so changing a default must be a
    // deliberate step.
    void answerWithOnlyAnId()
    {
        const auto g = ReadBytes<GameContract>(R"({"ID":7})");
        QVERIFY(g);
        GameContract expected;
        expected.ID = 7;
        // Comparing with a fresh contract that has only its ID set shows that reading absent
        // members leaves the defaults alone.
        QVERIFY(*g == expected);
        QCOMPARE(g->OperatorID, -1);
        // Both checks are needed, because isEmpty is also true for a null string. These five texts
        // must start as empty but not null, and QCOMPARE could not tell the two apart.
        for (const QString *text : {&g->ChampionshipName, &g->OpponentHome, &g->OpponentAway, &g->Score, &g->OperatorName}) {
            QVERIFY(text->isEmpty());
            QVERIFY(!text->isNull());
        }
        QVERIFY(g->LeagueName.isNull());
        QVERIFY(g->Ticker.isNull());
        QVERIFY(!g->Config);
        QVERIFY(!g->CreatedAt.isValid());
        QCOMPARE(g->Period, 0);
        QVERIFY(!g->Teams);
        QVERIFY(!g->ScoreHistoryHome);
        // The difference shows on the wire: an empty string is written as "" while a null string
        // becomes JSON null.
        QCOMPARE(Write(*g).toObject().value(QLatin1String("Title")), QJsonValue(QString()));
        QCOMPARE(Write(*g).toObject().value(QLatin1String("SubchampName")), QJsonValue(QJsonValue::Null));
    }

    // The rows spell the member "Type", "type" and "TYPE", so they also test that letter case is
    // ignored. The middle row uses a number that, by its row name, has no enum member.
    void enumValuesKeptAsSent_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("sport");
        QTest::newRow("touch-tennis") << QByteArray(R"({"Type":4002})") << 4002;
        QTest::newRow("no-member") << QByteArray(R"({"type":7})") << 7;
        QTest::newRow("kabaddi") << QByteArray(R"({"TYPE":6601})") << 6601;
    }
    void enumValuesKeptAsSent()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, sport);
        const auto g = ReadBytes<GameContract>(json);
        QVERIFY(g);
        // The enum is compared as an integer, because a value without a member has no name to
        // compare with. Writing must give the same number back, so an unknown sport survives a
        // read and write.
        QCOMPARE(static_cast<int>(g->Sport), sport);
        QCOMPARE(Write(*g).toObject().value(QLatin1String("Type")), QJsonValue(sport));
    }

    void newGameConfigWritesEveryField()
    {
        // The expected object fixes the unset form of each member: plain numbers are written as 0,
        // texts and optionals as null. Object equality also fails on an extra member, so a new
        // config field has to be added here.
        const QJsonObject expected = QJsonDocument::fromJson(R"({
            "PeriodDuration":0,"WinSet":0,"TimeDirection":0,"ColorTeam1":null,"ColorTeam2":null,"Sex":null,
            "WarmupDuration":0,"MaxPointWin":0,"IndexGame":0,"RemoveDuration":0,"OvertimeDuration":0,
            "AttackDuration":0,"DeciderType":0,"RuleSet":0,"WinRounds":0,"CountPeriods":0,"MaxFault":0,
            "Features":null,"isCornerKickAllowed":null,"isOutAllowed":null,"GoalAutoPause":null,"MaxRemove":0})")
                                         .object();
        QCOMPARE(Write(GameConfigContract{}).toObject(), expected);
    }

    void requestBodies_data()
    {
        // The bodies are produced while the table is filled, and the test slot only compares them.
        // Each row sets a contract beside the exact member names and values it must send.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("auth") << WriteBytes(AuthRequestContract{QStringLiteral("op"), QStringLiteral("pw")})
                              << QByteArray(R"({"Username":"op","Password":"pw"})");
        // Only three members are set. ShortName and Description stay null and are sent as null
        // instead of being left out, and the sport goes out as its number, 2 for Hockey.
        TeamDetailsRequest team;
        team.Name = QStringLiteral("Rovers");
        team.Sport = Sport::Hockey;
        team.Logo = 4;
        QTest::newRow("team-unset-description")
            << WriteBytes(team)
            << QByteArray(R"({"Name":"Rovers","ShortName":null,"Description":null,"SportID":2,"LogoID":4})");
        QTest::newRow("championship")
            << WriteBytes(ChampionshipDetailsRequest{QStringLiteral("Cup"), QStringLiteral("Cup EN"), QString(),
                                                     Sport::Basketball, 8})
            << QByteArray(R"({"Name":"Cup","NameEn":"Cup EN","Description":null,"SportID":3,"LogoID":8})");
        // The spelling of the championship ID differs between requests: ChampId here, Champ_ID
        // when adding a team and ChampID when scheduling. The comparison respects letter case, so
        // these names must not be unified.
        QTest::newRow("league") << WriteBytes(LeagueDetailsRequest{5, QStringLiteral("A"), QStringLiteral("A en")})
                                << QByteArray(R"({"ChampId":5,"Name":"A","NameEn":"A en"})");
        QTest::newRow("add-team") << WriteBytes(ChampionshipAddTeamRequest{5, 9})
                                  << QByteArray(R"({"Champ_ID":5,"Team_ID":9})");
        // A UTC time is written with a trailing Z. A local time is written without any suffix, as
        // the scheduled-game test shows.
        QTest::newRow("schedule")
            << WriteBytes(ScheduleGameRequest{QDateTime(QDate(2026, 5, 1), QTime(15, 30), Qt::UTC), 12, 101, 102,
                                              QString(), 3})
            << QByteArray(
                   R"({"Date":"2026-05-01T15:30:00Z","ChampID":12,"Team1ID":101,"Team2ID":102,"Description":null,"SubchampId":3})");
        // Starts from an empty request to show what is sent for parts nobody filled in: IDs as 0,
        // texts as null, and a missing Config as null instead of an object full of defaults.
        GameRequest game;
        game.Sport = Sport::Volleyball;
        game.ChampionshipName = QStringLiteral("Friendly");
        QTest::newRow("game-null-config")
            << WriteBytes(game)
            << QByteArray(
                   R"({"Type":6,"Title":"Friendly","Op1":null,"Op2":null,"SubchampID":0,"ChampID":0,"Team1ID":0,"Team2ID":0,"ScheduleGameID":0,"Config":null})");
        QTest::newRow("ticker-null") << WriteBytes(UpdateTickerContract{7, QString()})
                                     << QByteArray(R"({"GameID":7,"Msg":null})");
        QTest::newRow("message") << WriteBytes(SendMessageContract{7, QStringLiteral("Свет погас")})
                                 << QByteArray(R"({"GameID":7,"Msg":"Свет погас"})");
        QTest::newRow("chat-send-64bit")
            << WriteBytes(SendChatMessageRequestContract{Q_INT64_C(5000000000), QStringLiteral("OK")})
            << QByteArray(R"({"xchatId":5000000000,"msg":"OK"})");
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; it would be
        // rounded to 9007199254740992. The row proves that IDs do not pass through a double when
        // written.
        QTest::newRow("chat-mark-read")
            << WriteBytes(MarkAsReadChatMessageRequestContract{Q_INT64_C(5000000001), Q_INT64_C(9007199254740993)})
            << QByteArray(R"({"xchatId":5000000001,"msgId":9007199254740993})");
    }
    void requestBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        // Member order carries no meaning; compare as objects, and the 64-bit numbers as text too.
        QCOMPARE(QJsonDocument::fromJson(body).object(), QJsonDocument::fromJson(expected).object());
        // If a JSON comparison went through doubles, two IDs that differ by one could look equal,
        // so the digits are searched for in the raw text. Rows without these numbers skip the
        // check.
        for (const char *big : {"5000000000", "5000000001", "9007199254740993"})
            if (expected.contains(big))
                QVERIFY(body.contains(big));
    }

    // Several members have names unlike their wire names: OperatorId fills SentTo and CreatedDate
    // fills SentAt. The IDs exceed 4294967295, so storing them in 32 bits would fail.
    void chatMessage()
    {
        const auto m = ReadBytes<ChatMessageContract>(
            R"({"Id":5000000002,"XChatId":5000000000,"Msg":"Hi","Status":1,"SenderId":8,"OperatorId":42,"CreatedDate":"2026-03-14T18:31:05.25"})");
        QVERIFY(m);
        QCOMPARE(m->Id, Q_INT64_C(5000000002));
        QCOMPARE(m->ChatId, Q_INT64_C(5000000000));
        QCOMPARE(m->Message, QStringLiteral("Hi"));
        // The answer has no lifetime member, so this shows the default of 0.
        QCOMPARE(m->Lifetime, 0);
        QCOMPARE(m->Status, 1);
        QCOMPARE(m->Sender, 8);
        QCOMPARE(m->SentTo, 42);
        // The fraction .25 is a quarter of a second, hence 250 milliseconds and not 25. Without a
        // zone suffix the time is taken as local.
        QCOMPARE(m->SentAt, QDateTime(QDate(2026, 3, 14), QTime(18, 31, 5, 250), Qt::LocalTime));
        // On a machine whose zone is UTC, the comparison above would also pass for a UTC value, so
        // the spec is checked separately.
        QCOMPARE(m->SentAt.timeSpec(), Qt::LocalTime);
    }

    void championshipWithoutNestedParts()
    {
        const auto c = ReadBytes<ChampionshipContract>(R"({"ID":5,"Name":"Cup","SportID":9})");
        QVERIFY(c);
        QCOMPARE(c->Sport, Sport::Boxing);
        QVERIFY(!c->Logo);
        QVERIFY(!c->Teams);
        // An empty array gives a list that is present but has no elements, unlike the absent one
        // above. A logo with only its Url still counts as a logo.
        const auto withEmpty = ReadBytes<ChampionshipContract>(R"({"Teams":[],"LogoBinding":{"Url":"u"}})");
        QCOMPARE(withEmpty->Teams, QList<TeamContract>());
        QCOMPARE(withEmpty->Logo->URL, QStringLiteral("u"));
    }

    // The answer repeats each team as an ID, a name and a nested object. They are read
    // independently: a Team1 object with only an ID is accepted, and a null Team2 leaves
    // OpponentAway unset while OpponentAwayID keeps 102.
    void scheduledGame()
    {
        const auto s = ReadBytes<ScheduleGameContract>(
            R"({"ID":40,"Date":"2026-05-01T18:30:00","ChampID":12,"ChampName":"Кубок","ChampNameEn":"Cup","Team1ID":101,"Team1Name":"Rovers","Team1":{"ID":101},"Team2ID":102,"Team2Name":"United","Team2":null,"Description":"Final","SubchampId":3,"SubchampName":"Группа","SubchampNameEn":"Group"})");
        QVERIFY(s);
        QCOMPARE(s->ID, 40);
        QCOMPARE(s->StartAt, QDateTime(QDate(2026, 5, 1), QTime(18, 30), Qt::LocalTime));
        QCOMPARE(s->ChampionshipID, 12);
        QCOMPARE(s->ChampionshipName, QStringLiteral("Кубок"));
        QCOMPARE(s->ChampionshipName_EN, QStringLiteral("Cup"));
        QCOMPARE(s->OpponentHomeID, 101);
        QCOMPARE(s->OpponentHomeName, QStringLiteral("Rovers"));
        QCOMPARE(s->OpponentHome->ID, 101);
        QCOMPARE(s->OpponentAwayID, 102);
        QCOMPARE(s->OpponentAwayName, QStringLiteral("United"));
        QVERIFY(!s->OpponentAway);
        QCOMPARE(s->Description, QStringLiteral("Final"));
        QCOMPARE(s->LeagueID, 3);
        QCOMPARE(s->LeagueName, QStringLiteral("Группа"));
        QCOMPARE(s->LeagueName_EN, QStringLiteral("Group"));
        // Writing a local time must return the text as it came, with no zone suffix; adding one
        // would change how the receiver reads the hour.
        QCOMPARE(Write(*s).toObject().value(QLatin1String("Date")), QJsonValue(QStringLiteral("2026-05-01T18:30:00")));
    }

    // The contract keeps only the fact that a password was sent, in Pass.Present, and not its
    // text. The test follows that flag through ordinary writing and log writing.
    void userCredentialNeverKept()
    {
        const QByteArray answer =
            R"({"Status":"OK","Data":{"ID":42,"FirstName":"Ivan","LastName":"Petrov","Login":"ipetrov","Pass":"s3cr3t!","Role":"operator"}})";
        const auto envelope = ReadBytes<APIResponse<UserContract>>(answer);
        QVERIFY(envelope && envelope->Data);
        const UserContract &u = *envelope->Data;
        QCOMPARE(u.ID, 42);
        QCOMPARE(u.FirstName, QStringLiteral("Ivan"));
        QCOMPARE(u.LastName, QStringLiteral("Petrov"));
        QCOMPARE(u.Login, QStringLiteral("ipetrov"));
        QCOMPARE(u.Role, QStringLiteral("operator"));
        QVERIFY(u.Pass.Present);
        // Searches the bytes of the whole envelope instead of looking at one member, so the text
        // would be found under any name.
        QVERIFY(!WriteBytes(*envelope).contains("s3cr3t"));
        // The log form shows that a password was present by writing a fixed mask, which also hides
        // its length.
        QCOMPARE(Json::WriteForLog(u).toObject().value(QLatin1String("Pass")), QJsonValue(QStringLiteral("***")));
        // A null password counts as not sent, and then the log form leaves the member out
        // altogether instead of writing the mask.
        const auto noPass = ReadBytes<UserContract>(R"({"ID":1,"Pass":null})");
        QVERIFY(!noPass->Pass.Present);
        QVERIFY(!Json::WriteForLog(*noPass).toObject().contains(QLatin1String("Pass")));
    }

    // The token arrives under a name with an underscore, access_token. Ignoring letter case would
    // not match that to AccessToken, so the contract needs this wire name spelled out.
    void signInAnswer()
    {
        const auto a = ReadBytes<APIResponse<AuthResponseContract>>(
            R"({"Status":"OK","Data":{"access_token":"eyJ.abc","Username":"ipetrov"}})");
        QVERIFY(a && a->Data);
        QCOMPARE(a->Data->AccessToken, QStringLiteral("eyJ.abc"));
        QCOMPARE(a->Data->Username, QStringLiteral("ipetrov"));
    }
};

// Runs the tests with a core application and no GUI, so no display is needed. The moc include that
// follows supplies the meta-object code for a Q_OBJECT class declared in a .cpp file; without it
// the program does not link.
QTEST_GUILESS_MAIN(TestContracts)
#include "tst_contracts.moc"
