#pragma once

#include "api/enums/OpponentSide.h"

namespace Kelvane::Client::Model::GameServices {

// Games whose service holds a goal refused as scored after time for the operator's confirmation.
// The service raises its GoalAfterTime(side) signal instead of Error; ConfirmGoal sends the goal
// again as confirmed.
class IGoalAfterTimeConfirmGame
{
public:
    virtual ~IGoalAfterTimeConfirmGame() = default;

    virtual void ConfirmGoal(Api::Enums::OpponentSide side) = 0;
};

} // namespace Kelvane::Client::Model::GameServices
