#pragma once

#include <QByteArray>
#include <QDateTime>

#include <functional>

namespace Kelvane::Utils::Logging::Targets {

// An event on its way to the search server: its time (for a dated index name), its rendered line and
// its own document id, which every post of it carries, so that the server stores a repeat only once.
struct BufferedLogEvent
{
    QDateTime Time;
    QByteArray Line;
    QByteArray Id;
};

// An event with the callback that reports its outcome (true: sent).
struct AsyncLogEvent
{
    BufferedLogEvent Event;
    std::function<void(bool sent)> Done;
};

} // namespace Kelvane::Utils::Logging::Targets
