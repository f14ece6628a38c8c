/*
 * Runs a board on a futsal record of its own, whether the managed game is a futsal or a soccer
 * record. Ops copies the game into that record, and OnModelUpdated receives the names of changed
 * fields and announces the board properties computed from them. The getters keep no state: the
 * sided ones read the copy by the side now on the left or right. SwapSides therefore has to
 * announce those properties although no field has changed.
 */
#include "client/viewmodels/scoreboard/FutsalScoreboardViewModel.h"

#include "api/enums/FutsalGameStatus.h"
#include "api/enums/PeriodType.h"
#include "api/enums/Sport.h"
#include "client/helpers/UI.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/GameLists.h"
#include "client/model/data/SoccerGame.h"
#include "client/resources/Scoreboard.h"
#include "client/resources/games/Futsal.h"
#include "client/resources/games/Soccer.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

using Api::Enums::FutsalGameStatus;
using Api::Enums::PeriodType;
using Model::Data::FutsalGame;
using Model::Data::SoccerGame;
using Texts = Resources::Scoreboard;
using FutsalTexts = Resources::Games::Futsal;
using SoccerTexts = Resources::Games::Soccer;

BaseScoreboardViewModel *FutsalScoreboardViewModel::Create(IScoreboardSession *session)
{
    return new FutsalScoreboardViewModel(BoardRecordOps<FutsalGame>::NewCopy(), Ops(), session);
}

ScoreboardRecordOps FutsalScoreboardViewModel::Ops()
{
    // The score history function stays as the template gives it, since the copy is a futsal record
    // for both kinds of game; only Update is replaced.
    ScoreboardRecordOps ops = BoardRecordOps<FutsalGame>::Ops();
    ops.Update = [](Model::BaseDataModel *copy, const Model::BaseDataModel *active) {
        auto *board = qobject_cast<FutsalGame *>(copy);
        if (!board)
            return false;
        if (const auto *futsal = qobject_cast<const FutsalGame *>(active)) {
            board->Update(futsal);
            return true;
        }
        const auto *soccer = qobject_cast<const SoccerGame *>(active);
        // A null game or one of another class leaves the copy untouched, and the caller gets
        // false.
        if (!soccer)
            return false;
        // The soccer statuses are the futsal ones from WaitForStart to Penalty.
        board->Model::Data::Game::Update(soccer);
        // The cast goes by number, so it holds only while both enums give these statuses equal
        // values. A soccer status added outside that range would need a mapping of its own.
        board->setGameStatus(static_cast<FutsalGameStatus>(static_cast<int>(soccer->GameStatus())));
        board->setFoulsHome(soccer->FoulsHome());
        board->setFoulsAway(soccer->FoulsAway());
        Model::Data::GameLists::MergeRemovedPlayers(board->RemovedPlayersHome(), soccer->RemovedPlayersHome());
        Model::Data::GameLists::MergeRemovedPlayers(board->RemovedPlayersAway(), soccer->RemovedPlayersAway());
        return true;
    };
    return ops;
}

FutsalScoreboardViewModel::FutsalScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                     IScoreboardSession *session, QObject *parent)
    : BaseScoreboardViewModel(copy, std::move(ops), session, parent)
{
    // In this body virtual calls already reach this class's OnModelUpdated; from the base
    // constructor they would end in the base.
    OnActiveGameUpdated();
}

QString FutsalScoreboardViewModel::LeftPlayerFouls() const
{
    return ReadBySide(LeftPlayer(), "FoulsHome", "FoulsAway").toString();
}

QString FutsalScoreboardViewModel::RightPlayerFouls() const
{
    return ReadBySide(RightPlayer(), "FoulsHome", "FoulsAway").toString();
}

QObject *FutsalScoreboardViewModel::LeftPlayerRemovedPlayers() const
{
    // A pointer to one of the copy's two lists, or null when the field holds no object. After a
    // swap of sides it is the other list.
    return ReadBySide(LeftPlayer(), "RemovedPlayersHome", "RemovedPlayersAway").value<QObject *>();
}

QObject *FutsalScoreboardViewModel::RightPlayerRemovedPlayers() const
{
    return ReadBySide(RightPlayer(), "RemovedPlayersHome", "RemovedPlayersAway").value<QObject *>();
}

QString FutsalScoreboardViewModel::GameStatusText() const
{
    const auto *game = qobject_cast<const FutsalGame *>(Game());
    if (!game)
        return QString();
    // The order of the tests is the priority: completion hides everything else, then a timeout,
    // pause or penalty status hides the period. A game paused in period 2 reads as paused, and
    // once play resumes the period text is filled with 2.
    if (game->IsComplete())
        return Texts::MatchComplete();
    const FutsalGameStatus status = game->GameStatus();
    if (status == FutsalGameStatus::Timeout)
        return Texts::Timeout();
    if (status == FutsalGameStatus::Paused || status == FutsalGameStatus::PausedWithoutBlock)
        return Texts::MatchPaused();
    if (status == FutsalGameStatus::Penalty)
        return Texts::Penalty();
    // Extra time and the shoot-out are named as the game's own management page names them (a
    // soccer game on this board reads the soccer names), not counted on as halves.
    const bool soccer = game->Sport() && game->Sport()->IdValue() == int(Api::Enums::Sport::Soccer);
    // A game without a sport counts as not soccer and gets the futsal names, as a handball game
    // does.
    if (game->PeriodType() == PeriodType::Overtime)
        return soccer ? SoccerTexts::Status_Overtime() : FutsalTexts::Status_Overtime();
    if (game->PeriodType() == PeriodType::Penalty)
        return soccer ? SoccerTexts::Status_PenaltySeries() : FutsalTexts::Status_Bullits();
    return Helpers::UI::Format(Texts::Info_FutsalPeriod(), game->Period());
}

void FutsalScoreboardViewModel::SwapSides()
{
    if (IsDestroyed())
        return;
    BaseScoreboardViewModel::SwapSides();
    // The status line is not listed, as it has no left or right.
    for (const char *name : {"LeftPlayerRemovedPlayers", "RightPlayerRemovedPlayers", "LeftPlayerFouls", "RightPlayerFouls"})
        Notify(QLatin1StringView(name));
}

void FutsalScoreboardViewModel::OnModelUpdated(const QString &name)
{
    BaseScoreboardViewModel::OnModelUpdated(name);
    // Which of home and away is on the left depends on the rotation, so a change of either
    // announces both.
    if (name == QLatin1String("FoulsHome") || name == QLatin1String("FoulsAway")) {
        Notify("LeftPlayerFouls");
        Notify("RightPlayerFouls");
    } else if (name == QLatin1String("IsTimeout") || name == QLatin1String("IsPenalty") || name == QLatin1String("IsComplete")
               || name == QLatin1String("IsPaused") || name == QLatin1String("Period")
               || name == QLatin1String("PeriodType") || name == QLatin1String("Sport")) {
        Notify("GameStatusText");
    }
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
