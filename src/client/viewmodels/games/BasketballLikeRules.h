#pragma once

#include "api/enums/OpponentSide.h"
#include "api/enums/PeriodType.h"
#include "client/enums/Enums.h"
#include "client/helpers/UI.h"
#include "client/resources/Game.h"
#include "client/resources/games/Basket.h"

#include <QString>

namespace Kelvane::Client::ViewModels::Games {

// What the basketball and ice basketball pages read from their records: the two records have the
// same fields with the same meanings, so the two view models share these readings.
struct BasketballLikeRules
{
    BasketballLikeRules() = delete;

    // The board page of the saved look: the full-HD look when chosen, the scaled one otherwise.
    [[nodiscard]] static QString Board(Enums::ScoreboardType look)
    {
        return look == Enums::ScoreboardType::FullHD ? QStringLiteral("Basketball.FullHDScoreboardView")
                                                     : QStringLiteral("Basketball.ScaledScoreboardView");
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
            return overtime ? TState::OvertimeFinished : TState::MainPeriodFinished;
        default:
            return overtime ? TState::Overtime : TState::Playing;
        }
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
