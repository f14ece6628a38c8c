#pragma once

#include <QObject>

// The client's own enumerations, stored in the local settings as their integer values. They share
// one header because a namespace has one meta-object (for the member names the option lists show).
namespace Kelvane::Client::Enums {
Q_NAMESPACE
// Several enumerations share member names (Full): QML names them with their enumeration.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class ScoreboardType { Scaled = 0, FullHD = 1, Colorful = 2, TennisPro = 3 };
Q_ENUM_NS(ScoreboardType)

// There is no member 0: a stored 0 means no choice yet.
enum class TeamNameDisplayMode { Full = 1, Short = 2 };
Q_ENUM_NS(TeamNameDisplayMode)

enum class GameType { Manual = 0, Schedule = 1, Championship = 2 };
Q_ENUM_NS(GameType)

enum class Language { Russian = 0, English = 1 };
Q_ENUM_NS(Language)

// The look of a team row: every detail, the name only, offered for adding, removable.
enum class TeamListItemState { Full = 0, Name = 1, Add = 2, Remove = 3 };
Q_ENUM_NS(TeamListItemState)

// Whether a list lets the operator select a row: none, or one at a time.
enum class ListViewSelectionMode { None = 0, Single = 1 };
Q_ENUM_NS(ListViewSelectionMode)

} // namespace Kelvane::Client::Enums
