#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/CricketTeamControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a CricketTeamControlsState is the one set as ValidState.
class CricketTeamStateToBoolConverter : public StateToBoolConverter<Model::GameState::CricketTeamControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::CricketTeamControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::CricketTeamControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
