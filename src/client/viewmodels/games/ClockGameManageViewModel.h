#pragma once

#include "client/viewmodels/games/BaseGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The layer of the sports that run a game clock: the time editor (edit mode, the sport's own
// condition), the clock value sent for an entry, and the confirmations of an early period break
// and of a goal after time.
class ClockGameManageViewModel : public BaseGameManageViewModel
{
    Q_OBJECT

    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ShowTimeEditorCommand READ ShowTimeEditorCommand CONSTANT)
    KELVANE_READONLY_PROPERTY(bool, CanEditTime)
    // A change of the clock is on its way: the editor is not opened meanwhile, since it would show
    // the time before the change.
    KELVANE_READONLY_PROPERTY(bool, IsTimeChanging)

public:
    [[nodiscard]] Commands::ICommand *ShowTimeEditorCommand() const { return m_showTimeEditorCommand; }
    // In edit mode, while the sport lets the clock be set.
    // A complete game's clock is not changed: the league refuses it.
    [[nodiscard]] bool CanEditTime() const;
    [[nodiscard]] bool IsTimeChanging() const;

    // The elapsed seconds the clock is set to for an entry of the time editor. A count-down clock
    // shows the time left: the entry is held to 0 .. the period's length, so that the clock is
    // never set before the period's start or past its end.
    [[nodiscard]] int ElapsedSecondsFor(int entered) const;

protected:
    ClockGameManageViewModel(Model::GameServices::GameService *service, QString viewName, GameManageContext context,
                             QObject *parent);

    // The sport's condition for setting the clock (edit mode aside).
    [[nodiscard]] virtual bool IsTimeEditable() const = 0;
    // The running period's length in seconds, from the configuration.
    [[nodiscard]] virtual int PeriodLengthSeconds() const;

    virtual void SendGameTime(int elapsedSeconds) = 0;
    virtual void SendConfirmedBreak() = 0;
    virtual void SendConfirmedGoal(Api::Enums::OpponentSide side) = 0;

    void OnPeriodBreakBeforeTimeEnds();
    void OnGoalAfterTime(Api::Enums::OpponentSide side);

private:
    QCoro::Task<> ShowTimeEditor();

    Commands::ICommand *m_showTimeEditorCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Games
