/*
 * Turns the fields of a hockey record copy into what the board shows. The getters here read fields
 * by name through Read and ReadBySide, and OnModelUpdated maps changed field names to property
 * names. The compiler checks none of these strings, so a renamed field has to be followed in both
 * places. Player counts are derived on each read from the team size and the removal lists, and the
 * versus flag is derived from those counts.
 */
#include "client/viewmodels/scoreboard/HockeyScoreboardViewModel.h"

#include "client/model/data/HockeyGame.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"

#include "api/enums/GameStatus.h"
#include "api/enums/HockeyGameStatus.h"
#include "api/enums/PeriodType.h"
#include "client/helpers/UI.h"
#include "client/resources/Scoreboard.h"
#include "client/resources/games/Hockey.h"
#include "client/viewmodels/scoreboard/HockeyOpponentInfoBindable.h"

#include <QAbstractItemModel>

namespace Kelvane::Client::ViewModels::Scoreboard {

using Api::Enums::GameStatus;
using Api::Enums::HockeyGameStatus;
using Api::Enums::OpponentSide;
using Api::Enums::PeriodType;
using Texts = Resources::Scoreboard;

BaseScoreboardViewModel *HockeyScoreboardViewModel::Create(IScoreboardSession *session)
{
    using Ops = BoardRecordOps<Model::Data::HockeyGame>;
    return new HockeyScoreboardViewModel(Ops::NewCopy(), Ops::Ops(), session);
}

HockeyScoreboardViewModel::HockeyScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                     IScoreboardSession *session, QObject *parent)
    : BaseScoreboardViewModel(copy, std::move(ops), session, parent)
{
    // The hockey sides are set before OnActiveGameUpdated takes over the current game, and have
    // this board as their parent.
    SetOpponentHome(new HockeyOpponentInfoBindable(this));
    SetOpponentAway(new HockeyOpponentInfoBindable(this));
    OnActiveGameUpdated();
}

QString HockeyScoreboardViewModel::LeftPlayerFouls() const
{
    return ReadBySide(LeftPlayer(), "FoulsHome", "FoulsAway").toString();
}

QString HockeyScoreboardViewModel::RightPlayerFouls() const
{
    return ReadBySide(RightPlayer(), "FoulsHome", "FoulsAway").toString();
}

int HockeyScoreboardViewModel::PlayersCount(OpponentSide side) const
{
    // Each row of the side's removal list takes one player off the team size: with a size of 5 and
    // 2 rows, 3 are left. A field that holds no item model takes off none.
    const auto *removed =
        qobject_cast<const QAbstractItemModel *>(ReadBySide(side, "RemovedPlayersHome", "RemovedPlayersAway").value<QObject *>());
    return Read("TeamSize").toInt() - (removed ? removed->rowCount() : 0);
}

int HockeyScoreboardViewModel::LeftPlayersCount() const
{
    return PlayersCount(LeftPlayer());
}

int HockeyScoreboardViewModel::RightPlayersCount() const
{
    return PlayersCount(RightPlayer());
}

QString HockeyScoreboardViewModel::LeftPlayerMinRemovedTime() const
{
    return ReadBySide(LeftPlayer(), "MinRemovedPlayerHome", "MinRemovedPlayerAway").toString();
}

QString HockeyScoreboardViewModel::RightPlayerMinRemovedTime() const
{
    return ReadBySide(RightPlayer(), "MinRemovedPlayerHome", "MinRemovedPlayerAway").toString();
}

bool HockeyScoreboardViewModel::IsVersusAvailable() const
{
    const int teamSize = Read("TeamSize").toInt();
    // One short side is enough: with a team size of 5, 5 against 4 gives true and 5 against 5
    // gives false. Equal but reduced sides, such as 4 against 4, also give true.
    return LeftPlayersCount() < teamSize || RightPlayersCount() < teamSize;
}

QString HockeyScoreboardViewModel::GameStatusText() const
{
    // Completion comes from Status, a separate field from GameStatus. It is tested first, so a
    // finished match does not show a timeout, pause or period still held in the copy.
    if (static_cast<GameStatus>(Read("Status").toInt()) == GameStatus::Complete)
        return Texts::MatchComplete();
    const auto status = static_cast<HockeyGameStatus>(Read("GameStatus").toInt());
    if (status == HockeyGameStatus::Timeout)
        return Texts::Timeout();
    if (status == HockeyGameStatus::Paused || status == HockeyGameStatus::PausedWithoutBlock)
        return Texts::MatchPaused();
    const auto periodType = static_cast<PeriodType>(Read("PeriodType").toInt());
    // The shoot-out is named as the management page names it.
    if (periodType == PeriodType::Penalty)
        return Resources::Games::Hockey::Period_Bullits();
    if (periodType == PeriodType::Overtime)
        return Texts::Overtime();
    // Reached only outside the shoot-out and overtime, so the number is that of an ordinary
    // period: 2 fills the text with 2.
    return Helpers::UI::Format(Texts::Info_HockeyPeriod(), Read("Period").toInt());
}

void HockeyScoreboardViewModel::SwapSides()
{
    if (IsDestroyed())
        return;
    // The swap comes before the notices, because the getters ask for the left and right side again
    // when they are re-read.
    BaseScoreboardViewModel::SwapSides();
    for (const char *name : {"LeftPlayerMinRemovedTime", "RightPlayerMinRemovedTime", "LeftPlayerFouls",
                             "RightPlayerFouls", "LeftPlayersCount", "RightPlayersCount", "IsVersusAvailable"})
        Notify(QLatin1StringView(name));
}

void HockeyScoreboardViewModel::OnModelUpdated(const QString &name)
{
    BaseScoreboardViewModel::OnModelUpdated(name);
    auto raise = [this](std::initializer_list<const char *> names) {
        for (const char *property : names)
            Notify(QLatin1StringView(property));
    };
    if (name == QLatin1String("FoulsHome") || name == QLatin1String("FoulsAway")) {
        // A change on one side announces both, which spares working out where the rotation now
        // puts home and away.
        raise({"LeftPlayerFouls", "RightPlayerFouls"});
    } else if (name == QLatin1String("IsComplete") || name == QLatin1String("IsOvertime")
               || name == QLatin1String("IsTimeout") || name == QLatin1String("IsBullits")
               || name == QLatin1String("IsPaused") || name == QLatin1String("Period")) {
        // The names tested here are mostly flags, while GameStatusText reads Status, GameStatus,
        // PeriodType and Period. A new case in that text needs the name that signals it added
        // here.
        raise({"GameStatusText"});
    } else if (name == QLatin1String("Time")) {
        // The versus flag is also re-read on every clock change, not just when a player count
        // changes.
        raise({"IsVersusAvailable"});
    } else if (name == QLatin1String("MinRemovedPlayerHome") || name == QLatin1String("MinRemovedPlayerAway")) {
        raise({"LeftPlayerMinRemovedTime", "RightPlayerMinRemovedTime"});
    } else if (name == QLatin1String("PlayersCountHome") || name == QLatin1String("PlayersCountAway")) {
        raise({"IsVersusAvailable", "LeftPlayersCount", "RightPlayersCount"});
    }
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
