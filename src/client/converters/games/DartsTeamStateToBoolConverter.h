#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/DartsTeamControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a DartsTeamControlsState is the one set as ValidState.
class DartsTeamStateToBoolConverter : public StateToBoolConverter<Model::GameState::DartsTeamControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::DartsTeamControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::DartsTeamControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
