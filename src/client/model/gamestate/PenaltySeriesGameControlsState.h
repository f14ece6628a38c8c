#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a side's panel of a penalty series offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace PenaltySeriesGameControlsStateNs {
Q_NAMESPACE

enum class PenaltySeriesGameControlsState : qint32 {
    None = 0,
    WaitingFirstTry = 1,
    WaitingResult = 2,
};
Q_ENUM_NS(PenaltySeriesGameControlsState)

} // namespace PenaltySeriesGameControlsStateNs

using PenaltySeriesGameControlsState = PenaltySeriesGameControlsStateNs::PenaltySeriesGameControlsState;

} // namespace Kelvane::Client::Model::GameState
