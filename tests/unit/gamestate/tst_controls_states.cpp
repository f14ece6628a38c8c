/*
 * Checks the rules that turn a game's raw state (completion, status, period, serving or attacking
 * side) into the control state shown for one side or for the whole game. Most tests come in pairs:
 * a data function fills a Qt Test table with inputs and expected results, and the slot of the same
 * name runs once per row, fetches the columns and compares them with a ControlsStates call. The
 * tables pass plain values, so they pin down the rule itself. The last test builds game records
 * instead, and checks that the overloads taking a record feed the right fields into those rules.
 */
#include "client/model/data/BasketballGame.h"
#include "client/model/data/BoxingGame.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/GameConfig.h"
#include "client/model/data/KabaddiGame.h"
#include "client/model/data/SoccerGame.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/gamestate/ControlsStates.h"

#include <QTest>

using namespace Kelvane::Api::Enums;
using namespace Kelvane::Client::Model::GameState;

namespace {
// Short names keep the table rows narrow. Unknown stands for a record in which no side has been
// named yet, and the sports treat it differently: a pending tennis serve is then offered to the
// side asking, while a soccer in-game penalty is offered to neither.
constexpr auto H = OpponentSide::Home;
constexpr auto A = OpponentSide::Away;
constexpr auto U = OpponentSide::Unknown;
} // namespace

// Qt Test finds the tests through the meta-object, so a function has to be declared in the private
// slots section to be run. A slot ending in _data is not a test of its own; it is called before
// the slot with the same stem. Renaming one of a pair without the other leaves the test without
// its table, and its QFETCH calls then fail.
class ControlsStatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void basketball_data();
    void basketball();
    void soccer_data();
    void soccer();
    void futsal_data();
    void futsal();
    void hockey_data();
    void hockey();
    void penaltySeries_data();
    void penaltySeries();
    void kabaddi_data();
    void kabaddi();
    void boxing_data();
    void boxing();
    void tennis_data();
    void tennis();
    void tableTennis_data();
    void tableTennis();
    void volleyball_data();
    void volleyball();
    void badminton_data();
    void badminton();
    void billiard_data();
    void billiard();
    void darts_data();
    void darts();
    void cricket_data();
    void cricket();
    void cricketRules();
    void rounds_data();
    void rounds();
    void readFromTheRecords();
};

// The active column is the foul flag of the side being asked about, true on the side that
// committed the foul. Three statuses read it in different ways: Foul gives a state to both sides,
// FreeThrow gives one where the flag is false, and WaitingThrowIn gives one where it is true.
void ControlsStatesTest::basketball_data()
{
    // The values streamed into a row must follow the order and the types of these columns. Qt Test
    // stops on a wrong type, but two swapped bools, here complete and active, would pass as a
    // different case without a message.
    QTest::addColumn<bool>("complete");
    QTest::addColumn<BasketballGameStatus>("status");
    QTest::addColumn<bool>("active");
    QTest::addColumn<BasketballGameControlsState>("expected");
    using S = BasketballGameStatus;
    using E = BasketballGameControlsState;
    QTest::newRow("playing") << false << S::Playing << false << E::Playing;
    // Completion outranks the status. The record may still say Playing when the game is over, and
    // the controls must be gone by then; the paused row with complete set checks the same for
    // Pause.
    QTest::newRow("playing but complete") << true << S::Playing << false << E::None;
    QTest::newRow("foul, side committed it") << false << S::Foul << true << E::Foul;
    QTest::newRow("foul, other side committed it") << false << S::Foul << false << E::OpponentFoul;
    // The free throw belongs to the side that was fouled, so the flag is read the other way round
    // from the throw-in rows: active false gives FreeThrow and active true gives None.
    QTest::newRow("free throw, fouled side throws") << false << S::FreeThrow << false << E::FreeThrow;
    QTest::newRow("free throw, fouling side") << false << S::FreeThrow << true << E::None;
    QTest::newRow("throw-in, fouling side") << false << S::WaitingThrowIn << true << E::WaitingThrowIn;
    QTest::newRow("throw-in, other side") << false << S::WaitingThrowIn << false << E::None;
    QTest::newRow("paused") << false << S::Paused << false << E::Pause;
    // Here active is true, while the plain pause row has it false. Together they show Pause being
    // given with either value of the flag.
    QTest::newRow("paused without block") << false << S::PausedWithoutBlock << true << E::Pause;
    QTest::newRow("paused but complete") << true << S::Paused << false << E::None;
    QTest::newRow("timeout") << false << S::TimeOut << false << E::None;
    QTest::newRow("break") << false << S::Break << false << E::None;
    QTest::newRow("waiting for start") << false << S::WaitForStart << false << E::None;
}

void ControlsStatesTest::basketball()
{
    QFETCH(bool, complete);
    QFETCH(BasketballGameStatus, status);
    QFETCH(bool, active);
    QFETCH(BasketballGameControlsState, expected);
    // QCOMPARE returns from the slot when it fails, so a row that breaks the basketball rule never
    // reaches the ice basketball check below. That second check casts the status by number and
    // compares results by number, so it also fails if the value of an enumerator used in these
    // rows drifts apart between the two sports.
    QCOMPARE(ControlsStates::Basketball(complete, status, active), expected);
    // The ice basketball enums share every value, and so does the rule.
    QCOMPARE(qint32(ControlsStates::IceBasketball(complete, IceBasketballGameStatus(qint32(status)), active)),
             qint32(expected));
}

