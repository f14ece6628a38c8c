#pragma once

#include "client/converters/games/StateToBoolConverter.h"
#include "client/model/gamestate/CricketRuleSet.h"

namespace Kelvane::Client::Converters::Games {

// Whether a CricketRuleSet is the one set as ValidState.
class CricketRuleSetToBoolConverter : public StateToBoolConverter<Model::GameState::CricketRuleSet>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::GameState::CricketRuleSet ValidState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Model::GameState::CricketRuleSet validState
                   READ ValidStateValue WRITE SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters::Games
