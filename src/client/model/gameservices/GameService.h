#pragma once

#include "api/enums/OpponentSide.h"
#include "client/model/data/Game.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <utility>

namespace Kelvane::Platform {
class DispatcherTimer;
}

namespace Kelvane::Client::Model {
class ChatService;
}


namespace Kelvane::Client::Model::GameServices {

// Drives one managed live game: every operator command becomes one call of the sport's client and
// a good answer is copied into the game record; between commands the game is polled. This is the
// non-template part; TypedGameService adds the sport's record and client.
//
// Polls never pile up (a tick is skipped while a poll is in flight). Answers are applied in the
// order of their requests: an answer is dropped once the answer of a newer request (command or
// poll) has been copied, and a poll answer also once any command answer was copied while it was
// in flight, so that no late answer can put back a state the game already moved past.
class GameService : public QObject
{
    Q_OBJECT

public:
    using OpponentSide = Api::Enums::OpponentSide;

    ~GameService() override;

    [[nodiscard]] Data::Game *Game() const { return m_game; }
    [[nodiscard]] Platform::DispatcherTimer *UpdateTimer() const { return m_updateTimer; }
    [[nodiscard]] bool UseFastUpdate() const { return m_useFastUpdate; }
    // The poll interval: 1 second while true, else 10 seconds.
    void SetUseFastUpdate(bool value);

    // One poll now, then one every interval.
    void StartUpdates();
    // Leaving the page: no more polls, no clock, and no more reactions to the record; a take-over
    // answer that arrives later starts nothing.
    virtual void StopUpdates();
    [[nodiscard]] bool IsStopped() const { return m_stopped; }

    virtual QCoro::Task<> EnableDangerMode();
    virtual QCoro::Task<> DisableDangerMode();
    virtual void ManageGame() = 0;
    virtual void Update() = 0;
    virtual void UpdateTicker(QString ticker) = 0;
    // (true, empty text) on a good answer, (false, the service's error text) otherwise.
    virtual QCoro::Task<std::pair<bool, QString>> SendMessage(QString message) = 0;
    virtual void UpdateColor(OpponentSide side, QString color) = 0;
    virtual QCoro::Task<> Undo() = 0;
    // Stops polling before it sends, whatever the answer.
    virtual void Complete();
    virtual void OnUpdateTimerTick();

    [[nodiscard]] bool IsPollInFlight() const { return m_pollInFlight; }

    // The commands whose second press means nothing while the first is on its way: a second one
    // is not sent until the first has its answer (good or bad).
    enum class OnceCommand { Complete = 1, TimeChange = 2 };
    [[nodiscard]] bool IsSending(OnceCommand command) const { return (m_sending & int(command)) != 0; }
    // Whether the last Error told of a refused poll rather than of a refused command.
    [[nodiscard]] bool LastErrorWasPoll() const { return m_lastErrorWasPoll; }
    // Whether the last Error told of a command or poll whose answer did not come: the next good
    // poll shows what the service holds.
    [[nodiscard]] bool LastErrorAnswerMissing() const { return m_lastErrorAnswerMissing; }

Q_SIGNALS:
    void ManageGameFailed(const QString &message);
    void Error(const QString &message);
    // A good answer of the service (take-over, command or poll) was copied into the record. Clock
    // ticks change the record too, but they say nothing about the service.
    void AnswerAccepted();
    // A good answer to a take-over or a command (not a poll) was copied; raised after AnswerAccepted.
    void CommandAccepted();
    // A command of OnceCommand went out or got its answer.
    void SendingChanged();

protected:
    // `chat` follows the record's chat id; none leaves the chat alone.
    GameService(Data::Game *game, ChatService *chat, QObject *parent);

    // A failed command and a failed poll say so in texts of their own; a command whose answer did
    // not come is not said to have failed (`message` is then the network's cause).
    void OnError(const QString &message, bool isPoll = false, bool answerMissing = false);
    void OnManageGameFailed(const QString &message);
    // Raised by the services that hold a goal after time for confirmation.
    virtual void OnGoalAfterTime(OpponentSide side);
    // After a good take-over answer has been copied, before polling starts.
    virtual void OnTakenOver();
    // Every property change notice of the record while the service watches it.
    virtual void Game_PropertyChanged(const QString &name);

    // Side commands send only Home or Away; anything else is refused here with a warning.
    bool AcceptSide(OpponentSide side, const char *command) const;

    // Bookkeeping of the requests that TypedGameService runs.
    // A technical message is a command whose refusal its sender tells (by the text that names the
    // message), not the page's banner.
    enum class RequestKind { Command, TakeOver, Poll, Message };
    struct Ticket
    {
        RequestKind Kind = RequestKind::Command;
        quint64 Sequence = 0;
        quint64 CopiedCommands = 0;
    };
    Ticket BeginRequest(RequestKind kind);
    // False when the answer's state must not be copied: the answer of a newer request was copied
    // already, or (for a poll) a command answer was copied while the poll was in flight.
    bool EndRequest(const Ticket &ticket);
    // The answer of this request was copied into the record.
    void Applied(const Ticket &ticket);
    // A new take-over after a stop watches the record again.
    void Resume();
    // False while one of the kind is on its way; else marks it on its way.
    bool BeginOnce(OnceCommand command);
    void EndOnce(OnceCommand command);

    QPointer<Data::Game> m_game;

private:
    void Watch();

    QPointer<ChatService> m_chat;
    Platform::DispatcherTimer *m_updateTimer = nullptr;
    bool m_useFastUpdate = false;
    bool m_pollInFlight = false;
    bool m_lastErrorWasPoll = false;
    bool m_lastErrorAnswerMissing = false;
    bool m_stopped = false;
    quint64 m_copiedCommands = 0;
    quint64 m_lastSequence = 0;
    quint64 m_appliedSequence = 0;
    int m_sending = 0;
    QMetaObject::Connection m_watch;
};

} // namespace Kelvane::Client::Model::GameServices
