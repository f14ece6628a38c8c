/*
 * Sets the game clock by hand and asks before an early period break or a goal after time is sent.
 * The command starts ShowTimeEditor, which waits for the dialog, turns the entry into elapsed
 * seconds with ElapsedSecondsFor and hands them to the sport's SendGameTime. The period's length
 * both limits the dialog and is the base of that conversion. The two confirmations lead to the
 * sport's SendConfirmedBreak and SendConfirmedGoal.
 */
#include "client/viewmodels/games/ClockGameManageViewModel.h"

#include "api/enums/PeriodType.h"
#include "api/enums/TimeDirection.h"
#include "client/commands/RelayCommand.h"
#include "client/model/data/Game.h"
#include "client/viewmodels/games/ActionLog.h"
#include "client/viewmodels/games/IGameManageShell.h"

#include <algorithm>
#include <limits>

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Api::Enums::PeriodType;
using Api::Enums::TimeDirection;
using Utils::Logging::Model::ActionType;

ClockGameManageViewModel::ClockGameManageViewModel(Model::GameServices::GameService *service, QString viewName,
                                                   GameManageContext context, QObject *parent)
    : BaseGameManageViewModel(service, std::move(viewName), context, parent)
{
    m_showTimeEditorCommand =
        new Commands::RelayCommand<>([this] { FireAndForget(ShowTimeEditor()); }, {}, this);
    // CanEditTime depends on edit mode, so a change of IsEditMode is passed on as a change of
    // CanEditTime too.
    m_subscriptions << connect(this, &BaseDataModel::PropertyChanged, this, [this](const QString &name) {
        if (name == QLatin1String("IsEditMode"))
            Notify("CanEditTime");
    });
    // IsTimeChanging is computed from the service's sending state, so its signal has to trigger
    // the notice; without a service there is no sender to connect.
    if (service)
        m_subscriptions << connect(service, &Model::GameServices::GameService::SendingChanged, this,
                                   [this] { Notify("IsTimeChanging"); });
}

bool ClockGameManageViewModel::CanEditTime() const
{
    // The cast gives null for no game and for a record that is not a Game; both mean no editing.
    const auto *game = qobject_cast<const Model::Data::Game *>(Game());
    return game && !game->IsComplete() && IsEditMode() && IsTimeEditable();
}

bool ClockGameManageViewModel::IsTimeChanging() const
{
    return Model() && Model()->IsSending(Model::GameServices::GameService::OnceCommand::TimeChange);
}

int ClockGameManageViewModel::PeriodLengthSeconds() const
{
    // Any period type but Overtime takes the regular PeriodDuration.
    const bool overtime = static_cast<PeriodType>(Read("PeriodType").toInt()) == PeriodType::Overtime;
    // In 64 bits: a length in minutes from the service may be any integer.
    const qint64 seconds = qint64(ReadConfig(overtime ? "OvertimeDuration" : "PeriodDuration").toInt()) * 60;
    // 40,000,000 minutes are 2,400,000,000 seconds and are held to 2,147,483,647; a negative
    // length becomes 0, which keeps the bounds of the clamp in ElapsedSecondsFor in order.
    return static_cast<int>(std::clamp<qint64>(seconds, 0, std::numeric_limits<int>::max()));
}

int ClockGameManageViewModel::ElapsedSecondsFor(int entered) const
{
    if (static_cast<TimeDirection>(ReadConfig("TimeDirection").toInt()) != TimeDirection::Reverse)
        return entered;
    // In a period of 1200 seconds an entry of 300 left gives 900 elapsed; an entry of 1500 is held
    // to 1200 and gives 0.
    const int length = PeriodLengthSeconds();
    return length - std::clamp(entered, 0, length);
}

QCoro::Task<> ClockGameManageViewModel::ShowTimeEditor()
{
    // While a change is on its way the editor would offer the time before it.
    if (IsTimeChanging())
        co_return;
    const QString id = GameIdText();
    KELVANE_LOG_ACTION(ViewName(), Click, QStringLiteral("ShowTimeEditor"), id);
    if (IsDestroyed())
        co_return;
    // This object may be deleted while the dialog is open, so the guarded pointer is tested before
    // any member is touched again.
    QPointer<ClockGameManageViewModel> self(this);
    // The editor takes no time outside the period: 25:09 of a 20-minute period is refused there.
    const int length = PeriodLengthSeconds();
    const auto [confirmed, seconds] = co_await Shell()->ShowTimeEditorDialogAsync(Read("GameTime").toInt(), length > 0 ? length : -1);
    if (!self || self->IsDestroyed())
        co_return;
    if (!confirmed) {
        KELVANE_LOG_ACTION(ViewName(), TimeEditCancelled, QString(), id);
        co_return;
    }
    KELVANE_LOG_ACTION(ViewName(), TimeEditConfirmed, QString(), QString::number(seconds));
    SendGameTime(ElapsedSecondsFor(seconds));
}

void ClockGameManageViewModel::OnPeriodBreakBeforeTimeEnds()
{
    FireAndForget(ConfirmThen(Shell()->ShowPeriodCompleteConfirmDialog(), ActionType::PeriodBreakBeforeTime,
                              ActionType::PeriodBreakCancelled, ActionType::PeriodBreakConfirmed,
                              [this] { SendConfirmedBreak(); }));
}

void ClockGameManageViewModel::OnGoalAfterTime(OpponentSide side)
{
    FireAndForget(ConfirmThen(Shell()->ShowGoalCongfirmDialogAsync(), ActionType::GoalAfterTime,
                              ActionType::GoalAfterTimeCancelled, ActionType::GoalAfterTimeConfirmed,
                              [this, side] {
                                  // Even a confirmed goal goes out only for Home or Away; for
                                  // another side nothing is sent.
                                  if (side == OpponentSide::Home || side == OpponentSide::Away)
                                      SendConfirmedGoal(side);
                              }));
}

} // namespace Kelvane::Client::ViewModels::Games
