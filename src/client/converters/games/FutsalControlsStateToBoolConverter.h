#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/FutsalGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a FutsalGameControlsState is the one set as ValidState.
class FutsalControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::FutsalGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::FutsalGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::FutsalGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
