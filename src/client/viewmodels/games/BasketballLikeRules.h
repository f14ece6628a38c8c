#pragma once

#include "api/enums/OpponentSide.h"
#include "api/enums/PeriodType.h"
#include "client/enums/Enums.h"
#include "client/helpers/UI.h"
#include "client/model/BaseDataModel.h"
#include "client/resources/Game.h"
#include "client/resources/games/Basket.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

#include <QObject>
#include <QString>

// The buttons both basketball pages have; BasketballLikeRules::Build fills them.
#define KELVANE_BASKETBALL_LIKE_COMMANDS()                                                         \
    KELVANE_COMMAND(StartGameCommand)                                                              \
    KELVANE_COMMAND(PauseGameCommand)                                                              \
    KELVANE_COMMAND(ResumeGameCommand)                                                             \
    KELVANE_COMMAND(TimeoutCommand)                                                                \
    KELVANE_COMMAND(OnePointCommand)                                                               \
    KELVANE_COMMAND(TwoPointCommand)                                                               \
    KELVANE_COMMAND(ThreePointCommand)                                                             \
    KELVANE_COMMAND(FoulCommand)                                                                   \
    KELVANE_COMMAND(AddTeamFoulCommand)                                                            \
    KELVANE_COMMAND(BackInGameCommand)                                                             \
    KELVANE_COMMAND(OneFreeThrowCommand)                                                           \
    KELVANE_COMMAND(TwoFreeThrowCommand)                                                           \
    KELVANE_COMMAND(ThreeFreeThrowCommand)                                                         \
    KELVANE_COMMAND(PointFreeThrowCommand)                                                         \
    KELVANE_COMMAND(MissFreeThrowCommand)                                                          \
    KELVANE_COMMAND(PossessionCommand)                                                             \
    KELVANE_COMMAND(CompletePeriodCommand)                                                         \
    KELVANE_COMMAND(CompleteOvertimeCommand)                                                       \
    KELVANE_COMMAND(StartPeriodCommand)                                                            \
    KELVANE_COMMAND(StartOvertimeCommand)

// Where the game stands, the two sides' states (from the page's StateFor), the period label and
// the status line, and the clock's and board's rules, as both basketball pages read them.
#define KELVANE_BASKETBALL_LIKE_FLOW(GameStateType, ControlsStateType)                            \
    KELVANE_READONLY_PROPERTY(GameStateType, GameState)                                            \
    KELVANE_SIDE_STATES(ControlsStateType)                                                         \
    KELVANE_READONLY_PROPERTY(QString, PeriodName)                                                 \
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)                                             \
public:                                                                                            \
    [[nodiscard]] GameStateType GameState() const                                                  \
    {                                                                                              \
        return BasketballLikeRules::GameState<GameStateType>(this->Game());                        \
    }                                                                                              \
    [[nodiscard]] QString PeriodName() const { return BasketballLikeRules::PeriodName(this->Game()); } \
    [[nodiscard]] QString GameStatusText() const { return BasketballLikeRules::GameStatusText(this->Game()); } \
                                                                                                   \
protected:                                                                                         \
    [[nodiscard]] bool IsTimeEditable() const override { return BasketballLikeRules::IsTimeEditable(this->Game()); } \
    /* The board's look follows the basketball scoreboard setting. */                              \
    [[nodiscard]] QString ScoreboardBoard() const override { return BasketballLikeRules::SavedBoard(); } \
                                                                                                   \
private:

