#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/PenaltySeriesGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a PenaltySeriesGameControlsState is the one set as ValidState.
class PenaltySeriesControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::PenaltySeriesGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::PenaltySeriesGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::PenaltySeriesGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
