#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/TableTennisGameControlsState.h"

namespace Kelvane::Client::Converters::Games {

// Whether a TableTennisGameControlsState is the one set as ValidState.
class TableTennisControlsStateToBoolConverter : public StateToBoolConverter<Model::GameState::TableTennisGameControlsState>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::TableTennisGameControlsState ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::TableTennisGameControlsState validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
