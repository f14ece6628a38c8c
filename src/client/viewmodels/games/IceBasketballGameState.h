#pragma once

#include <QObject>

namespace Kelvane::Client::ViewModels::Games {

// Where an ice basketball game stands, as the page's flow buttons follow it: a break before the
// last regular period is MainPeriodFinished, a break after it AllMainPeriodsFinished.
// In a namespace of its own, so that QML names the values after the enum.
namespace IceBasketballGameStateNs {
Q_NAMESPACE

enum class IceBasketballGameState : qint32 {
    WaitingForStart = 0,
    Playing = 1,
    Paused = 2,
    PossibleFoul = 3,
    FreeThrow = 4,
    WaitForThrowIn = 5,
    Timeout = 6,
    MainPeriodFinished = 7,
    AllMainPeriodsFinished = 8,
    Overtime = 9,
    OvertimeFinished = 10,
    Complete = 11,
};
Q_ENUM_NS(IceBasketballGameState)

} // namespace IceBasketballGameStateNs

using IceBasketballGameState = IceBasketballGameStateNs::IceBasketballGameState;

} // namespace Kelvane::Client::ViewModels::Games
