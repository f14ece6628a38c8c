/*
 * Carries the statistics, shoot-out lists and timed removals of soccer-like games through four
 * events: a service answer, a copy from another record, a reset and a tick of the game clock. The
 * first three begin with the Game step, let the sport set its status through a callback at a fixed
 * point, and end with OnUpdated. The six lists are created once and then changed in place, so
 * pointers to them stay valid as long as the record lives.
 */
#include "client/model/data/SoccerLikeGame.h"

#include "client/model/data/GameServiceHelper.h"
#include "client/model/data/GameDetail.h"
#include "client/model/data/GameLists.h"

namespace Kelvane::Client::Model::Data {

using Api::Enums::OpponentSide;
using GameDetail::Present;

// The record is the parent of the six lists, so they go with it and the destructor has nothing to
// delete.
SoccerLikeGame::SoccerLikeGame(QObject *parent)
    : Game(parent)
    , m_BullitsHome(new PenaltyList(this))
    , m_BullitsAway(new PenaltyList(this))
    , m_PenaltyHome(new PenaltyList(this))
    , m_PenaltyAway(new PenaltyList(this))
    , m_RemovedPlayersHome(new RemovedList(this))
    , m_RemovedPlayersAway(new RemovedList(this))
{
}

SoccerLikeGame::~SoccerLikeGame() = default;

bool SoccerLikeGame::IsMainTime() const { return PeriodType() == Api::Enums::PeriodType::Common; }
bool SoccerLikeGame::IsBullits() const { return PeriodType() == Api::Enums::PeriodType::Penalty; }
bool SoccerLikeGame::IsOvertime() const { return PeriodType() == Api::Enums::PeriodType::Overtime; }

bool SoccerLikeGame::TryParseFouls(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 1, home, away);
}

void SoccerLikeGame::OnPeriodTypeChanged()
{
    // These three are computed from the period type, so they have no setter of their own that
    // could announce them.
    Notify("IsMainTime");
    Notify("IsBullits");
    Notify("IsOvertime");
}

void SoccerLikeGame::UpdateFromContract(const Api::DataContract::Response::SoccerLikeGameContract &contract,
                                        const StatusStep &setStatus)
{
    Game::Update(&contract);
    // An answer without a configuration keeps the lengths that the last one gave.
    if (const auto *config = Present(contract.Config)) {
        m_PeriodDuration = GameDetail::Minutes(config->PeriodDuration);
        m_OvertimeDuration = GameDetail::Minutes(config->OvertimeDuration);
    }
    // Set before the status, so code that reacts to the status change already reads the new
    // penalty side; the statistics are still the old ones at that moment.
    setPenaltySide(contract.PenaltySide);
    setStatus();
    setPeriodType(contract.PeriodType);
    // The statistics are kept as text, like the "0" they start from.
    setYellowCardsHome(QString::number(contract.YellowCardsHome));
    setYellowCardsAway(QString::number(contract.YellowCardsAway));
    setRedCardsHome(QString::number(contract.RedCardsHome));
    setRedCardsAway(QString::number(contract.RedCardsAway));
    setShotsHome(QString::number(contract.ShotsHome));
    setShotsAway(QString::number(contract.ShotsAway));
    setShotsOnTargetHome(QString::number(contract.ShotsOnTargetHome));
    setShotsOnTargetAway(QString::number(contract.ShotsOnTargetAway));
    setCornerKicksHome(QString::number(contract.CornerHome));
    setCornerKicksAway(QString::number(contract.CornerAway));
    setOutHome(QString::number(contract.OutHome));
    setOutAway(QString::number(contract.OutAway));
    setPossessionSide(contract.PossessionSide);
    GameServiceHelper::UpdateBullits(m_BullitsHome, Present(contract.BullitsHome));
    GameServiceHelper::UpdateBullits(m_BullitsAway, Present(contract.BullitsAway));
    const auto *penaltyHome = Present(contract.PenaltyHome);
    const auto *penaltyAway = Present(contract.PenaltyAway);
    GameServiceHelper::UpdateBullits(m_PenaltyHome, penaltyHome);
    GameServiceHelper::UpdateBullits(m_PenaltyAway, penaltyAway);
    // Needs both lists; if one is absent, the last CurrentKick stays. Equal lengths mean that the
    // next pair of kicks begins: 3 and 3 give 4, and two empty lists give 1. Otherwise the longer
    // list counts: 3 and 2 give 3, the kick that the other side still has to take.
    if (penaltyHome && penaltyAway) {
        const auto home = penaltyHome->size();
        const auto away = penaltyAway->size();
        setCurrentKick(QString::number(home == away ? home + 1 : std::max(home, away)));
    }
    GameLists::MergeRemovedPlayers(m_RemovedPlayersHome, m_RemovedPlayersAway, Present(contract.RemovedPlayers));
    MergeContractScoreHistory(contract.ScoreHistoryHome, contract.ScoreHistoryAway);
    // Comes last so that whoever follows the update finds the lists and the score history merged.
    OnUpdated();
}

