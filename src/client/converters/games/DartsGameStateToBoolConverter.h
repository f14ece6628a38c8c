#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/DartsGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a DartsGameControlsState is the one set as ValidState.
class DartsGameStateToBoolConverter : public StateToBoolConverter<Model::GameState::DartsGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::DartsGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::DartsGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