// Several conditions can hold at once, and the rows fix which wins: completion, the var flag and a
// pause each give None before the shoot-out or the in-game penalty is looked at. The period then
// separates the two kinds of penalty, since status Penalty can occur with both.
void ControlsStatesTest::soccer_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<SoccerGameStatus>("status");
    QTest::addColumn<PeriodType>("period");
    QTest::addColumn<bool>("var");
    QTest::addColumn<OpponentSide>("penaltySide");
    QTest::addColumn<OpponentSide>("side");
    QTest::addColumn<SoccerGameControlsState>("expected");
    using S = SoccerGameStatus;
    using P = PeriodType;
    using E = SoccerGameControlsState;
    QTest::newRow("playing") << false << S::Playing << P::Common << false << U << H << E::Playing;
    QTest::newRow("complete") << true << S::Playing << P::Common << false << U << H << E::None;
    QTest::newRow("waiting for start") << false << S::WaitForStart << P::Common << false << U << H << E::None;
    QTest::newRow("paused") << false << S::Paused << P::Common << false << U << A << E::None;
    QTest::newRow("break") << false << S::Break << P::Overtime << false << U << A << E::None;
    QTest::newRow("video review") << false << S::Playing << P::Common << true << U << H << E::None;
    // The var flag is also tried with the Penalty period, because a rule that looked at the period
    // first would give WaitingAfterGamePenaltyResult here.
    QTest::newRow("video review in shoot-out") << false << S::Playing << P::Penalty << true << U << H << E::None;
    QTest::newRow("shoot-out, home") << false << S::Playing << P::Penalty << false << U << H
                                     << E::WaitingAfterGamePenaltyResult;
    // In a shoot-out the named penalty side has no effect. Home is named and away asks, yet away
    // still gets WaitingAfterGamePenaltyResult. The status is Penalty as well, so the row also
    // shows that the period decides before the in-game penalty rule can apply.
    QTest::newRow("shoot-out, away") << false << S::Penalty << P::Penalty << false << H << A
                                     << E::WaitingAfterGamePenaltyResult;
    // A pause inside the shoot-out hides the controls. Without this row a rule testing the period
    // before the status would go unnoticed.
    QTest::newRow("paused shoot-out") << false << S::Paused << P::Penalty << false << U << A << E::None;
    // Outside the shoot-out the side must match the taker: away named and away asking gives
    // WaitingInGamePenaltyResult, and the next row, with home asking, gives None.
    QTest::newRow("in-game penalty, taking side") << false << S::Penalty << P::Common << false << A << A
                                                  << E::WaitingInGamePenaltyResult;
    QTest::newRow("in-game penalty, other side") << false << S::Penalty << P::Common << false << A << H << E::None;
    // Unknown equals neither side, so no one gets the penalty controls until a taker is named.
    // This differs from the serve rules further down, where an unnamed server leaves the serve
    // open.
    QTest::newRow("in-game penalty, no side") << false << S::Penalty << P::Common << false << U << H << E::None;
}

void ControlsStatesTest::soccer()
{
    // The names and types given to QFETCH must match the columns declared in the data function; a
    // name that differs fails at run time, not when compiling.
    QFETCH(bool, complete);
    QFETCH(SoccerGameStatus, status);
    QFETCH(PeriodType, period);
    QFETCH(bool, var);
    QFETCH(OpponentSide, penaltySide);
    QFETCH(OpponentSide, side);
    QFETCH(SoccerGameControlsState, expected);
    QCOMPARE(ControlsStates::Soccer(complete, status, period, var, penaltySide, side), expected);
}

// The pattern is that of soccer with two more inputs, outAllowed and cornerAllowed, which split
// Playing into four states. They matter only in open play. Both are adjacent bools, so keep their
// order the same in the columns, the rows and the call.
void ControlsStatesTest::futsal_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<FutsalGameStatus>("status");
    QTest::addColumn<PeriodType>("period");
    QTest::addColumn<bool>("var");
    QTest::addColumn<OpponentSide>("penaltySide");
    QTest::addColumn<OpponentSide>("side");
    QTest::addColumn<bool>("outAllowed");
    QTest::addColumn<bool>("cornerAllowed");
    QTest::addColumn<FutsalGameControlsState>("expected");
    using S = FutsalGameStatus;
    using P = PeriodType;
    using E = FutsalGameControlsState;
    // The four open-play rows cover each combination of the two flags: true and true gives
    // Playing, false and true drops the out, true and false drops the corner kick, and false and
    // false drops both. The last one uses Overtime, so it also shows that overtime counts as open
    // play.
    QTest::newRow("playing, all allowed") << false << S::Playing << P::Common << false << U << H << true << true
                                          << E::Playing;
    QTest::newRow("playing, no outs") << false << S::Playing << P::Common << false << U << H << false << true
                                      << E::PlayingWithoutOut;
    QTest::newRow("playing, no corners") << false << S::Playing << P::Common << false << U << A << true << false
                                         << E::PlayingWithoutCornerKick;
    QTest::newRow("playing, neither") << false << S::Playing << P::Overtime << false << U << A << false << false
                                      << E::PlayingWithoutOutAndCornerKick;
    QTest::newRow("complete") << true << S::Playing << P::Common << false << U << H << true << true << E::None;
    QTest::newRow("timeout") << false << S::Timeout << P::Common << false << U << H << true << true << E::None;
    QTest::newRow("paused without block") << false << S::PausedWithoutBlock << P::Common << false << U << H << true
                                          << true << E::None;
    QTest::newRow("break") << false << S::Break << P::Common << false << U << H << true << true << E::None;
    QTest::newRow("video review") << false << S::Playing << P::Common << true << U << H << true << true << E::None;
    // Both flags are false here on purpose: if they were consulted before the period, the result
    // would be PlayingWithoutOutAndCornerKick. The expected shoot-out state shows that the period
    // comes first.
    QTest::newRow("shoot-out") << false << S::Playing << P::Penalty << false << U << H << false << false
                               << E::WaitingAfterGamePenaltyResult;
    QTest::newRow("in-game penalty, taking side") << false << S::Penalty << P::Common << false << H << H << true
                                                  << true << E::WaitingInGamePenaltyResult;
    QTest::newRow("in-game penalty, other side") << false << S::Penalty << P::Common << false << H << A << true
                                                 << true << E::None;
    // An unknown status gives no controls in futsal, even with both flags set. Cricket and the
    // rounds games expect the opposite, so a shared default for unknown statuses would break one
    // group or the other.
    QTest::newRow("unknown status") << false << S::Unknown << P::Common << false << U << A << true << true
                                    << E::None;
}

