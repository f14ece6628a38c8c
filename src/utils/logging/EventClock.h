#pragma once

#include <QDateTime>

namespace Kelvane::Utils::Logging {

// The local time of an event. The local offset from UTC is looked up at most once a second: the
// C library's local-time conversion checks the zone file on every call, which dominated the cost of
// writing an event.
class EventClock
{
public:
    [[nodiscard]] static QDateTime Now();
};

} // namespace Kelvane::Utils::Logging
