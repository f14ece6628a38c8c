#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/BoxingGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a BoxingGameControlsState is the one set as ValidState.
class BoxingControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::BoxingGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::BoxingGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::BoxingGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