void ControlsStatesTest::futsal()
{
    QFETCH(bool, complete);
    QFETCH(FutsalGameStatus, status);
    QFETCH(PeriodType, period);
    QFETCH(bool, var);
    QFETCH(OpponentSide, penaltySide);
    QFETCH(OpponentSide, side);
    QFETCH(bool, outAllowed);
    QFETCH(bool, cornerAllowed);
    QFETCH(FutsalGameControlsState, expected);
    // The two OpponentSide arguments sit next to each other, first the penalty taker and then the
    // side asking. The compiler accepts them swapped, and rows where both are equal would still
    // pass; the in-game penalty row with different sides guards the None result.
    QCOMPARE(ControlsStates::Futsal(complete, status, period, var, penaltySide, side, outAllowed, cornerAllowed),
             expected);
}

// No side is passed, so both teams share one result. The period decides between ordinary play and
// the shoot-out, and the status decides whether play is running at all.
void ControlsStatesTest::hockey_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<HockeyGameStatus>("status");
    QTest::addColumn<PeriodType>("period");
    QTest::addColumn<bool>("var");
    QTest::addColumn<HockeyGameControlsState>("expected");
    using S = HockeyGameStatus;
    using P = PeriodType;
    using E = HockeyGameControlsState;
    QTest::newRow("playing") << false << S::Playing << P::Common << false << E::Playing;
    QTest::newRow("playing overtime") << false << S::Playing << P::Overtime << false << E::Playing;
    // Completion is tested with the Penalty period, the case in which a finished game could
    // otherwise still wait for a shoot-out result.
    QTest::newRow("complete") << true << S::Playing << P::Penalty << false << E::None;
    QTest::newRow("shoot-out") << false << S::Playing << P::Penalty << false << E::WaitingAfterGameBullitResult;
    // During the shoot-out both Playing and Penalty lead to WaitingAfterGameBullitResult, while
    // Paused and Timeout give None. The period alone is therefore not enough to enable the
    // controls.
    QTest::newRow("shoot-out in penalty status") << false << S::Penalty << P::Penalty << false
                                                 << E::WaitingAfterGameBullitResult;
    QTest::newRow("shoot-out paused") << false << S::Paused << P::Penalty << false << E::None;
    QTest::newRow("shoot-out timeout") << false << S::Timeout << P::Penalty << false << E::None;
    QTest::newRow("video review") << false << S::Playing << P::Common << true << E::None;
    QTest::newRow("break") << false << S::Break << P::Common << false << E::None;
    QTest::newRow("paused without block") << false << S::PausedWithoutBlock << P::Common << false << E::None;
    // The same Penalty status gives None in the Common period, since hockey has no in-game penalty
    // state to wait for in this table. Read together with the shoot-out row above, it shows that
    // status and period must be judged as a pair.
    QTest::newRow("penalty outside shoot-out") << false << S::Penalty << P::Common << false << E::None;
    QTest::newRow("unknown") << false << S::Unknown << P::Common << false << E::None;
}

void ControlsStatesTest::hockey()
{
    QFETCH(bool, complete);
    QFETCH(HockeyGameStatus, status);
    QFETCH(PeriodType, period);
    QFETCH(bool, var);
    QFETCH(HockeyGameControlsState, expected);
    QCOMPARE(ControlsStates::Hockey(complete, status, period, var), expected);
}

// This rule covers a game made up of a penalty series and borrows the futsal statuses. It takes no
// period and no var flag: while the status is Playing, the result depends just on whether a
// shooter is named and whether it is the side asking.
void ControlsStatesTest::penaltySeries_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<FutsalGameStatus>("status");
    QTest::addColumn<OpponentSide>("penaltySide");
    QTest::addColumn<OpponentSide>("side");
    QTest::addColumn<PenaltySeriesGameControlsState>("expected");
    using S = FutsalGameStatus;
    using E = PenaltySeriesGameControlsState;
    // With no shooter named, home and away both get WaitingFirstTry, so either can open the
    // series. Once a side is named, that side gets WaitingResult and the other None.
    QTest::newRow("no shooter yet, home") << false << S::Playing << U << H << E::WaitingFirstTry;
    QTest::newRow("no shooter yet, away") << false << S::Playing << U << A << E::WaitingFirstTry;
    QTest::newRow("shooting side") << false << S::Playing << A << A << E::WaitingResult;
    QTest::newRow("other side") << false << S::Playing << A << H << E::None;
    QTest::newRow("complete") << true << S::Playing << A << A << E::None;
    QTest::newRow("paused") << false << S::Paused << A << A << E::None;
    QTest::newRow("timeout") << false << S::Timeout << U << H << E::None;
    QTest::newRow("waiting for start") << false << S::WaitForStart << U << H << E::None;
    // The shooter matches the side asking, which would give WaitingResult in play. Expecting None
    // shows that the break is checked before the sides are compared.
    QTest::newRow("break") << false << S::Break << H << H << E::None;
}

