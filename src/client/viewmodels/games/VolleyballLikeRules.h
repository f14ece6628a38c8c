#pragma once

#include "client/resources/Game.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

#include <QString>
#include <QStringList>

// The rally buttons and readings that the volleyball and badminton pages share; the page's own
// StateFor gives the sides' states. VolleyballLikeRules::AddRallyCommands fills the commands.
#define KELVANE_VOLLEYBALL_LIKE_RALLY(ControlsStateType)                                           \
    KELVANE_COMMAND(ServeCommand)                                                                  \
    KELVANE_COMMAND(PointCommand)                                                                  \
    KELVANE_COMMAND(TimeoutCommand)                                                                \
    KELVANE_COMMAND(ResumeGameCommand)                                                             \
    KELVANE_SIDE_STATES(ControlsStateType)                                                         \
    KELVANE_SIDE_SERVE()                                                                           \
    KELVANE_READONLY_PROPERTY(bool, IsResumeButtonVisible)                                         \
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)                                             \
public:                                                                                            \
    [[nodiscard]] bool IsResumeButtonVisible() const                                               \
    {                                                                                              \
        return VolleyballLikeRules::IsResumeButtonVisible(this->Game());                           \
    }                                                                                              \
    [[nodiscard]] QString GameStatusText() const { return VolleyballLikeRules::GameStatusText(this->Game()); } \
                                                                                                   \
private:

namespace Kelvane::Client::ViewModels::Games {

// What the volleyball and badminton pages read from their records alike: the two records have the
// same fields with the same meanings.
struct VolleyballLikeRules
{
    VolleyballLikeRules() = delete;

    // Serve, point, timeout and resume, under the same log names. A friend of both view models.
    template <class TViewModel>
    static void AddRallyCommands(TViewModel &vm)
    {
        using Service = typename TViewModel::Service;
        vm.m_ServeCommand = vm.AddSideCommand("Serve", &Service::Serve);
        vm.m_PointCommand = vm.AddSideCommand("Point", &Service::Point);
        vm.m_TimeoutCommand = vm.AddSideCommand("Timeout", &Service::Timeout);
        vm.m_ResumeGameCommand = vm.AddCommand("ResumeGame", &Service::ResumeGame);
    }

    // The record changes both pages raise alike; `onStatus`: what a change of the status raises
    // besides the sides' states.
    [[nodiscard]] static BaseGameManageViewModel::NotificationTable Notifications(const QStringList &onStatus)
    {
        const QStringList states = {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")};
        const QStringList ended = QStringList{QStringLiteral("GameStatusText")} + states
            + QStringList{QStringLiteral("IsResumeButtonVisible")};
        const QStringList status = states + onStatus;
        return {
            {QStringLiteral("IsComplete"), ended},
            {QStringLiteral("IsTimeout"), ended},
            {QStringLiteral("GameStatus"), status},
            {QStringLiteral("Status"), status},
            {QStringLiteral("ServePlayer"),
             states + QStringList{QStringLiteral("IsLeftPlayerServe"), QStringLiteral("IsRightPlayerServe")}},
        };
    }

    // Resume is offered during a timeout of a game still running.
    template <class TGame>
    [[nodiscard]] static bool IsResumeButtonVisible(const TGame *game)
    {
        return game && game->GameStatus() == TGame::Status::Timeout && !game->IsComplete();
    }

    template <class TGame>
    [[nodiscard]] static QString GameStatusText(const TGame *game)
    {
        if (!game)
            return QStringLiteral("");
        if (game->IsComplete())
            return Resources::Game::Popup_MatchComplete();
        if (game->GameStatus() == TGame::Status::Timeout)
            return Resources::Game::Popup_Timeout();
        return QStringLiteral("");
    }
};

} // namespace Kelvane::Client::ViewModels::Games
