#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/IceBasketballGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a IceBasketballGameControlsState is the one set as ValidState. Gives a flag, like the others, despite its name.
class IceBasketballControlsStateToVisibilityConverter : public StateToBoolConverter<Model::GameState::IceBasketballGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::IceBasketballGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::IceBasketballGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
