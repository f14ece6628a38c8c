#pragma once

#include <QCoro/QCoroTask>

namespace Kelvane::Client::Model::GameServices {

// Games with a video review; the caller may wait for the answer (it locks its buttons meanwhile).
class IVarGame
{
public:
    virtual ~IVarGame() = default;

    virtual QCoro::Task<> StartVAR() = 0;
    virtual QCoro::Task<> StopVAR() = 0;
};

} // namespace Kelvane::Client::Model::GameServices
