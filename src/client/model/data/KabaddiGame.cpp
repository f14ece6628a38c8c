/*
 * Loads a kabaddi record from the service or another record, advances it second by second and
 * formats its two clocks. The setters store a value and announce the flags or texts computed from
 * it; the period length has no setter, so the updates announce its effect themselves. The game
 * clock is shown as time played, the attack clock as time left.
 */
#include "client/model/data/KabaddiGame.h"

#include "client/helpers/UI.h"
#include "client/model/data/GameDetail.h"

#include <algorithm>
#include <utility>

namespace Kelvane::Client::Model::Data {

using Api::Enums::OpponentSide;

KabaddiGame::KabaddiGame(QObject *parent)
    : Game(parent)
{
    KabaddiGame::Reset();
}

KabaddiGame::KabaddiGame(const GameContract *contract, QObject *parent)
    : KabaddiGame(parent)
{
    Game::Update(contract);
    // Until the sport's own answer: the points, from the score text.
    ReadScoreFromText(contract, 0);
}

KabaddiGame::~KabaddiGame() = default;

void KabaddiGame::setGameStatus(Status value)
{
    // When Set reports no change, the flags are not announced either.
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    Notify("IsWaitingForStart");
    Notify("IsPlaying");
    Notify("IsTimeout");
    Notify("IsPaused");
    Notify("IsPeriodBreak");
}

void KabaddiGame::setState(AttackState value)
{
    if (!Set(m_State, value, "State"))
        return;
    Notify("IsWaitingForAttackComplete");
    Notify("IsWaitingForResult");
    Notify("IsWaitingForFirstAttack");
}

void KabaddiGame::setAttackTime(int value)
{
    if (Set(m_AttackTime, value, "AttackTime"))
        Notify("AttackTimeFormatted");
}

void KabaddiGame::OnGameTimeChanged()
{
    Notify("GameTimeFormated");
}

QString KabaddiGame::GameTimeFormated() const
{
    // With a 20-minute period, 1203 s is shown as 1200 s. The explicit qint64 gives std::min one
    // type for both arguments.
    return Helpers::UI::FormatTime(std::chrono::seconds(std::min<qint64>(GameTime(), m_PeriodDuration.count())));
}

QString KabaddiGame::AttackTimeFormatted() const
{
    const qint64 duration = GameDetail::WholeSeconds(Config()->AttackDuration());
    // For a duration of 30 s, 12 s elapsed shows 18 s; from 30 s on it stays at zero.
    return Helpers::UI::FormatTime(std::chrono::seconds(m_AttackTime >= duration ? 0 : duration - m_AttackTime));
}

// The scores come from the points; the score text carries nothing the record shows.
bool KabaddiGame::TryParseScore(const QString &, QString &home, QString &away)
{
    // Both outputs are cleared, so the caller gets no leftover text.
    home = away = QString();
    return false;
}

bool KabaddiGame::TryParseAdditionalInfo(const QString &, QString &info)
{
    info = QString();
    return false;
}

void KabaddiGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    // Without a config the earlier length stays.
    if (const auto *config = GameDetail::Present(contract->Config)) {
        const auto length = GameDetail::Minutes(config->PeriodDuration);
        // The shown clock is cut at the period's length: it changes with the length too.
        if (std::exchange(m_PeriodDuration, length) != length)
            Notify("GameTimeFormated");
    }
    // The same points fill the score texts here and the numeric points below, so the two agree.
    setScoreHome(QString::number(contract->PointsHome));
    setScoreAway(QString::number(contract->PointsAway));
    setAttackPlayer(contract->AttackPlayer);
    setGameStatus(contract->GameStatus);
    setState(contract->State);
    setPointsHome(contract->PointsHome);
    setPointsAway(contract->PointsAway);
    setAttackTime(contract->AttackTime);
    setPlayersCountHome(contract->PlayersCountHome);
    setPlayersCountAway(contract->PlayersCountAway);
    OnUpdated();
}

void KabaddiGame::Update(const KabaddiGame *other)
{
    if (!other)
        return;
    // Set before Game::Update, so a clock change announced there is read against the new length.
    // std::exchange returns the old length for the comparison.
    if (std::exchange(m_PeriodDuration, other->m_PeriodDuration) != other->m_PeriodDuration)
        Notify("GameTimeFormated");
    Game::Update(other);
    setAttackPlayer(other->m_AttackPlayer);
    setGameStatus(other->m_GameStatus);
    setState(other->m_State);
    setPointsHome(other->m_PointsHome);
    setPointsAway(other->m_PointsAway);
    setAttackTime(other->m_AttackTime);
    setPlayersCountHome(other->m_PlayersCountHome);
    setPlayersCountAway(other->m_PlayersCountAway);
    OnUpdated();
}

// Raises no Updated: the kabaddi record announces only refreshes and ticks.
void KabaddiGame::Reset()
{
    Game::Reset();
    m_PeriodDuration = std::chrono::seconds(0);
    setAttackPlayer(OpponentSide::Unknown);
    setGameStatus(Status::Unknown);
    setState(AttackState::Unknown);
    setPointsHome(0);
    setPointsAway(0);
    setAttackTime(0);
    setPlayersCountHome(0);
    setPlayersCountAway(0);
}

void KabaddiGame::TickGameTimer()
{
    setTime(GameDetail::NextSecond(Time()));
    // In other states the attack clock stands still while the game clock moves.
    if (m_State == AttackState::Attack)
        setAttackTime(GameDetail::NextSecond(m_AttackTime));
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