void ControlsStatesTest::penaltySeries()
{
    QFETCH(bool, complete);
    QFETCH(FutsalGameStatus, status);
    QFETCH(OpponentSide, penaltySide);
    QFETCH(OpponentSide, side);
    QFETCH(PenaltySeriesGameControlsState, expected);
    QCOMPARE(ControlsStates::PenaltySeries(complete, status, penaltySide, side), expected);
}

// Two levels are combined. The game status must be Playing and the game must not be complete;
// after that the kabaddi state picks the rule, and the attacker is compared with the side asking.
void ControlsStatesTest::kabaddi_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<KabaddiGameStatus>("status");
    QTest::addColumn<KabaddiState>("state");
    QTest::addColumn<OpponentSide>("attacker");
    QTest::addColumn<OpponentSide>("side");
    QTest::addColumn<KabaddiGameControlsState>("expected");
    using S = KabaddiGameStatus;
    using K = KabaddiState;
    using E = KabaddiGameControlsState;
    // An unnamed attacker leaves the first attack open to the side asking. When home is named,
    // home keeps WaitingAttack and away drops to None.
    QTest::newRow("first attack, nobody named") << false << S::Playing << K::WaitingForFirstAttack << U << A
                                                << E::WaitingAttack;
    QTest::newRow("first attack, this side") << false << S::Playing << K::WaitingForFirstAttack << H << H
                                             << E::WaitingAttack;
    QTest::newRow("first attack, other side") << false << S::Playing << K::WaitingForFirstAttack << H << A
                                              << E::None;
    QTest::newRow("attack, attacker") << false << S::Playing << K::Attack << A << A << E::InAttack;
    QTest::newRow("attack, defender") << false << S::Playing << K::Attack << A << H << E::None;
    // While results are awaited both sides have a state, and they are mirrored: with home as
    // attacker, home gets WaitingOpponentAttackResults and away gets WaitingAttackResults.
    QTest::newRow("results, attacker") << false << S::Playing << K::WaitingForAttack << H << H
                                       << E::WaitingOpponentAttackResults;
    QTest::newRow("results, defender") << false << S::Playing << K::WaitingForAttack << H << A
                                       << E::WaitingAttackResults;
    // With nobody named the side asking gets the same state as the attacker. WaitingAttackResults
    // is therefore reserved for a side facing a named opponent, and a plain test for being the
    // attacker would give the wrong answer here.
    QTest::newRow("results, nobody named") << false << S::Playing << K::WaitingForAttack << U << A
                                           << E::WaitingOpponentAttackResults;
    QTest::newRow("attack stopped") << false << S::Playing << K::StopAttack << H << H << E::None;
    QTest::newRow("unknown state") << false << S::Playing << K::Unknown << H << H << E::None;
    QTest::newRow("complete") << true << S::Playing << K::Attack << H << H << E::None;
    // The remaining rows keep a kabaddi state that would give controls in play, so None can come
    // only from the game status.
    QTest::newRow("pause") << false << S::Pause << K::Attack << H << H << E::None;
    QTest::newRow("pause without block") << false << S::PauseWithoutBlock << K::Attack << H << H << E::None;
    QTest::newRow("break") << false << S::Break << K::WaitingForFirstAttack << U << H << E::None;
    QTest::newRow("timeout") << false << S::Timeout << K::WaitingForAttack << H << A << E::None;
    QTest::newRow("waiting for start") << false << S::WaitingForStart << K::WaitingForFirstAttack << U << H
                                       << E::None;
}

void ControlsStatesTest::kabaddi()
{
    QFETCH(bool, complete);
    QFETCH(KabaddiGameStatus, status);
    QFETCH(KabaddiState, state);
    QFETCH(OpponentSide, attacker);
    QFETCH(OpponentSide, side);
    QFETCH(KabaddiGameControlsState, expected);
    QCOMPARE(ControlsStates::Kabaddi(complete, status, state, attacker, side), expected);
}

// A bout can be decided before the game is marked complete, so the win types of both corners are
// inputs. A win in either corner removes the controls although the status still says Playing.
void ControlsStatesTest::boxing_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<BoxingGameStatus>("status");
    QTest::addColumn<BoxingWinType>("home");
    QTest::addColumn<BoxingWinType>("away");
    QTest::addColumn<BoxingGameControlsState>("expected");
    using S = BoxingGameStatus;
    using W = BoxingWinType;
    using E = BoxingGameControlsState;
    QTest::newRow("playing") << false << S::Playing << W::Unknown << W::Unknown << E::Playing;
    QTest::newRow("complete") << true << S::Playing << W::Unknown << W::Unknown << E::None;
    QTest::newRow("home won on points") << false << S::Playing << W::Points << W::Unknown << E::None;
    QTest::newRow("away won by knock-out") << false << S::Playing << W::Unknown << W::KnockOut << E::None;
    QTest::newRow("technical win") << false << S::Playing << W::Technical << W::Unknown << E::None;
    // The win type also holds ways of losing. LoseWithKnockOut is not Unknown, yet play goes on,
    // so the rule cannot simply test for a value other than Unknown; it has to recognise the
    // winning types.
    QTest::newRow("lost by knock-out is no win") << false << S::Playing << W::LoseWithKnockOut << W::Unknown
                                                 << E::Playing;
    QTest::newRow("pause") << false << S::Pause << W::Unknown << W::Unknown << E::None;
    QTest::newRow("break") << false << S::Break << W::Unknown << W::Unknown << E::None;
    QTest::newRow("timeout") << false << S::Timeout << W::Unknown << W::Unknown << E::None;
    QTest::newRow("unknown") << false << S::Unknown << W::Unknown << W::Unknown << E::None;
}

