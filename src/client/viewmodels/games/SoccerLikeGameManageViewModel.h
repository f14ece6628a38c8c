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

namespace Kelvane::Client::ViewModels::Games::SoccerLike {

// The record changes that the soccer-like pages raise alike; a sport adds its own rows.
[[nodiscard]] BaseGameManageViewModel::NotificationTable Notifications();

// The status line is shown in capitals.
[[nodiscard]] QString Upper(const QString &text);

} // namespace Kelvane::Client::ViewModels::Games::SoccerLike
