#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/SoccerGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a SoccerGameControlsState is the one set as ValidState.
class SoccerControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::SoccerGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::SoccerGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::SoccerGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
