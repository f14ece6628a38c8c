/*
 * Keeps a hockey record up to date from the service, from another record and from a one-second
 * tick, each path finishing with OnUpdated unless its input is null. General game data goes
 * through Game first, then durations, status and lists follow. The player counts are computed from
 * the removal lists, whose Changed signal announces them. The countdown texts are stored, so they
 * have to be renewed after the lists change.
 */
#include "client/model/data/HockeyGame.h"

#include "client/model/data/GameServiceHelper.h"
#include "client/model/data/GameDetail.h"
#include "client/model/data/GameLists.h"

namespace Kelvane::Client::Model::Data {

using Api::Enums::HockeyGameStatus;
using Api::Enums::OpponentSide;
using Api::Enums::PeriodType;
using GameDetail::Present;

HockeyGame::HockeyGame(QObject *parent)
    : Game(parent)
    , m_BullitsHome(new PenaltyList(this))
    , m_BullitsAway(new PenaltyList(this))
    , m_RemovedPlayersHome(new RemovedList(this))
    , m_RemovedPlayersAway(new RemovedList(this))
{
    // Reset uses the four lists, so they must already exist from the initialiser list; the
    // connections come after it, so clearing here announces no player count.
    HockeyGame::Reset();
    connect(m_RemovedPlayersHome, &RecordListModel::Changed, this, [this] { Notify("PlayersCountHome"); });
    connect(m_RemovedPlayersAway, &RecordListModel::Changed, this, [this] { Notify("PlayersCountAway"); });
}

HockeyGame::HockeyGame(const GameContract *contract, QObject *parent)
    : HockeyGame(parent)
{
    Game::Update(contract);
}

HockeyGame::~HockeyGame() = default;

void HockeyGame::setGameStatus(HockeyGameStatus value)
{
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    // The flags below are computed from the status, so bindings learn of their change only through
    // these calls.
    Notify("IsStarted");
    Notify("IsPaused");
    Notify("IsBreak");
    Notify("IsPlaying");
    Notify("IsTimeout");
}

// Each listed removal takes one off: two of them leave 4 - 2 = 2.
int HockeyGame::PlayersCountHome() const { return m_TeamSize - m_RemovedPlayersHome->Size(); }
int HockeyGame::PlayersCountAway() const { return m_TeamSize - m_RemovedPlayersAway->Size(); }
// Unknown, the status after a reset, also counts as started.
bool HockeyGame::IsStarted() const { return m_GameStatus != HockeyGameStatus::WaitForStart; }
bool HockeyGame::IsPaused() const
{
    return m_GameStatus == HockeyGameStatus::Paused || m_GameStatus == HockeyGameStatus::PausedWithoutBlock;
}
bool HockeyGame::IsBreak() const { return m_GameStatus == HockeyGameStatus::Break; }
bool HockeyGame::IsPlaying() const { return m_GameStatus == HockeyGameStatus::Playing; }
bool HockeyGame::IsTimeout() const { return m_GameStatus == HockeyGameStatus::Timeout; }
bool HockeyGame::IsOvertime() const { return PeriodType() == Api::Enums::PeriodType::Overtime; }
bool HockeyGame::IsBullits() const { return PeriodType() == Api::Enums::PeriodType::Penalty; }

bool HockeyGame::TryParseFouls(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 1, home, away);
}

void HockeyGame::OnPeriodTypeChanged()
{
    Notify("IsOvertime");
    Notify("IsBullits");
}

void HockeyGame::UpdateMinRemovedPlayers()
{
    setMinRemovedPlayerHome(GameLists::FirstRemovalTime(m_RemovedPlayersHome));
    setMinRemovedPlayerAway(GameLists::FirstRemovalTime(m_RemovedPlayersAway));
}

void HockeyGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    // Without a config the lengths fall back to 15 and 5 minutes instead of keeping the previous
    // ones.
    if (const auto *config = Present(contract->Config)) {
        m_PeriodDuration = GameDetail::Minutes(config->PeriodDuration);
        m_OvertimeDuration = GameDetail::Minutes(config->OvertimeDuration);
    } else {
        m_PeriodDuration = std::chrono::minutes(15);
        m_OvertimeDuration = std::chrono::minutes(5);
    }
    setGameStatus(contract->GameStatus);
    setPossessionSide(contract->PossessionSide);
    // A missing result array leaves the places as they are, whereas missing removals count as none
    // below.
    GameServiceHelper::UpdateBullits(m_BullitsHome, Present(contract->BullitsHome));
    GameServiceHelper::UpdateBullits(m_BullitsAway, Present(contract->BullitsAway));
    GameLists::MergeRemovedPlayers(m_RemovedPlayersHome, m_RemovedPlayersAway, Present(contract->RemovedPlayers));
    // Reads the lists just merged, so it must follow the merge.
    UpdateMinRemovedPlayers();
    MergeContractScoreHistory(contract->ScoreHistoryHome, contract->ScoreHistoryAway);
    OnUpdated();
}

void HockeyGame::Update(const HockeyGame *other)
{
    if (!other)
        return;
    Game::Update(other);
    m_PeriodDuration = other->m_PeriodDuration;
    m_OvertimeDuration = other->m_OvertimeDuration;
    setGameStatus(other->m_GameStatus);
    setPossessionSide(other->m_PossessionSide);
    // The countdown texts are copied as they stand, not worked out from the lists.
    setMinRemovedPlayerHome(other->m_MinRemovedPlayerHome);
    setMinRemovedPlayerAway(other->m_MinRemovedPlayerAway);
    GameLists::MergeRemovedPlayers(m_RemovedPlayersHome, other->m_RemovedPlayersHome);
    GameLists::MergeRemovedPlayers(m_RemovedPlayersAway, other->m_RemovedPlayersAway);
    OnUpdated();
}

void HockeyGame::Reset()
{
    Game::Reset();
    // Zero here, not the 15 and 5 minutes that an update without config gives.
    m_PeriodDuration = std::chrono::seconds(0);
    m_OvertimeDuration = std::chrono::seconds(0);
    setGameStatus(HockeyGameStatus::Unknown);
    setPossessionSide(OpponentSide::Unknown);
    m_RemovedPlayersHome->Clear();
    m_RemovedPlayersAway->Clear();
    GameLists::ResetBullits(m_BullitsHome);
    GameLists::ResetBullits(m_BullitsAway);
    OnUpdated();
}

void HockeyGame::TickGameTimer()
{
    setTime(GameDetail::NextSecond(Time()));
    // The removal clocks move first, since the text below is read from the first removal left.
    GameLists::TickRemovedPlayers(m_RemovedPlayersHome, m_RemovedPlayersAway);
    UpdateMinRemovedPlayers();
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
