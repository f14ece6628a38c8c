#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/BilliardGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a BilliardGameControlsState is the one set as ValidState.
class BilliardControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::BilliardGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::BilliardGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::BilliardGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
