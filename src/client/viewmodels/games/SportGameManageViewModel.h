#pragma once

#include "client/model/ChatService.h"
#include "client/viewmodels/games/BaseGameManageViewModel.h"
#include "client/viewmodels/games/ClockGameManageViewModel.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <type_traits>

// A command of a sport's page as one line: the property, its getter and its field. The
// constructor fills the field with AddCommand or AddSideCommand.
#define KELVANE_COMMAND(Name)                                                                      \
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *Name READ Name CONSTANT)                       \
public:                                                                                            \
    [[nodiscard]] Kelvane::Client::Commands::ICommand *Name() const { return m_##Name; }          \
                                                                                                   \
private:                                                                                           \
    Kelvane::Client::Commands::ICommand *m_##Name = nullptr;

// A left/right pair read from the record's home and away properties as one line:
// KELVANE_SIDE_PROPERTY(QString, PlayerFouls, FoulsHome, FoulsAway) gives LeftPlayerFouls and
// RightPlayerFouls. Their names hold Left and Right, so a swap of the sides raises them.
#define KELVANE_SIDE_PROPERTY(Type, Name, Home, Away)                                              \
    Q_PROPERTY(Type Left##Name READ Left##Name NOTIFY Left##Name##Changed)                         \
    Q_PROPERTY(Type Right##Name READ Right##Name NOTIFY Right##Name##Changed)                      \
public:                                                                                            \
    [[nodiscard]] Type Left##Name() const                                                          \
    {                                                                                              \
        return this->ReadBySide(this->LeftPlayer(), #Home, #Away).template value<Type>();          \
    }                                                                                              \
    [[nodiscard]] Type Right##Name() const                                                         \
    {                                                                                              \
        return this->ReadBySide(this->RightPlayer(), #Home, #Away).template value<Type>();         \
    }                                                                                              \
    Q_SIGNAL void Left##Name##Changed();                                                           \
    Q_SIGNAL void Right##Name##Changed();                                                          \
                                                                                                   \
private:

// Whether each side shown has the ball, from the record's PossessionSide.
#define KELVANE_SIDE_POSSESSION()                                                                  \
    Q_PROPERTY(bool IsLeftPlayerOnPossession READ IsLeftPlayerOnPossession NOTIFY IsLeftPlayerOnPossessionChanged) \
    Q_PROPERTY(bool IsRightPlayerOnPossession READ IsRightPlayerOnPossession NOTIFY IsRightPlayerOnPossessionChanged) \
public:                                                                                            \
    [[nodiscard]] bool IsLeftPlayerOnPossession() const { return this->IsOnPossession(this->LeftPlayer()); } \
    [[nodiscard]] bool IsRightPlayerOnPossession() const { return this->IsOnPossession(this->RightPlayer()); } \
    Q_SIGNAL void IsLeftPlayerOnPossessionChanged();                                               \
    Q_SIGNAL void IsRightPlayerOnPossessionChanged();                                              \
                                                                                                   \
private:

// Whether each side shown serves, from the record's ServePlayer; nobody named serves on neither side.
#define KELVANE_SIDE_SERVE()                                                                       \
    Q_PROPERTY(bool IsLeftPlayerServe READ IsLeftPlayerServe NOTIFY IsLeftPlayerServeChanged)      \
    Q_PROPERTY(bool IsRightPlayerServe READ IsRightPlayerServe NOTIFY IsRightPlayerServeChanged)   \
public:                                                                                            \
    [[nodiscard]] bool IsLeftPlayerServe() const { return this->IsServe(this->LeftPlayer()); }    \
    [[nodiscard]] bool IsRightPlayerServe() const { return this->IsServe(this->RightPlayer()); }  \
    Q_SIGNAL void IsLeftPlayerServeChanged();                                                      \
    Q_SIGNAL void IsRightPlayerServeChanged();                                                     \
                                                                                                   \
private:

// The two sides' control-set states, each from the sport's StateFor(side).
#define KELVANE_SIDE_STATES(Type)                                                                  \
    Q_PROPERTY(Type LeftPlayerState READ LeftPlayerState NOTIFY LeftPlayerStateChanged)            \
    Q_PROPERTY(Type RightPlayerState READ RightPlayerState NOTIFY RightPlayerStateChanged)         \
public:                                                                                            \
    [[nodiscard]] Type LeftPlayerState() const { return StateFor(this->LeftPlayer()); }           \
    [[nodiscard]] Type RightPlayerState() const { return StateFor(this->RightPlayer()); }         \
    Q_SIGNAL void LeftPlayerStateChanged();                                                        \
    Q_SIGNAL void RightPlayerStateChanged();                                                       \
                                                                                                   \
private:

namespace Kelvane::Client::ViewModels::Games {

// The typed layer of a sport's view model: the sport's record TGame and its own service TService,
// which the view model builds around the record and owns. TBase is BaseGameManageViewModel, or
// ClockGameManageViewModel for the sports that run a clock. Signals cannot live in a template:
// properties and signals belong to the sport's class.
template <class TGame, class TService, class TBase = BaseGameManageViewModel>
class SportGameManageViewModel : public TBase
{
public:
    using Record = TGame;
    using Service = TService;
    using OpponentSide = Api::Enums::OpponentSide;

    // The typed record; null once destroyed.
    [[nodiscard]] TGame *Game() const { return static_cast<TGame *>(TBase::Game()); }
    [[nodiscard]] TService *SportService() const { return static_cast<TService *>(TBase::Model()); }

protected:
    SportGameManageViewModel(TGame *game, GameManageContext context, QObject *parent)
        : TBase(new TService(game, context.Chat), RecordViewName(), context, parent)
    {
        if (auto *service = SportService())
            service->setParent(this);
        // The service follows later changes of the chat id; a record that comes with one is
        // followed now.
        if (game && context.Chat)
            context.Chat->UpdateChatID(game->ChatID());
    }

    // commandsView: the view the sport's own buttons are written under, for a sport whose buttons
    // are not named by its record (several sports' pages share one record class). The shared
    // commands and the page's arrival keep the record's name.
    SportGameManageViewModel(TGame *game, QString commandsView, GameManageContext context, QObject *parent)
        : SportGameManageViewModel(game, context, parent)
    {
        this->SetCommandsView(std::move(commandsView));
    }

    // Takes the game over; the sport's constructor calls it once its own subscriptions are made.
    void ManageGame()
    {
        if (auto *service = SportService())
            service->ManageGame();
    }

    // A button without a side: logs its click under `name`, then sends.
    template <class Send>
    Commands::ICommand *AddCommand(const char *name, Send send, const QString &param = QString())
    {
        return TBase::AddCommand(
            QString::fromLatin1(name),
            [this, send] {
                if (auto *service = SportService())
                    std::invoke(send, *service);
            },
            param);
    }

    // The video review's toggle, under the button lock: stops a running review, else starts one
    // (the record is read when the locked call starts).
    Commands::ICommand *AddVARCommand()
    {
        return TBase::AddLockedCommand(
            QStringLiteral("ToggleVAR"),
            [this] { return QStringLiteral("IsVAR:%1").arg(TBase::BoolText(Game() && Game()->IsVAR())); },
            [this] { return ToggleVAR(); });
    }

    [[nodiscard]] bool IsOnPossession(OpponentSide side) const
    {
        return Game() && Game()->PossessionSide() == side;
    }

    [[nodiscard]] bool IsServe(OpponentSide side) const
    {
        // A finished match has no server.
        return Game() && !Game()->IsComplete() && side != OpponentSide::Unknown && Game()->ServePlayer() == side;
    }

    // A button of a side: only Home and Away are logged and sent.
    template <class Send>
    Commands::ICommand *AddSideCommand(const char *name, Send send)
    {
        return TBase::AddSideCommand(QString::fromLatin1(name), [this, send](OpponentSide side) {
            if (auto *service = SportService())
                std::invoke(send, *service, side);
        });
    }

private:
    QCoro::Task<> ToggleVAR()
    {
        TService *service = SportService();
        if (!service || !Game())
            co_return;
        if (Game()->IsVAR())
            co_await service->StopVAR();
        else
            co_await service->StartVAR();
    }

    // The record's simple class name ("HockeyGame"), written as the actions' view.
    static QString RecordViewName()
    {
        const QString name = QString::fromLatin1(TGame::staticMetaObject.className());
        return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    }
};

// The sports with a clock: the time editor sends the clock's new elapsed seconds, and the
// service's questions (an early period break, a goal after time) are confirmed before they are sent.
template <class TGame, class TService>
class ClockSportGameManageViewModel : public SportGameManageViewModel<TGame, TService, ClockGameManageViewModel>
{
    using Base = SportGameManageViewModel<TGame, TService, ClockGameManageViewModel>;

protected:
    ClockSportGameManageViewModel(TGame *game, GameManageContext context, QObject *parent)
        : Base(game, context, parent)
    {
        TService *service = this->SportService();
        if (!service)
            return;
        if constexpr (requires { &TService::PeriodBreakBeforeTimeEnds; })
            this->m_subscriptions << QObject::connect(service, &TService::PeriodBreakBeforeTimeEnds, this,
                                                      [this] { this->OnPeriodBreakBeforeTimeEnds(); });
        if constexpr (requires { &TService::GoalAfterTime; })
            this->m_subscriptions << QObject::connect(service, &TService::GoalAfterTime, this,
                                                      [this](Api::Enums::OpponentSide side) { this->OnGoalAfterTime(side); });
    }

    // A sport whose clock is not set from its page has no such call.
    void SendGameTime(int elapsedSeconds) override
    {
        if constexpr (requires(TService &s) { s.EditGameTime(elapsedSeconds); }) {
            if (auto *service = this->SportService())
                service->EditGameTime(elapsedSeconds);
        }
    }

    void SendConfirmedBreak() override
    {
        auto *service = this->SportService();
        if (!service)
            return;
        if constexpr (requires(TService &s) { s.Break(true); })
            service->Break(true);
        else
            service->CompletePeriod(true);
    }

    void SendConfirmedGoal(Api::Enums::OpponentSide side) override
    {
        if constexpr (requires(TService &s) { s.ConfirmGoal(side); }) {
            if (auto *service = this->SportService())
                service->ConfirmGoal(side);
        }
    }
};

} // namespace Kelvane::Client::ViewModels::Games