void ControlsStatesTest::boxing()
{
    QFETCH(bool, complete);
    QFETCH(BoxingGameStatus, status);
    QFETCH(BoxingWinType, home);
    QFETCH(BoxingWinType, away);
    QFETCH(BoxingGameControlsState, expected);
    // There is no side argument: home and away here are the two corners' win types, and the result
    // holds for the whole bout.
    QCOMPARE(ControlsStates::Boxing(complete, status, home, away), expected);
}

// The server decides who may act. Both server and side are OpponentSide columns, so swapped values
// would still compile; the rows in which they differ are the ones that tell the two apart.
void ControlsStatesTest::tennis_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<TennisGameStatus>("status");
    QTest::addColumn<OpponentSide>("server");
    QTest::addColumn<OpponentSide>("side");
    QTest::addColumn<TennisGameControlsState>("expected");
    using S = TennisGameStatus;
    using E = TennisGameControlsState;
    // Started ignores the server: away is named, yet home gets Serve. WaitingForServe with the
    // same two values gives None, so the two statuses must not be merged.
    QTest::newRow("started, both serve") << false << S::Started << A << H << E::Serve;
    QTest::newRow("playing, server") << false << S::Playing << H << H << E::ServeResult;
    // In a rally the receiver has a state too, OpponentResult, unlike in WaitingForServe, where
    // the receiver gets None.
    QTest::newRow("playing, receiver") << false << S::Playing << H << A << E::OpponentResult;
    QTest::newRow("waiting for serve, server") << false << S::WaitingForServe << A << A << E::Serve;
    QTest::newRow("waiting for serve, receiver") << false << S::WaitingForServe << A << H << E::None;
    // Until a server is named the side asking is offered the serve, so a match whose record lacks
    // a server can still go on.
    QTest::newRow("waiting for serve, nobody named") << false << S::WaitingForServe << U << H << E::Serve;
    QTest::newRow("complete") << true << S::Playing << H << H << E::None;
    QTest::newRow("warm-up") << false << S::WarmUp << U << H << E::None;
    QTest::newRow("created") << false << S::Created << U << H << E::None;
    QTest::newRow("timeout") << false << S::Timeout << H << H << E::None;
    // Between games, between sets and after the end the server is still named and matches the side
    // asking. The status has to rule out the controls, because the sides would allow them.
    QTest::newRow("waiting for next game") << false << S::SubPeriodEnd << H << H << E::None;
    QTest::newRow("period end") << false << S::PeriodEnd << H << H << E::None;
    QTest::newRow("game complete status") << false << S::Complete << H << H << E::None;
}

void ControlsStatesTest::tennis()
{
    QFETCH(bool, complete);
    QFETCH(TennisGameStatus, status);
    QFETCH(OpponentSide, server);
    QFETCH(OpponentSide, side);
    QFETCH(TennisGameControlsState, expected);
    QCOMPARE(ControlsStates::Tennis(complete, status, server, side), expected);
}

// Table tennis adds the state of the set as a second gate. Controls need a period status of
// Playing as well as a fitting game status, because the two values can disagree.
void ControlsStatesTest::tableTennis_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<TableTennisGameStatus>("status");
    QTest::addColumn<PeriodStatus>("period");
    QTest::addColumn<OpponentSide>("server");
    QTest::addColumn<OpponentSide>("side");
    QTest::addColumn<TableTennisGameControlsState>("expected");
    using S = TableTennisGameStatus;
    using P = PeriodStatus;
    using E = TableTennisGameControlsState;
    QTest::newRow("first serve, server") << false << S::WaitingForFirstServe << P::Playing << H << H << E::Serve;
    // Timeout as an expected value means that the receiver may ask for one while the serve is
    // pending. It is not the Timeout game status, which gives None a few rows below.
    QTest::newRow("serve, receiver") << false << S::WaitingForServe << P::Playing << H << A << E::Timeout;
    QTest::newRow("serve, nobody named") << false << S::WaitingForServe << P::Playing << U << A << E::Serve;
    QTest::newRow("rally") << false << S::Playing << P::Playing << H << A << E::Playing;
    QTest::newRow("complete") << true << S::Playing << P::Playing << H << H << E::None;
    QTest::newRow("timeout") << false << S::Timeout << P::Playing << H << H << E::None;
    QTest::newRow("end") << false << S::End << P::Playing << H << H << E::None;
    QTest::newRow("unknown") << false << S::Unknown << P::Playing << H << H << E::None;
    // These three rows pair a game status that would enable controls with a period that is not
    // being played. Even a rally status gives None while the set is waiting to start.
    QTest::newRow("waiting for the game") << false << S::WaitingForServe << P::WaitingToStartGame << H << H
                                          << E::None;
    QTest::newRow("waiting for the set") << false << S::Playing << P::WaitingToStartSet << H << H << E::None;
    QTest::newRow("set complete") << false << S::WaitingForServe << P::SetComplete << U << H << E::None;
}

void ControlsStatesTest::tableTennis()
{
    QFETCH(bool, complete);
    QFETCH(TableTennisGameStatus, status);
    QFETCH(PeriodStatus, period);
    QFETCH(OpponentSide, server);
    QFETCH(OpponentSide, side);
    QFETCH(TableTennisGameControlsState, expected);
    QCOMPARE(ControlsStates::TableTennis(complete, status, period, server, side), expected);
}

