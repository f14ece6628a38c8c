#pragma once

#include <QPointer>
#include <QString>

class QQmlEngine;

namespace Kelvane::Client::ViewModels::Scoreboard {

class IScoreboardSession;
class ScoreboardWindow;

// Opens the board windows that the management pages ask for, by page type.
class ScoreboardWindows
{
public:
    // Makes the management view models' "show scoreboard" open board windows on this engine,
    // following this session.
    static void Install(QQmlEngine *engine, IScoreboardSession *session);
    // A new shown window for a page type with a board; null for any other.
    static ScoreboardWindow *Open(const QString &pageType);

};

} // namespace Kelvane::Client::ViewModels::Scoreboard