void SoccerLikeGame::UpdateFromRecord(const SoccerLikeGame &other, const StatusStep &setStatus)
{
    Game::Update(&other);
    setStatus();
    setYellowCardsHome(other.m_YellowCardsHome);
    setYellowCardsAway(other.m_YellowCardsAway);
    setRedCardsHome(other.m_RedCardsHome);
    setRedCardsAway(other.m_RedCardsAway);
    setShotsHome(other.m_ShotsHome);
    setShotsAway(other.m_ShotsAway);
    setShotsOnTargetHome(other.m_ShotsOnTargetHome);
    setShotsOnTargetAway(other.m_ShotsOnTargetAway);
    setCornerKicksHome(other.m_CornerKicksHome);
    setCornerKicksAway(other.m_CornerKicksAway);
    setOutHome(other.m_OutHome);
    setOutAway(other.m_OutAway);
    setPenaltySide(other.m_PenaltySide);
    setCurrentKick(other.m_CurrentKick);
    setPossessionSide(other.m_PossessionSide);
    // The lengths are plain members without a change signal, so they are assigned directly, before
    // the closing OnUpdated.
    m_PeriodDuration = other.m_PeriodDuration;
    m_OvertimeDuration = other.m_OvertimeDuration;
    // A board shows the running removals too: the copy keeps its own entries in step.
    GameLists::MergeRemovedPlayers(m_RemovedPlayersHome, other.m_RemovedPlayersHome);
    GameLists::MergeRemovedPlayers(m_RemovedPlayersAway, other.m_RemovedPlayersAway);
    OnUpdated();
}

void SoccerLikeGame::ResetRecord(const StatusStep &setStatus)
{
    Game::Reset();
    // Without this, the lengths of an earlier game would survive when the next answer has no
    // configuration.
    m_PeriodDuration = std::chrono::seconds(0);
    m_OvertimeDuration = std::chrono::seconds(0);
    setStatus();
    setPenaltySide(OpponentSide::Unknown);
    const QString zero = QStringLiteral("0");
    setYellowCardsHome(zero);
    setYellowCardsAway(zero);
    setRedCardsHome(zero);
    setRedCardsAway(zero);
    setShotsHome(zero);
    setShotsAway(zero);
    setShotsOnTargetHome(zero);
    setShotsOnTargetAway(zero);
    setCornerKicksHome(zero);
    setCornerKicksAway(zero);
    setOutHome(zero);
    setOutAway(zero);
    setPossessionSide(OpponentSide::Unknown);
    setCurrentKick(zero);
    // The removals are emptied, while the shoot-out and penalty lists go through ResetBullits.
    m_RemovedPlayersHome->Clear();
    m_RemovedPlayersAway->Clear();
    GameLists::ResetBullits(m_BullitsHome);
    GameLists::ResetBullits(m_BullitsAway);
    GameLists::ResetBullits(m_PenaltyHome);
    GameLists::ResetBullits(m_PenaltyAway);
    OnUpdated();
}

void SoccerLikeGame::TickGameTimer()
{
    // The clock and the removals move in the same call, so OnUpdated finds both already advanced.
    setTime(GameDetail::NextSecond(Time()));
    GameLists::TickRemovedPlayers(m_RemovedPlayersHome, m_RemovedPlayersAway);
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
