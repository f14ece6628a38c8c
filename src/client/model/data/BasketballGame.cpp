#include "client/model/data/BasketballGame.h"

#include "client/model/data/GameDetail.h"

namespace Kelvane::Client::Model::Data {

using Api::Enums::OpponentSide;
using Api::Enums::PeriodType;
using GameDetail::Present;

BasketballGame::BasketballGame(QObject *parent)
    : Game(parent)
    , m_Team1FoulInfo(new FoulInfo(this))
    , m_Team2FoulInfo(new FoulInfo(this))
{
    BasketballGame::Reset();
}

BasketballGame::BasketballGame(const GameContract *contract, QObject *parent)
    : BasketballGame(parent)
{
    Game::Update(contract);
}

BasketballGame::~BasketballGame() = default;

void BasketballGame::setGameStatus(Status value)
{
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    Notify("IsStarted");
    Notify("IsPaused");
    Notify("IsFreeThrow");
    Notify("IsFoul");
    Notify("IsBreak");
    Notify("IsTimeout");
    Notify("IsPlaying");
    Notify("IsWaitingThrowIn");
}

bool BasketballGame::IsStarted() const { return m_GameStatus != Status::WaitForStart; }
bool BasketballGame::IsPaused() const
{
    return m_GameStatus == Status::Paused || m_GameStatus == Status::PausedWithoutBlock;
}
bool BasketballGame::IsFreeThrow() const { return m_GameStatus == Status::FreeThrow; }
bool BasketballGame::IsFoul() const { return m_GameStatus == Status::Foul; }
bool BasketballGame::IsBreak() const { return m_GameStatus == Status::Break; }
bool BasketballGame::IsTimeout() const { return m_GameStatus == Status::TimeOut; }
bool BasketballGame::IsPlaying() const { return m_GameStatus == Status::Playing; }
bool BasketballGame::IsOvertime() const { return PeriodType() == Api::Enums::PeriodType::Overtime; }
bool BasketballGame::IsWaitingThrowIn() const { return m_GameStatus == Status::WaitingThrowIn; }
bool BasketballGame::IsRemovePlayerAllowed() const { return Config()->MaxRemovedPlayers() > 0; }
bool BasketballGame::IsRemovePlayerAvailableHome() const
{
    return m_RemovedPlayersHome < Config()->MaxRemovedPlayers();
}
bool BasketballGame::IsRemovePlayerAvailableAway() const
{
    return m_RemovedPlayersAway < Config()->MaxRemovedPlayers();
}

void BasketballGame::setRemovedPlayersHome(int value)
{
    if (Set(m_RemovedPlayersHome, value, "RemovedPlayersHome"))
        Notify("IsRemovePlayerAvailableHome");
}

void BasketballGame::setRemovedPlayersAway(int value)
{
    if (Set(m_RemovedPlayersAway, value, "RemovedPlayersAway"))
        Notify("IsRemovePlayerAvailableAway");
}

void BasketballGame::OnPeriodTypeChanged()
{
    Notify("IsOvertime");
}

void BasketballGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    // An answer without a configuration keeps the lengths that the last one gave.
    if (const auto *config = Present(contract->Config)) {
        m_PeriodDuration = GameDetail::Minutes(config->PeriodDuration);
        m_OvertimeDuration = GameDetail::Minutes(config->OvertimeDuration);
    }
    setGameStatus(contract->GameStatus);
    setPossessionSide(contract->PossessionSide);
    setPenaltySide(contract->PenaltySide);
    MergeContractScoreHistory(contract->SetsScoreHome, contract->SetsScoreAway);
    setFoulsHome(QString::number(contract->TotalTeam1Fouls));
    setFoulsAway(QString::number(contract->TotalTeam2Fouls));
    m_Team1FoulInfo->Update(Present(contract->Team1Fouls));
    m_Team2FoulInfo->Update(Present(contract->Team2Fouls));
    setRemovedPlayersHome(contract->RemovedPlayersHome);
    setRemovedPlayersAway(contract->RemovedPlayersAway);
    OnUpdated();
}

void BasketballGame::Update(const BasketballGame *other)
{
    if (!other)
        return;
    Game::Update(other);
    setGameStatus(other->m_GameStatus);
    setPossessionSide(other->m_PossessionSide);
    setPenaltySide(other->m_PenaltySide);
    setSetsScore(other->m_SetsScore);
    setRemovedPlayersHome(other->m_RemovedPlayersHome);
    setRemovedPlayersAway(other->m_RemovedPlayersAway);
    m_Team1FoulInfo->Update(other->m_Team1FoulInfo);
    m_Team2FoulInfo->Update(other->m_Team2FoulInfo);
    OnUpdated();
}

void BasketballGame::Reset()
{
    Game::Reset();
    m_PeriodDuration = std::chrono::seconds(0);
    m_OvertimeDuration = std::chrono::seconds(0);
    setRemovedPlayersHome(0);
    setRemovedPlayersAway(0);
    setGameStatus(Status::Unknown);
    setPenaltySide(OpponentSide::Unknown);
    setPossessionSide(OpponentSide::Unknown);
    setSetsScore(QStringLiteral(""));
    m_Team1FoulInfo->Reset();
    m_Team2FoulInfo->Reset();
    OnUpdated();
}

void BasketballGame::TickGameTimer()
{
    setTime(Time() + 1);
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
