#pragma once

#include <QObject>

namespace Kelvane::Client::ViewModels::Games {

// The process-wide session parts a management view model follows: the side rotation of the
// management pages and of the boards, and the managed game's chat.
class IGameManageSession : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void RaiseRotateGame() = 0;
    virtual void RaiseRotateScoreboard() = 0;
    // Whether the boards show the sides swapped now.
    [[nodiscard]] virtual bool IsScoreboardRotated() const { return false; }
    [[nodiscard]] virtual int UnreadMessagesCount() const = 0;
    // An active chat id other than 0 with at least one message.
    [[nodiscard]] virtual bool HasActiveChat() const = 0;

Q_SIGNALS:
    void RotateGame();
    void RotateScoreboard();
    void ChatUpdated();
};

} // namespace Kelvane::Client::ViewModels::Games
