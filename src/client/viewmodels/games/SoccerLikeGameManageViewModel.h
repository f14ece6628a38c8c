#pragma once

#include "client/viewmodels/games/SportGameManageViewModel.h"

#include <QLocale>

// The side counters and lists that soccer, futsal and handball pages share, read from the record's
// home and away properties. Counters stay the service's text.
#define KELVANE_SOCCER_LIKE_SIDES()                                                                \
    KELVANE_SIDE_PROPERTY(QString, PlayerFouls, FoulsHome, FoulsAway)                             \
    KELVANE_SIDE_PROPERTY(QString, PlayerYellowCards, YellowCardsHome, YellowCardsAway)           \
    KELVANE_SIDE_PROPERTY(QString, PlayerRedCards, RedCardsHome, RedCardsAway)                    \
    KELVANE_SIDE_PROPERTY(QString, PlayerShots, ShotsHome, ShotsAway)                             \
    KELVANE_SIDE_PROPERTY(QString, PlayerShotsOnTarget, ShotsOnTargetHome, ShotsOnTargetAway)     \
    KELVANE_SIDE_PROPERTY(QString, PlayerCornerKicks, CornerKicksHome, CornerKicksAway)           \
    KELVANE_SIDE_PROPERTY(QString, PlayerOuts, OutHome, OutAway)                                  \
    KELVANE_SIDE_PROPERTY(QObject *, PlayerBullits, BullitsHome, BullitsAway)                     \
    KELVANE_SIDE_PROPERTY(QObject *, PlayerPenalties, PenaltyHome, PenaltyAway)                   \
    KELVANE_SIDE_PROPERTY(QObject *, PlayerRemovedPlayers, RemovedPlayersHome, RemovedPlayersAway) \
    KELVANE_SIDE_POSSESSION()

// The buttons that the soccer and futsal pages share; each sport fills them under its own log names.
#define KELVANE_SOCCER_LIKE_COMMANDS()                                                             \
    KELVANE_COMMAND(StartGameCommand)                                                              \
    KELVANE_COMMAND(PauseCommand)                                                                  \
    KELVANE_COMMAND(ResumeGameCommand)                                                             \
    KELVANE_COMMAND(StartPeriodCommand)                                                            \
    KELVANE_COMMAND(CompletePeriodCommand)                                                         \
    KELVANE_COMMAND(GoalCommand)                                                                   \
    KELVANE_COMMAND(PenaltyCommand)                                                                \
    KELVANE_COMMAND(ToggleVARCommand)                                                              \
    KELVANE_COMMAND(FoulCommand)                                                                   \
    KELVANE_COMMAND(RedCardCommand)                                                                \
    KELVANE_COMMAND(YellowCardCommand)                                                             \
    KELVANE_COMMAND(CornerKickCommand)                                                             \
    KELVANE_COMMAND(PossessionCommand)                                                             \
    KELVANE_COMMAND(ShotCommand)                                                                   \
    KELVANE_COMMAND(ShotOnTargetCommand)                                                           \
    KELVANE_COMMAND(OutCommand)                                                                    \
    KELVANE_COMMAND(StartBullitsCommand)                                                           \
    KELVANE_COMMAND(StartOvertimeCommand)                                                          \
    KELVANE_COMMAND(GoalBullitCommand)                                                             \
    KELVANE_COMMAND(MissBullitCommand)

// What the soccer and futsal pages read: the sides' states (from the sport's StateFor), counters
// and lists, the status line and the period label; the sport defines the readers.
#define KELVANE_SOCCER_LIKE_PAGE(ControlsStateType)                                                \
    KELVANE_SIDE_STATES(ControlsStateType)                                                         \
    KELVANE_SOCCER_LIKE_SIDES()                                                                    \
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)                                             \
    KELVANE_READONLY_PROPERTY(QString, PeriodName)                                                 \
public:                                                                                            \
    [[nodiscard]] ControlsStateType StateFor(Api::Enums::OpponentSide side) const;                 \
    [[nodiscard]] QString GameStatusText() const;                                                  \
    [[nodiscard]] QString PeriodName() const;                                                      \
                                                                                                   \
protected:                                                                                         \
    [[nodiscard]] const NotificationTable &Notifications() const override;                         \
    [[nodiscard]] bool IsTimeEditable() const override;                                            \
                                                                                                   \
private:

namespace Kelvane::Client::ViewModels::Games::SoccerLike {

// The record changes that the soccer-like pages raise alike; a sport adds its own rows.
[[nodiscard]] BaseGameManageViewModel::NotificationTable Notifications();

// The status line is shown in capitals.
[[nodiscard]] QString Upper(const QString &text);

} // namespace Kelvane::Client::ViewModels::Games::SoccerLike
