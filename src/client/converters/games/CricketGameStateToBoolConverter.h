#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/CricketGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a CricketGameControlsState is the one set as ValidState.
class CricketGameStateToBoolConverter : public StateToBoolConverter<Model::GameState::CricketGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::CricketGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::CricketGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