// Serve and receive both have a state here. The server, or the side asking when nobody is named,
// gets Serve, and the other side gets WaitingForServe. In a rally both share Playing, so the
// server no longer matters.
void ControlsStatesTest::volleyball_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<VolleyballGameStatus>("status");
    QTest::addColumn<OpponentSide>("server");
    QTest::addColumn<OpponentSide>("side");
    QTest::addColumn<VolleyballGameControlsState>("expected");
    using S = VolleyballGameStatus;
    using E = VolleyballGameControlsState;
    QTest::newRow("first serve, server") << false << S::WaitingForFirstServe << A << A << E::Serve;
    QTest::newRow("first serve, receiver") << false << S::WaitingForFirstServe << A << H << E::WaitingForServe;
    QTest::newRow("serve, nobody named") << false << S::WaitingForServe << U << H << E::Serve;
    QTest::newRow("serve, receiver") << false << S::WaitingForServe << H << A << E::WaitingForServe;
    QTest::newRow("rally") << false << S::Playing << H << A << E::Playing;
    QTest::newRow("complete") << true << S::Playing << H << A << E::None;
    QTest::newRow("timeout") << false << S::Timeout << H << H << E::None;
    QTest::newRow("waiting for start") << false << S::WaitingForStart << H << H << E::None;
    QTest::newRow("unknown") << false << S::Unknown << H << H << E::None;
}

void ControlsStatesTest::volleyball()
{
    QFETCH(bool, complete);
    QFETCH(VolleyballGameStatus, status);
    QFETCH(OpponentSide, server);
    QFETCH(OpponentSide, side);
    QFETCH(VolleyballGameControlsState, expected);
    QCOMPARE(ControlsStates::Volleyball(complete, status, server, side), expected);
}

// This follows the volleyball table except for the first serve, which has a state of its own.
void ControlsStatesTest::badminton_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<BadmintonGameStatus>("status");
    QTest::addColumn<OpponentSide>("server");
    QTest::addColumn<OpponentSide>("side");
    QTest::addColumn<BadmintonGameControlsState>("expected");
    using S = BadmintonGameStatus;
    using E = BadmintonGameControlsState;
    // Home is the server and away asks, yet the result is WaitingForFirstServe rather than
    // WaitingForServe. The server is not consulted until the first serve is over, so the
    // volleyball rule cannot be reused here.
    QTest::newRow("first serve, both sides") << false << S::WaitingForFirstServe << H << A
                                             << E::WaitingForFirstServe;
    QTest::newRow("serve, server") << false << S::WaitingForServe << H << H << E::Serve;
    QTest::newRow("serve, receiver") << false << S::WaitingForServe << H << A << E::WaitingForServe;
    QTest::newRow("serve, nobody named") << false << S::WaitingForServe << U << A << E::Serve;
    QTest::newRow("rally") << false << S::Playing << H << A << E::Playing;
    QTest::newRow("complete") << true << S::WaitingForFirstServe << H << A << E::None;
    QTest::newRow("timeout") << false << S::Timeout << H << H << E::None;
    QTest::newRow("unknown") << false << S::Unknown << H << H << E::None;
}

void ControlsStatesTest::badminton()
{
    QFETCH(bool, complete);
    QFETCH(BadmintonGameStatus, status);
    QFETCH(OpponentSide, server);
    QFETCH(OpponentSide, side);
    QFETCH(BadmintonGameControlsState, expected);
    QCOMPARE(ControlsStates::Badminton(complete, status, server, side), expected);
}

// Just the side at the table has controls; the other side gets None in both phases. The column is
// called server, but it holds the side whose shot it is.
void ControlsStatesTest::billiard_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<BilliardGameStatus>("status");
    QTest::addColumn<OpponentSide>("server");
    QTest::addColumn<OpponentSide>("side");
    QTest::addColumn<BilliardGameControlsState>("expected");
    using S = BilliardGameStatus;
    using E = BilliardGameControlsState;
    QTest::newRow("first hit, nobody named") << false << S::WaitingForFirstServe << U << A << E::WaitingForHit;
    QTest::newRow("hit, shooter") << false << S::WaitingForServe << H << H << E::WaitingForHit;
    QTest::newRow("hit, other side") << false << S::WaitingForServe << H << A << E::None;
    QTest::newRow("playing, shooter") << false << S::Playing << A << A << E::WaitingForResult;
    QTest::newRow("playing, other side") << false << S::Playing << A << H << E::None;
    // An unnamed shooter is handled differently in the two phases. Before a hit, Unknown offers
    // WaitingForHit to the side asking; while Playing it gives None, because a result can be
    // entered only for a known shooter.
    QTest::newRow("playing, nobody named") << false << S::Playing << U << H << E::None;
    QTest::newRow("complete") << true << S::WaitingForServe << H << H << E::None;
    QTest::newRow("timeout") << false << S::Timeout << H << H << E::None;
    QTest::newRow("unknown") << false << S::Unknown << U << H << E::None;
}

void ControlsStatesTest::billiard()
{
    QFETCH(bool, complete);
    QFETCH(BilliardGameStatus, status);
    QFETCH(OpponentSide, server);
    QFETCH(OpponentSide, side);
    QFETCH(BilliardGameControlsState, expected);
    QCOMPARE(ControlsStates::Billiard(complete, status, server, side), expected);
}

