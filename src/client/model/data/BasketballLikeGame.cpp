/*
 * Implements what does not depend on a sport's own status type: overtime from the period type, the
 * lengths from the configuration, the clock step and the announcement of the status flags.
 */
#include "client/model/data/BasketballLikeGame.h"

#include "client/model/data/GameDetail.h"

namespace Kelvane::Client::Model::Data {

BasketballLikeGame::BasketballLikeGame(QObject *parent)
    : Game(parent)
{
}

BasketballLikeGame::~BasketballLikeGame() = default;

bool BasketballLikeGame::IsOvertime() const { return PeriodType() == Api::Enums::PeriodType::Overtime; }

void BasketballLikeGame::NotifyStatusFlags()
{
    // IsOvertime is not in this list: it follows the period type, so OnPeriodTypeChanged announces
    // it.
    Notify("IsStarted");
    Notify("IsPaused");
    Notify("IsFreeThrow");
    Notify("IsFoul");
    Notify("IsBreak");
    Notify("IsTimeout");
    Notify("IsPlaying");
    Notify("IsWaitingThrowIn");
}

void BasketballLikeGame::OnPeriodTypeChanged()
{
    Notify("IsOvertime");
}

void BasketballLikeGame::UpdateLengths(const Api::DataContract::Response::GameContract &contract)
{
    if (const auto *config = GameDetail::Present(contract.Config)) {
        m_PeriodDuration = GameDetail::Minutes(config->PeriodDuration);
        m_OvertimeDuration = GameDetail::Minutes(config->OvertimeDuration);
    }
}

void BasketballLikeGame::ResetLengths()
{
    m_PeriodDuration = std::chrono::seconds(0);
    m_OvertimeDuration = std::chrono::seconds(0);
}

void BasketballLikeGame::TickGameTimer()
{
    // The new time is set before OnUpdated, so whoever reacts to the update reads the advanced
    // clock.
    setTime(GameDetail::NextSecond(Time()));
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
