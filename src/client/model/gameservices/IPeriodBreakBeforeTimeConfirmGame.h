#pragma once

namespace Kelvane::Client::Model::GameServices {

// Games whose service asks before a period is ended while its time has not run out: it raises its
// PeriodBreakBeforeTimeEnds signal and sends nothing until the end is asked for again as confirmed.
// Qt signals cannot be declared on a plain interface, so this one only marks the service.
class IPeriodBreakBeforeTimeConfirmGame
{
public:
    virtual ~IPeriodBreakBeforeTimeConfirmGame() = default;
};

} // namespace Kelvane::Client::Model::GameServices