// Each row checks three results at once: one for the game as a whole and one for each team. A side
// gets Throw only while the game is waiting for a throw, so during Throwing both team columns are
// None.
void ControlsStatesTest::darts_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<DartsGameStatus>("status");
    QTest::addColumn<OpponentSide>("server");
    QTest::addColumn<DartsGameControlsState>("game");
    QTest::addColumn<DartsTeamControlsState>("home");
    QTest::addColumn<DartsTeamControlsState>("away");
    using S = DartsGameStatus;
    using G = DartsGameControlsState;
    using T = DartsTeamControlsState;
    // With nobody named both teams get Throw. In the next row away is named, which leaves Throw to
    // away and takes it from home, while the game state stays the same.
    QTest::newRow("first throw, nobody named") << false << S::WaitingForFirstServe << U << G::WaitingForThrow
                                               << T::Throw << T::Throw;
    QTest::newRow("throw, away at the board") << false << S::WaitingForServe << A << G::WaitingForThrow << T::None
                                              << T::Throw;
    QTest::newRow("throwing") << false << S::Playing << H << G::Throwing << T::None << T::None;
    QTest::newRow("unknown") << false << S::Unknown << U << G::None << T::None << T::None;
    // A complete game keeps the status of its last throw: no side throws again.
    QTest::newRow("complete, waiting status") << true << S::WaitingForServe << H << G::None << T::None << T::None;
    QTest::newRow("complete, first throw status") << true << S::WaitingForFirstServe << U << G::None << T::None
                                                  << T::None;
}

void ControlsStatesTest::darts()
{
    QFETCH(bool, complete);
    QFETCH(DartsGameStatus, status);
    QFETCH(OpponentSide, server);
    QFETCH(DartsGameControlsState, game);
    QFETCH(DartsTeamControlsState, home);
    QFETCH(DartsTeamControlsState, away);
    // The game state needs no server, whereas the team state is asked once per side with the same
    // inputs. A failure in an earlier comparison ends the row, so the later ones are not reported.
    QCOMPARE(ControlsStates::DartsGame(complete, status), game);
    QCOMPARE(ControlsStates::DartsTeam(complete, status, server, H), home);
    QCOMPARE(ControlsStates::DartsTeam(complete, status, server, A), away);
}

// The third column is the side that bats, and the serve belongs to its opponent. With home
// batting, home gets WaitingForServe and away gets Serve; the second row swaps the sides to show
// that the result follows the batting side and not a fixed team.
void ControlsStatesTest::cricket_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<CricketGameStatus>("status");
    QTest::addColumn<OpponentSide>("batting");
    QTest::addColumn<CricketGameControlsState>("game");
    QTest::addColumn<CricketTeamControlsState>("home");
    QTest::addColumn<CricketTeamControlsState>("away");
    using S = CricketGameStatus;
    using G = CricketGameControlsState;
    using T = CricketTeamControlsState;
    QTest::newRow("waiting for serve, home bats") << false << S::WaitingForServe << H << G::Serve
                                                  << T::WaitingForServe << T::Serve;
    QTest::newRow("waiting for serve, away bats") << false << S::WaitingForServe << A << G::Serve << T::Serve
                                                  << T::WaitingForServe;
    QTest::newRow("playing") << false << S::Playing << H << G::Playing << T::None << T::None;
    // SubPeriodEnd and Unknown still count as Playing for the game, although neither team has a
    // state. The game rule therefore lists the statuses that stop play, such as PeriodEnd and
    // Timeout, and lets these two through.
    QTest::newRow("sub-period end") << false << S::SubPeriodEnd << H << G::Playing << T::None << T::None;
    QTest::newRow("unknown") << false << S::Unknown << H << G::Playing << T::None << T::None;
    QTest::newRow("waiting for start") << false << S::WaitingForStart << H << G::None << T::None << T::None;
    QTest::newRow("over complete") << false << S::PeriodEnd << H << G::None << T::None << T::None;
    QTest::newRow("timeout") << false << S::Timeout << H << G::None << T::None << T::None;
    // A complete game keeps the status of its last ball: neither side bowls or calls a timeout.
    QTest::newRow("complete, waiting status") << true << S::WaitingForServe << A << G::None << T::None << T::None;
}

void ControlsStatesTest::cricket()
{
    QFETCH(bool, complete);
    QFETCH(CricketGameStatus, status);
    QFETCH(OpponentSide, batting);
    QFETCH(CricketGameControlsState, game);
    QFETCH(CricketTeamControlsState, home);
    QFETCH(CricketTeamControlsState, away);
    QCOMPARE(ControlsStates::CricketGame(complete, status), game);
    QCOMPARE(ControlsStates::CricketTeam(complete, status, batting, H), home);
    QCOMPARE(ControlsStates::CricketTeam(complete, status, batting, A), away);
}

// Four fixed cases need no table. Only RuleSet2 selects Wicket; a missing value, RuleSet1 and
// Default all fall back to Out, so a config without a decider type still yields a usable rule set.
void ControlsStatesTest::cricketRules()
{
    QCOMPARE(ControlsStates::CricketRules(std::nullopt), CricketRuleSet::Out);
    QCOMPARE(ControlsStates::CricketRules(DeciderType::RuleSet1), CricketRuleSet::Out);
    QCOMPARE(ControlsStates::CricketRules(DeciderType::RuleSet2), CricketRuleSet::Wicket);
    QCOMPARE(ControlsStates::CricketRules(DeciderType::Default), CricketRuleSet::Out);
}

// The smallest rule: no sides and no period. As in cricket, an Unknown status counts as Playing,
// and completion still wins over Playing.
void ControlsStatesTest::rounds_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<RoundsGameStatus>("status");
    QTest::addColumn<RoundsGameControlsState>("expected");
    using S = RoundsGameStatus;
    using E = RoundsGameControlsState;
    QTest::newRow("playing") << false << S::Playing << E::Playing;
    QTest::newRow("unknown") << false << S::Unknown << E::Playing;
    QTest::newRow("complete") << true << S::Playing << E::None;
    QTest::newRow("waiting for start") << false << S::WaitForStart << E::None;
    QTest::newRow("timeout") << false << S::Timeout << E::None;
}

