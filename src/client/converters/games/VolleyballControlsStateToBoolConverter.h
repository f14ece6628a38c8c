#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/VolleyballGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a VolleyballGameControlsState is the one set as ValidState.
class VolleyballControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::VolleyballGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::VolleyballGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::VolleyballGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
