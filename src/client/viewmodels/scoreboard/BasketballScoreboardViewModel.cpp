/*
 * Runs the basketball board, which also accepts ice basketball games by carrying their common
 * fields and status into a basketball record. Fouls and the status line are read from that copy at
 * each call. Both overrides run the base version first and then announce the basketball
 * properties.
 */
#include "client/viewmodels/scoreboard/BasketballScoreboardViewModel.h"

#include "api/enums/BasketballGameStatus.h"
#include "api/enums/GameStatus.h"
#include "api/enums/PeriodType.h"
#include "client/helpers/UI.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/resources/Scoreboard.h"
#include "client/viewmodels/scoreboard/BasketballOpponentInfoBindable.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

using Api::Enums::BasketballGameStatus;
using Api::Enums::GameStatus;
using Api::Enums::PeriodType;
using Model::Data::BasketballGame;
using Model::Data::IceBasketballGame;
using Texts = Resources::Scoreboard;

ScoreboardRecordOps BasketballScoreboardViewModel::Ops()
{
    // Starts from the shared operations and replaces only Update; the rest stay as they are for a
    // basketball record.
    ScoreboardRecordOps ops = BoardRecordOps<BasketballGame>::Ops();
    ops.Update = [](Model::BaseDataModel *copy, const Model::BaseDataModel *active) {
        auto *board = qobject_cast<BasketballGame *>(copy);
        if (!board)
            return false;
        // A basketball game is copied whole. False, for a record of neither kind, leaves the copy
        // untouched.
        if (const auto *game = qobject_cast<const BasketballGame *>(active)) {
            board->Update(game);
            return true;
        }
        const auto *ice = qobject_cast<const IceBasketballGame *>(active);
        if (!ice)
            return false;
        // What the board reads: the common fields and the status.
        board->Game::Update(ice);
        // The status crosses over by its number, so both enums must use the same numbers for the
        // same states.
        board->setGameStatus(static_cast<BasketballGameStatus>(static_cast<qint32>(ice->GameStatus())));
        return true;
    };
    return ops;
}

BaseScoreboardViewModel *BasketballScoreboardViewModel::Create(IScoreboardSession *session)
{
    // The copy is a basketball record even when the managed game is ice basketball.
    return new BasketballScoreboardViewModel(BoardRecordOps<BasketballGame>::NewCopy(), Ops(), session);
}

BasketballScoreboardViewModel::BasketballScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                             IScoreboardSession *session, QObject *parent)
    : BaseScoreboardViewModel(copy, std::move(ops), session, parent)
{
    // Replaces the plain opponents made by the base constructor with ones that also hold fouls.
    SetOpponentHome(new BasketballOpponentInfoBindable(this));
    SetOpponentAway(new BasketballOpponentInfoBindable(this));
    // The fill is queued, so by the time it changes the copy this class's OnModelUpdated is the
    // one called.
    OnActiveGameUpdated();
}

QString BasketballScoreboardViewModel::GameStatusText() const
{
    // The order of the tests is the priority. A complete game says so even if its last status was
    // a timeout, and a pause hides the overtime text. A running game in regular period 2 passes
    // every test and gets the period text with 2.
    if (static_cast<GameStatus>(Read("Status").toInt()) == GameStatus::Complete)
        return Texts::MatchComplete();
    const auto status = static_cast<BasketballGameStatus>(Read("GameStatus").toInt());
    if (status == BasketballGameStatus::TimeOut)
        return Texts::Timeout();
    if (status == BasketballGameStatus::Paused || status == BasketballGameStatus::PausedWithoutBlock)
        return Texts::MatchPaused();
    if (status == BasketballGameStatus::FreeThrow)
        return Texts::FreeThrow();
    if (static_cast<PeriodType>(Read("PeriodType").toInt()) == PeriodType::Overtime)
        return Texts::Overtime();
    return Helpers::UI::Format(Texts::Info_BasketPeriod(), Read("Period").toInt());
}

QString BasketballScoreboardViewModel::LeftPlayerFouls() const
{
    // Read through LeftPlayer, so the fouls change sides together with the name and score.
    return ReadBySide(LeftPlayer(), "FoulsHome", "FoulsAway").toString();
}

QString BasketballScoreboardViewModel::RightPlayerFouls() const
{
    return ReadBySide(RightPlayer(), "FoulsHome", "FoulsAway").toString();
}

void BasketballScoreboardViewModel::SwapSides()
{
    // Needed besides the base's own check: that one only leaves the base method, and the two foul
    // notifications would still go out.
    if (IsDestroyed())
        return;
    // Goes first because it flips the side order that the foul getters read.
    BaseScoreboardViewModel::SwapSides();
    Notify("LeftPlayerFouls");
    Notify("RightPlayerFouls");
}

void BasketballScoreboardViewModel::OnModelUpdated(const QString &name)
{
    BaseScoreboardViewModel::OnModelUpdated(name);
    // Either count announces both sides, as the base does for scores.
    if (name == QLatin1String("FoulsHome") || name == QLatin1String("FoulsAway")) {
        Notify("LeftPlayerFouls");
        Notify("RightPlayerFouls");
    } else if (name == QLatin1String("Period") || name == QLatin1String("IsPaused") || name == QLatin1String("IsTimeout")
               || name == QLatin1String("IsComplete") || name == QLatin1String("IsOvertime")) {
        // The status line is built from several fields, so a change of any name tested here has it
        // read again.
        Notify("GameStatusText");
    }
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
