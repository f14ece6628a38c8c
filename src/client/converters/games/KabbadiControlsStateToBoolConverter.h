#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/KabaddiGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a KabaddiGameControlsState is the one set as ValidState.
class KabbadiControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::KabaddiGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::KabaddiGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::KabaddiGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