// Whether each side may add a team foul, under the page's own spelling (IsLeftPlayer<Available>),
// and each side's free-throw count.
#define KELVANE_BASKETBALL_LIKE_FOULS(Available)                                                   \
    Q_PROPERTY(bool IsLeftPlayer##Available READ IsLeftPlayer##Available NOTIFY IsLeftPlayer##Available##Changed) \
    Q_PROPERTY(bool IsRightPlayer##Available READ IsRightPlayer##Available NOTIFY IsRightPlayer##Available##Changed) \
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerFreeThrowsStatus)                                 \
    KELVANE_READONLY_PROPERTY(QString, RightPlayerFreeThrowsStatus)                                \
public:                                                                                            \
    static constexpr const char *LeftFoulAvailableName = "IsLeftPlayer" #Available;                \
    static constexpr const char *RightFoulAvailableName = "IsRightPlayer" #Available;              \
    [[nodiscard]] bool IsLeftPlayer##Available() const                                             \
    {                                                                                              \
        return BasketballLikeRules::IsFoulAvailable(this->Game(), this->LeftPlayer());             \
    }                                                                                              \
    [[nodiscard]] bool IsRightPlayer##Available() const                                            \
    {                                                                                              \
        return BasketballLikeRules::IsFoulAvailable(this->Game(), this->RightPlayer());            \
    }                                                                                              \
    [[nodiscard]] QString LeftPlayerFreeThrowsStatus() const                                       \
    {                                                                                              \
        return BasketballLikeRules::FreeThrowsStatus(this->Game(), this->LeftPlayer());            \
    }                                                                                              \
    [[nodiscard]] QString RightPlayerFreeThrowsStatus() const                                      \
    {                                                                                              \
        return BasketballLikeRules::FreeThrowsStatus(this->Game(), this->RightPlayer());           \
    }                                                                                              \
    Q_SIGNAL void IsLeftPlayer##Available##Changed();                                              \
    Q_SIGNAL void IsRightPlayer##Available##Changed();                                             \
                                                                                                   \
private:

namespace Kelvane::Client::ViewModels::Games {

// What the basketball and ice basketball pages read from their records: the two records have the
// same fields with the same meanings, so the two view models share these readings.
struct BasketballLikeRules
{
    BasketballLikeRules() = delete;

    // What both pages' constructors do before the game is taken over: the shared commands and the
    // foul records followed. A friend of both view models.
    template <class TViewModel, class TGame>
    static void Build(TViewModel &vm, const TGame *game)
    {
        AddCommonCommands<typename TViewModel::Service>(vm);
        FollowFoulRecords(vm, game, TViewModel::LeftFoulAvailableName, TViewModel::RightFoulAvailableName);
    }

    // The record changes both pages raise alike; a page adds its own rows.
    [[nodiscard]] static BaseGameManageViewModel::NotificationTable Notifications();

    // The board page of the look saved for basketball: the full-HD look when chosen, the scaled
    // one otherwise.
    [[nodiscard]] static QString SavedBoard();

    // The commands both pages have, under the same log names.
    template <class TService, class TViewModel>
    static void AddCommonCommands(TViewModel &vm)
    {
        vm.m_StartGameCommand = vm.AddCommand("StartGame", &TService::Start);
        vm.m_PauseGameCommand = vm.AddCommand("PauseGame", &TService::Pause);
        vm.m_ResumeGameCommand = vm.AddCommand("ResumeGame", &TService::ResumeGame);
        vm.m_TimeoutCommand = vm.AddSideCommand("Timeout", &TService::Timeout);
        vm.m_OnePointCommand = vm.AddSideCommand("OnePoint", &TService::OnePoint);
        vm.m_TwoPointCommand = vm.AddSideCommand("TwoPoint", &TService::TwoPoint);
        vm.m_ThreePointCommand = vm.AddSideCommand("ThreePoint", &TService::ThreePoint);
        vm.m_FoulCommand = vm.AddSideCommand("Foul", &TService::Foul);
        vm.m_AddTeamFoulCommand = vm.AddSideCommand("AddTeamFoul", &TService::AddTeamFoul);
        vm.m_BackInGameCommand = vm.AddSideCommand("BackInGameWithoutFoul", &TService::BackInGame);
        vm.m_OneFreeThrowCommand = vm.AddSideCommand("OneFreeThrow", &TService::OneFreeThrow);
        vm.m_TwoFreeThrowCommand = vm.AddSideCommand("TwoFreeThrow", &TService::TwoFreeThrow);
        vm.m_ThreeFreeThrowCommand = vm.AddSideCommand("ThreeFreeThrow", &TService::ThreeFreeThrow);
        vm.m_PointFreeThrowCommand = vm.AddSideCommand("PointFreeThrow", &TService::PointFreeThrow);
        vm.m_MissFreeThrowCommand = vm.AddSideCommand("MissFreeThrow", &TService::MissFreeThrow);
        vm.m_PossessionCommand = vm.AddSideCommand("Possession", &TService::Possession);
        // Not confirmed: while the period's time runs the service asks first. Overtime ends the same way.
        vm.m_CompletePeriodCommand = vm.AddCommand("CompletePeriod", [](TService &s) { s.Break(false); });
        vm.m_CompleteOvertimeCommand = vm.AddCommand("CompletePeriod", [](TService &s) { s.Break(false); });
        vm.m_StartPeriodCommand = vm.AddCommand("StartPeriod", &TService::ResumeBreak);
        vm.m_StartOvertimeCommand = vm.AddCommand("StartOvertime", &TService::StartOvertime);
    }

    // Follows both teams' foul records: who is on the line, whether a foul can be given (under the
    // page's own names for it), and the free-throw count.
    template <class TViewModel, class TGame>
    static void FollowFoulRecords(TViewModel &vm, const TGame *game, const char *leftFoulAvailable,
                                  const char *rightFoulAvailable)
    {
        if (!game)
            return;
        for (auto *info : {game->Team1FoulInfo(), game->Team2FoulInfo()}) {
            vm.m_subscriptions << QObject::connect(
                info, &Model::BaseDataModel::PropertyChanged, &vm,
                [&vm, leftFoulAvailable, rightFoulAvailable](const QString &name) {
                    if (name == QLatin1String("IsActive")) {
                        vm.Notify("LeftPlayerState");
                        vm.Notify("RightPlayerState");
                    } else if (name == QLatin1String("HasFoul")) {
                        vm.Notify(leftFoulAvailable);
                        vm.Notify(rightFoulAvailable);
                    } else if (name == QLatin1String("CurrentThrow") || name == QLatin1String("TotalThrows")) {
                        vm.Notify("LeftPlayerFreeThrowsStatus");
                        vm.Notify("RightPlayerFreeThrowsStatus");
                    }
                });
        }
    }

    // The game's place in the flow of play; the first rule that holds wins.
    template <class TState, class TGame>
    [[nodiscard]] static TState GameState(const TGame *game)
    {
        using Status = typename TGame::Status;
        if (!game || game->IsComplete())
            return game ? TState::Complete : TState::WaitingForStart;
        const bool overtime = game->PeriodType() == Api::Enums::PeriodType::Overtime;
        switch (game->GameStatus()) {
        case Status::WaitForStart:
            return TState::WaitingForStart;
        case Status::Paused:
        case Status::PausedWithoutBlock:
            return TState::Paused;
        case Status::Foul:
            return TState::PossibleFoul;
        case Status::FreeThrow:
            return TState::FreeThrow;
        case Status::WaitingThrowIn:
            return TState::WaitForThrowIn;
        case Status::TimeOut:
            return TState::Timeout;
        case Status::Break:
            if (overtime)
                return TState::OvertimeFinished;
            // After the last regular period only overtime follows; before it, only the next period.
            return game->Period() < RegularPeriods(game) ? TState::MainPeriodFinished : TState::AllMainPeriodsFinished;
        default:
            return overtime ? TState::Overtime : TState::Playing;
        }
    }

    // The configured count of regular periods; a game configured without one plays four quarters.
    template <class TGame>
    [[nodiscard]] static int RegularPeriods(const TGame *game)
    {
        const auto *config = game ? game->Config() : nullptr;
        return config && config->PeriodsCount() > 0 ? config->PeriodsCount() : 4;
    }

    template <class TGame>
    [[nodiscard]] static QString PeriodName(const TGame *game)
    {
        using Status = typename TGame::Status;
        if (!game)
            return QStringLiteral("");
        if (game->IsComplete())
            return Resources::Game::GameStatus_Complete();
        if (game->PeriodType() == Api::Enums::PeriodType::Overtime)
            return Resources::Games::Basket::Status_Overtime();
        if (game->GameStatus() == Status::FreeThrow)
            return Resources::Games::Basket::Status_FreeThrow();
        if (game->GameStatus() != Status::WaitForStart)
            return Helpers::UI::Format(Resources::Games::Basket::Status_Period(), game->Period());
        return Resources::Game::GameStatus_WaitingForStart();
    }

    template <class TGame>
    [[nodiscard]] static QString GameStatusText(const TGame *game)
    {
        using Status = typename TGame::Status;
        if (!game)
            return QStringLiteral("");
        if (game->IsComplete())
            return Resources::Game::Popup_MatchComplete();
        if (game->GameStatus() == Status::TimeOut)
            return Resources::Game::Popup_Timeout();
        if (game->GameStatus() == Status::Paused || game->GameStatus() == Status::PausedWithoutBlock)
            return Resources::Game::Popup_MatchPaused();
        return QStringLiteral("");
    }

    // The clock is set only while play stands still.
    template <class TGame>
    [[nodiscard]] static bool IsTimeEditable(const TGame *game)
    {
        using Status = typename TGame::Status;
        return game && (game->GameStatus() == Status::Paused || game->GameStatus() == Status::PausedWithoutBlock);
    }

    // The foul record of a side: the home team's for Home, the away team's otherwise.
    template <class TGame>
    [[nodiscard]] static auto *FoulInfo(const TGame *game, Api::Enums::OpponentSide side)
    {
        using Info = typename TGame::FoulInfo;
        if (!game)
            return static_cast<Info *>(nullptr);
        return side == Api::Enums::OpponentSide::Home ? game->Team1FoulInfo() : game->Team2FoulInfo();
    }

    // A side may add a team foul while it has none counted for the running foul.
    template <class TGame>
    [[nodiscard]] static bool IsFoulAvailable(const TGame *game, Api::Enums::OpponentSide side)
    {
        const auto *info = FoulInfo(game, side);
        return info && !info->HasFoul();
    }

    // "Throws 1 of 3": the throw under way counted from 1, and the throws awarded.
    template <class TGame>
    [[nodiscard]] static QString FreeThrowsStatus(const TGame *game, Api::Enums::OpponentSide side)
    {
        const auto *info = FoulInfo(game, side);
        if (!info)
            return QStringLiteral("");
        const QChar blank(QLatin1Char(' '));
        return Resources::Games::Basket::ThrowsTitle() + blank + QString::number(info->CurrentThrow() + 1) + blank
            + Resources::Games::Basket::ThrowsOf() + blank + QString::number(info->TotalThrows());
    }
};

} // namespace Kelvane::Client::ViewModels::Games
