#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/BadmintonGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a BadmintonGameControlsState is the one set as ValidState.
class BadmintonGameStateToBoolConverter : public StateToBoolConverter<Model::GameState::BadmintonGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::BadmintonGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::BadmintonGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
