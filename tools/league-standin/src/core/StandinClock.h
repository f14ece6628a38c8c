#pragma once

#include <QtGlobal>

#include <functional>

namespace Standin {

// The stand-in's clock: a base time source plus an offset that tests move forward instead of waiting.
class StandinClock
{
public:
    using Source = std::function<qint64()>;

    StandinClock();
    explicit StandinClock(Source source);

    [[nodiscard]] qint64 nowMs() const;
    [[nodiscard]] qint64 offsetMs() const { return m_offsetMs; }
    void setOffsetMs(qint64 offset) { m_offsetMs = offset; }
    void advanceMs(qint64 delta) { m_offsetMs += delta; }

private:
    Source m_source;
    qint64 m_offsetMs = 0;
};

} // namespace Standin