void ControlsStatesTest::rounds()
{
    QFETCH(bool, complete);
    QFETCH(RoundsGameStatus, status);
    QFETCH(RoundsGameControlsState, expected);
    QCOMPARE(ControlsStates::RoundsGame(complete, status), expected);
}

// The record overloads read each value from the right place: the side's own foul information,
// the configuration's flags, the corners' wins, the set's state.
void ControlsStatesTest::readFromTheRecords()
{
    namespace Data = Kelvane::Client::Model::Data;

    // One flag is set, on the second team, and both sides are asked. Away must report its own foul
    // and home the opponent's, so reading the wrong team's foul record would fail both
    // comparisons.
    Data::BasketballGame basketball;
    basketball.setGameStatus(BasketballGameStatus::Foul);
    basketball.Team2FoulInfo()->setIsActive(true);
    QCOMPARE(ControlsStates::Basketball(basketball, H), BasketballGameControlsState::OpponentFoul);
    QCOMPARE(ControlsStates::Basketball(basketball, A), BasketballGameControlsState::Foul);

    // Only the out flag is changed, so PlayingWithoutOut also relies on a fresh config allowing
    // corner kicks. Were that default false, the result would be PlayingWithoutOutAndCornerKick.
    Data::FutsalGame futsal;
    futsal.setGameStatus(FutsalGameStatus::Playing);
    futsal.Config()->setIsOutAllowed(false);
    QCOMPARE(ControlsStates::Futsal(futsal, H), FutsalGameControlsState::PlayingWithoutOut);
    // Completion comes from the general status, set with setStatus, and not from the futsal
    // status, which stays at Playing. The expected None shows that the overload reads both.
    futsal.setStatus(GameStatus::Complete);
    QCOMPARE(ControlsStates::Futsal(futsal, H), FutsalGameControlsState::None);

    // The period is left at its default, which must not be the shoot-out for the in-game penalty
    // to be recognised. Setting the VAR flag afterwards, with the rest unchanged, takes the
    // controls from the taking side as well.
    Data::SoccerGame soccer;
    soccer.setGameStatus(SoccerGameStatus::Penalty);
    soccer.setPenaltySide(A);
    QCOMPARE(ControlsStates::Soccer(soccer, A), SoccerGameControlsState::WaitingInGamePenaltyResult);
    QCOMPARE(ControlsStates::Soccer(soccer, H), SoccerGameControlsState::None);
    soccer.setIsVAR(true);
    QCOMPARE(ControlsStates::Soccer(soccer, A), SoccerGameControlsState::None);

    // Status, state and attacker are three separate fields. With Attack and away as the attacker,
    // away gets InAttack and home None, so a mix-up of the sides shows at once.
    Data::KabaddiGame kabaddi;
    kabaddi.setGameStatus(KabaddiGameStatus::Playing);
    kabaddi.setState(KabaddiState::Attack);
    kabaddi.setAttackPlayer(A);
    QCOMPARE(ControlsStates::Kabaddi(kabaddi, A), KabaddiGameControlsState::InAttack);
    QCOMPARE(ControlsStates::Kabaddi(kabaddi, H), KabaddiGameControlsState::None);

    // The first comparison depends on the default win states not counting as a win. Then only the
    // second corner's state is set, which catches an overload that reads just the first corner.
    Data::BoxingGame boxing;
    boxing.setGameStatus(BoxingGameStatus::Playing);
    QCOMPARE(ControlsStates::Boxing(boxing), BoxingGameControlsState::Playing);
    boxing.setWinState2(BoxingWinType::KnockOut);
    QCOMPARE(ControlsStates::Boxing(boxing), BoxingGameControlsState::None);

    // The period status is set explicitly because the rule needs it to be Playing. Changing it
    // alone to SetComplete then turns home's Serve into None, although the game status and the
    // server are unchanged.
    Data::TableTennisGame tableTennis;
    tableTennis.setGameStatus(TableTennisGameStatus::WaitingForServe);
    tableTennis.setPeriodStatus(PeriodStatus::Playing);
    tableTennis.setServePlayer(H);
    QCOMPARE(ControlsStates::TableTennis(tableTennis, H), TableTennisGameControlsState::Serve);
    QCOMPARE(ControlsStates::TableTennis(tableTennis, A), TableTennisGameControlsState::Timeout);
    tableTennis.setPeriodStatus(PeriodStatus::SetComplete);
    QCOMPARE(ControlsStates::TableTennis(tableTennis, H), TableTennisGameControlsState::None);

    // The config holds the decider type as a number, so this checks the conversion as well: 2 has
    // to come out as Wicket and 1 as Out, matching the RuleSet2 and RuleSet1 cases above.
    Data::GameConfig config;
    config.setDeciderType(2);
    QCOMPARE(ControlsStates::CricketRules(&config), CricketRuleSet::Wicket);
    config.setDeciderType(1);
    QCOMPARE(ControlsStates::CricketRules(&config), CricketRuleSet::Out);
    // A null config is valid input and gives Out. The cast gives the null pointer the config type,
    // so that the call goes to the overload taking a record.
    QCOMPARE(ControlsStates::CricketRules(static_cast<const Data::GameConfig *>(nullptr)), CricketRuleSet::Out);
}

// This supplies main with a core application and no GUI, so the test runs without a display. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file; without
// it the class's meta-object code would be missing at link time.
QTEST_GUILESS_MAIN(ControlsStatesTest)
#include "tst_controls_states.moc"
