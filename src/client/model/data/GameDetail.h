#pragma once

// Small helpers shared by the game records' implementations: reading the contracts' nullable
// members whatever their holder, and the in-place map merge of the score histories.

#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Kelvane::Client::Model::Data::GameDetail {

// The present value of a contract member, or null when the answer did not carry it.
template <class T> const T *Present(const std::optional<T> &value) { return value ? &*value : nullptr; }
template <class T> const T *Present(const std::shared_ptr<T> &value) { return value.get(); }
template <class T> const T *Present(const T *value) { return value; }

using ScoreMap = QMap<int, int>;

// Any int -> int map of a contract as the records' sorted map.
template <class Map> ScoreMap ToScoreMap(const Map &source)
{
    ScoreMap result;
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        if constexpr (requires { it.key(); })
            result.insert(static_cast<int>(it.key()), static_cast<int>(it.value()));
        else
            result.insert(static_cast<int>(it->first), static_cast<int>(it->second));
    }
    return result;
}

// A contract's nullable map as the records' map; nullopt when the answer did not carry it.
template <class Holder> std::optional<ScoreMap> OptionalScoreMap(const Holder &source)
{
    const auto *map = Present(source);
    if (!map)
        return std::nullopt;
    return ToScoreMap(*map);
}

// Keys missing from the source are removed, every other key is written: the target object stays.
inline void MergeScoreMap(ScoreMap &target, const ScoreMap &source)
{
    for (auto it = target.begin(); it != target.end();) {
        if (!source.contains(it.key()))
            it = target.erase(it);
        else
            ++it;
    }
    for (auto it = source.cbegin(); it != source.cend(); ++it)
        target.insert(it.key(), it.value());
}

inline std::chrono::seconds Minutes(int minutes) { return std::chrono::minutes(minutes); }

// The service's integers can be anything a 32-bit field holds: arithmetic on them runs in 64 bits
// and is brought back into the field's range here.
inline int Saturated(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// One second on; a clock at the top of its range stays there.
inline int NextSecond(int seconds)
{
    return seconds == std::numeric_limits<int>::max() ? seconds : seconds + 1;
}

// One second off; a counter at the bottom of its range stays there.
inline int PreviousSecond(int seconds)
{
    return seconds == std::numeric_limits<int>::min() ? seconds : seconds - 1;
}

// Total minutes and seconds, "mm:ss", two digits at least each: a clock past the hour reads 62:05,
// never 02:05 or 1:02:05. The sign is not shown.
inline QString MinutesSeconds(qint64 seconds)
{
    const qint64 magnitude = seconds < 0 ? -seconds : seconds;
    const qint64 minutes = magnitude / 60;
    const qint64 rest = magnitude % 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

// A contract list that may be held plainly (always present) or nullably.
template <class T> const QList<T> *PresentList(const QList<T> &list) { return &list; }
template <class T> const std::vector<T> *PresentList(const std::vector<T> &list) { return &list; }
template <class L> const L *PresentList(const std::optional<L> &list) { return list ? &*list : nullptr; }
template <class L> const L *PresentList(const std::shared_ptr<L> &list) { return list.get(); }

// Whole seconds of a span, whatever unit it is held in.
template <class Rep, class Period> qint64 WholeSeconds(std::chrono::duration<Rep, Period> span)
{
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}
inline qint64 WholeSeconds(qint64 seconds) { return seconds; }

} // namespace Kelvane::Client::Model::Data::GameDetail
