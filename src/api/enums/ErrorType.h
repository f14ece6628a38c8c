#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Error code of the response envelope ("CodeError"). Codes the service adds later travel as plain numbers.
enum class ErrorType : qint32 {
    Unknown = 0,
    Any = 1,
    OperatorNotCreated = 2,
    NoActionInOperator = 3,
    ErrorInAction = 4,
    DifferentOperator = 5,
    GameComplete = 6,
    UserNotFound = 7,
    CreateGameError = 9,
    GameNotFound = 10,
    GameNotManaged = 11,
    HallNotFound = 31,
    GoalAfterTime = 101,
};

} // namespace Kelvane::Api::Enums
