#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/BasketballGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a BasketballGameControlsState is the one set as ValidState. Gives a flag, like the others, despite its name.
class BasketballControlsStateToVisibilityConverter : public StateToBoolConverter<Model::GameState::BasketballGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::BasketballGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::BasketballGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
