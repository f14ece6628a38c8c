#include "client/model/data/IceBasketballGame.h"

#include "client/model/data/GameDetail.h"

namespace Kelvane::Client::Model::Data {

using Api::Enums::OpponentSide;
using Api::Enums::PeriodType;
using GameDetail::Present;

IceBasketballGame::IceBasketballGame(QObject *parent)
    : Game(parent)
    , m_Team1FoulInfo(new FoulInfo(this))
    , m_Team2FoulInfo(new FoulInfo(this))
{
    IceBasketballGame::Reset();
}

IceBasketballGame::IceBasketballGame(const GameContract *contract, QObject *parent)
    : IceBasketballGame(parent)
{
    Game::Update(contract);
}

IceBasketballGame::~IceBasketballGame() = default;

void IceBasketballGame::setGameStatus(Status value)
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

bool IceBasketballGame::IsStarted() const { return m_GameStatus != Status::WaitForStart; }
bool IceBasketballGame::IsPaused() const
{
    return m_GameStatus == Status::Paused || m_GameStatus == Status::PausedWithoutBlock;
}
bool IceBasketballGame::IsFreeThrow() const { return m_GameStatus == Status::FreeThrow; }
bool IceBasketballGame::IsFoul() const { return m_GameStatus == Status::Foul; }
bool IceBasketballGame::IsBreak() const { return m_GameStatus == Status::Break; }
bool IceBasketballGame::IsTimeout() const { return m_GameStatus == Status::TimeOut; }
bool IceBasketballGame::IsPlaying() const { return m_GameStatus == Status::Playing; }
bool IceBasketballGame::IsOvertime() const { return PeriodType() == Api::Enums::PeriodType::Overtime; }
bool IceBasketballGame::IsWaitingThrowIn() const { return m_GameStatus == Status::WaitingThrowIn; }

void IceBasketballGame::OnPeriodTypeChanged()
{
    Notify("IsOvertime");
}

void IceBasketballGame::Update(const Contract *contract)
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
    OnUpdated();
}

void IceBasketballGame::Update(const IceBasketballGame *other)
{
    if (!other)
        return;
    Game::Update(other);
    setGameStatus(other->m_GameStatus);
    setPossessionSide(other->m_PossessionSide);
    setPenaltySide(other->m_PenaltySide);
    setSetsScore(other->m_SetsScore);
    m_Team1FoulInfo->Update(other->m_Team1FoulInfo);
    m_Team2FoulInfo->Update(other->m_Team2FoulInfo);
    OnUpdated();
}

void IceBasketballGame::Reset()
{
    Game::Reset();
    m_PeriodDuration = std::chrono::seconds(0);
    m_OvertimeDuration = std::chrono::seconds(0);
    setGameStatus(Status::Unknown);
    setPenaltySide(OpponentSide::Unknown);
    setPossessionSide(OpponentSide::Unknown);
    setSetsScore(QStringLiteral(""));
    m_Team1FoulInfo->Reset();
    m_Team2FoulInfo->Reset();
    OnUpdated();
}

void IceBasketballGame::TickGameTimer()
{
    setTime(Time() + 1);
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
