#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/TennisGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a TennisGameControlsState is the one set as ValidState.
class TennisControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::TennisGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::TennisGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::TennisGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
