#pragma once

#include "api/utils/ApiHelper.h"
#include "client/model/data/GameConfig.h"
#include "client/model/gameservices/GameService.h"
#include "platform/UnhandledErrors.h"

#include <QPointer>

#include <optional>
#include <utility>

namespace Kelvane::Client::Model::GameServices {

// The typed layer of every sport's service: the record TGame, the process-wide client TClient and
// the one command pattern that joins them. TBase is GameService or GameWithTimerService. Signals
// cannot live in a template, so the sport's own signals are declared by the sport's class.
template <class TGame, class TClient, class TBase>
class TypedGameService : public TBase
{
public:
    using Contract = typename TGame::Contract;
    using Answer = typename TClient::Answer;
    using OpponentSide = Api::Enums::OpponentSide;

    [[nodiscard]] TGame *Game() const { return static_cast<TGame *>(this->m_game.data()); }
    [[nodiscard]] static TClient *API() { return TClient::Instance(); }

    void ManageGame() override
    {
        this->Resume();
        Platform::FireAndForget(TakeOver());
    }

    void Update() override { Send(API()->GetUpdate(GameID()), RequestKind::Poll); }

    void UpdateTicker(QString ticker) override { Send(API()->UpdateTicker(GameID(), std::move(ticker))); }

    QCoro::Task<std::pair<bool, QString>> SendMessage(QString message) override
    {
        const Outcome outcome = co_await Run(API()->SendMessage(GameID(), std::move(message)), RequestKind::Message);
        co_return std::pair<bool, QString>{outcome.Good, outcome.Good ? QString() : outcome.ErrorText};
    }

    // A new configuration in its reset state with only the two colours set: the service takes
    // nothing else from this body.
    void UpdateColor(OpponentSide side, QString color) override
    {
        Data::GameConfig config;
        const Data::GameConfig *current = this->m_game ? this->m_game->Config() : nullptr;
        const QString home = current ? current->TeamColorHome() : QString();
        const QString away = current ? current->TeamColorAway() : QString();
        config.setTeamColorHome(side == OpponentSide::Home ? color : home);
        config.setTeamColorAway(side == OpponentSide::Away ? color : away);
        Send(API()->UpdateColor(GameID(), config.ToContract()));
    }

    QCoro::Task<> Undo() override { co_await Run(API()->Undo(GameID())); }

    void Complete() override
    {
        SendOnce(OnceCommand::Complete, [this] {
            TBase::Complete();
            return API()->Complete(GameID());
        });
    }

protected:
    using RequestKind = typename TBase::RequestKind;
    using OnceCommand = typename TBase::OnceCommand;

    struct Outcome
    {
        // The service took the request (a good answer), whether or not its state was still new.
        bool Good = false;
        bool Copied = false;
        // The service's text of a bad answer.
        QString ErrorText;
    };

    TypedGameService(TGame *game, ChatService *chat, QObject *parent)
        : TBase(game, chat, parent)
    {
    }

    [[nodiscard]] int GameID() const { return this->m_game ? this->m_game->ID() : 0; }

    // The one command pattern: wait for the answer, test it, copy a good one into the record.
    // With a goal side, a refusal as a goal after time is handed to OnGoalAfterTime instead.
    // An answer that a newer one has overtaken copies nothing; a stale poll says nothing at all,
    // while a refused command still says so.
    QCoro::Task<Outcome> Run(QCoro::Task<Answer> request, RequestKind kind = RequestKind::Command,
                             std::optional<OpponentSide> goalSide = std::nullopt)
    {
        QPointer<GameService> self(this);
        const auto ticket = this->BeginRequest(kind);
        const Answer answer = co_await std::move(request);
        Outcome outcome;
        if (!self)
            co_return outcome;
        const bool current = this->EndRequest(ticket);
        if (!current && kind == RequestKind::Poll)
            co_return outcome;
        if (Api::Utils::ApiHelper::CheckBadResponse(answer))
            outcome.ErrorText = Api::Utils::ApiHelper::ErrorText(answer);
        if (goalSide) {
            const OpponentSide side = *goalSide;
            if (Api::Utils::ApiHelper::HandleGoalAfterTimeResponse(answer, [this, side] { this->OnGoalAfterTime(side); }))
                co_return outcome;
        }
        // The answer did not come: a poll or a command says the network's cause, which the next
        // good poll takes away.
        const bool missing = answer && answer->AnswerMissing;
        const bool bad = Api::Utils::ApiHelper::HandleBadResponse(answer, [this, kind, missing, &answer](const QString &message) {
            if (kind == RequestKind::TakeOver)
                this->OnManageGameFailed(message);
            else if (kind != RequestKind::Message)
                this->OnError(missing ? answer->Error : message, kind == RequestKind::Poll, missing);
        });
        if (bad || !self)
            co_return outcome;
        outcome.Good = true;
        if (!current || !Game())
            co_return outcome;
        Game()->Update(answer->Data ? &*answer->Data : static_cast<const Contract *>(nullptr));
        this->Applied(ticket);
        outcome.Copied = true;
        Q_EMIT this->AnswerAccepted();
        if (kind != RequestKind::Poll)
            Q_EMIT this->CommandAccepted();
        co_return outcome;
    }

    // Run for a request that nobody awaits.
    void Send(QCoro::Task<Answer> request, RequestKind kind = RequestKind::Command,
              std::optional<OpponentSide> goalSide = std::nullopt)
    {
        Platform::FireAndForget(Run(std::move(request), kind, goalSide));
    }

    // A command that is not sent again while it is on its way: a press meanwhile does nothing.
    // `makeRequest` starts the request; it is called only when the command goes out.
    template <class MakeRequest>
    void SendOnce(OnceCommand command, MakeRequest makeRequest)
    {
        if (this->BeginOnce(command))
            Platform::FireAndForget(RunOnce(command, makeRequest()));
    }

    // A command of a side: nothing is sent for a side that is neither home nor away.
    template <class MakeRequest>
    void RunForSide(OpponentSide side, const char *command, MakeRequest makeRequest)
    {
        if (this->AcceptSide(side, command))
            Send(makeRequest());
    }

    template <class MakeRequest>
    void RunGoal(OpponentSide side, const char *command, MakeRequest makeRequest)
    {
        if (this->AcceptSide(side, command))
            Send(makeRequest(), RequestKind::Command, side);
    }

private:
    QCoro::Task<> RunOnce(OnceCommand command, QCoro::Task<Answer> request)
    {
        QPointer<GameService> self(this);
        co_await Run(std::move(request));
        if (self)
            this->EndOnce(command);
    }

    QCoro::Task<> TakeOver()
    {
        QPointer<GameService> self(this);
        const Outcome outcome = co_await Run(API()->Manage(GameID()), RequestKind::TakeOver);
        if (!self || !outcome.Copied || this->IsStopped())
            co_return;
        this->OnTakenOver();
        this->StartUpdates();
    }
};

} // namespace Kelvane::Client::Model::GameServices
