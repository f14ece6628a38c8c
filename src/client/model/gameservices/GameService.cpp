/*
 * Keeps the state shared by all sports for one managed game: the polling timer, the watch on the
 * record, and the counters that decide whether an answer may still be copied. A request takes a
 * ticket from BeginRequest, passes EndRequest when its answer arrives, and is reported to Applied
 * once copied. StopUpdates ends both polling and watching; Resume restores only the watch, so
 * polling needs StartUpdates again.
 */
#include "client/model/gameservices/GameService.h"

#include "client/helpers/UI.h"
#include "client/model/ChatService.h"
#include "client/model/data/Game.h"
#include "client/resources/Error.h"
#include "client/settings/Games.h"
#include "platform/DispatcherTimer.h"
#include "utils/logging/Log.h"

#include <QMetaMethod>

#include <algorithm>

namespace Kelvane::Client::Model::GameServices {

using Settings::Games;

GameService::GameService(Data::Game *game, ChatService *chat, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_chat(chat)
{
    Watch();
    m_updateTimer = Platform::DispatcherTimer::Create(Games::DataUpdateInterval, this);
    connect(m_updateTimer, &Platform::DispatcherTimer::Tick, this, &GameService::OnUpdateTimerTick);
}

GameService::~GameService() = default;

void GameService::Watch()
{
    if (!m_game)
        return;
    // The connection is kept so that StopUpdates can cut exactly this one.
    m_watch = connect(m_game, &BaseDataModel::PropertyChanged, this, &GameService::Game_PropertyChanged);
}

void GameService::SetUseFastUpdate(bool value)
{
    if (m_useFastUpdate == value)
        return;
    m_useFastUpdate = value;
    m_updateTimer->SetInterval(value ? std::chrono::milliseconds(Games::FastDataUpdateInterval)
                                     : std::chrono::milliseconds(Games::DataUpdateInterval));
}

void GameService::StartUpdates()
{
    Update();
    m_updateTimer->Start();
}

void GameService::StopUpdates()
{
    m_stopped = true;
    m_updateTimer->Stop();
    disconnect(m_watch);
}

void GameService::Resume()
{
    // Without this check a second take-over would connect the handler twice, and each notice would
    // be handled twice.
    if (!m_stopped)
        return;
    m_stopped = false;
    Watch();
}

QCoro::Task<> GameService::EnableDangerMode()
{
    co_return;
}

QCoro::Task<> GameService::DisableDangerMode()
{
    co_return;
}

void GameService::Complete()
{
    m_updateTimer->Stop();
}

void GameService::OnUpdateTimerTick()
{
    // A slow service must not collect a queue of polls.
    if (m_pollInFlight)
        return;
    Update();
}

void GameService::OnError(const QString &message, bool isPoll, bool answerMissing)
{
    // With no listener the last-error flags keep their old values too.
    if (!isSignalConnected(QMetaMethod::fromSignal(&GameService::Error)))
        return;
    // A poll gets the poll text even when its answer is missing.
    const QString text = isPoll          ? Resources::Error::FetchGameInfoFailed()
                         : answerMissing ? Resources::Error::GameAnswerMissing()
                                         : Resources::Error::GameUpdateFailed();
    // Set before the signal, because a slot may read the flags while it handles Error.
    m_lastErrorWasPoll = isPoll;
    m_lastErrorAnswerMissing = answerMissing;
    Q_EMIT Error(Helpers::UI::Format(text, message));
}

void GameService::OnManageGameFailed(const QString &message)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&GameService::ManageGameFailed)))
        Q_EMIT ManageGameFailed(Helpers::UI::Format(Resources::Error::GameSelectionFailed(), message));
}

void GameService::OnGoalAfterTime(OpponentSide)
{
}

void GameService::OnTakenOver()
{
}

void GameService::Game_PropertyChanged(const QString &name)
{
    if (name != QLatin1String("ChatID") || !m_game || !m_chat)
        return;
    m_chat->UpdateChatID(m_game->ChatID());
}

bool GameService::AcceptSide(OpponentSide side, const char *command) const
{
    if (side == OpponentSide::Home || side == OpponentSide::Away)
        return true;
    using namespace Utils::Logging;
    KLOG_WARN(LogHelper::Loggers().APP)
        .Message(QStringLiteral("%1 not sent: the side %2 is neither home nor away")
                     .arg(QString::fromLatin1(command))
                     .arg(static_cast<qint32>(side)))
        .Write();
    return false;
}

GameService::Ticket GameService::BeginRequest(RequestKind kind)
{
    if (kind == RequestKind::Poll)
        m_pollInFlight = true;
    // Numbers start at 1, so the first answer passes against an applied mark of 0.
    return Ticket{kind, ++m_lastSequence, m_copiedCommands};
}

bool GameService::EndRequest(const Ticket &ticket)
{
    if (ticket.Kind == RequestKind::Poll) {
        // Cleared before the early return below, or later ticks would go on skipping their polls.
        m_pollInFlight = false;
        // The number alone is not enough: command 4 is on its way when poll 5 starts with a count
        // of 2. The command's answer is copied and makes the count 3, so poll 5 is dropped
        // although 5 is above 4.
        if (ticket.CopiedCommands != m_copiedCommands)
            return false;
    }
    return ticket.Sequence > m_appliedSequence;
}

bool GameService::BeginOnce(OnceCommand command)
{
    if (IsSending(command))
        return false;
    // Each command is one bit: Complete alone gives 1, TimeChange added gives 3, so neither blocks
    // the other.
    m_sending |= int(command);
    Q_EMIT SendingChanged();
    return true;
}

void GameService::EndOnce(OnceCommand command)
{
    if (!IsSending(command))
        return;
    m_sending &= ~int(command);
    Q_EMIT SendingChanged();
}

void GameService::Applied(const Ticket &ticket)
{
    if (ticket.Kind != RequestKind::Poll)
        ++m_copiedCommands;
    m_appliedSequence = std::max(m_appliedSequence, ticket.Sequence);
}

} // namespace Kelvane::Client::Model::GameServices
