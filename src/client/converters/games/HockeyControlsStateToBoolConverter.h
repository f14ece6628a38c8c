#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/HockeyGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a HockeyGameControlsState is the one set as ValidState.
class HockeyControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::HockeyGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::HockeyGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::HockeyGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
