#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/RoundsGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a RoundsGameControlsState is the one set as ValidState.
class RoundsControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::RoundsGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::RoundsGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::RoundsGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
