#pragma once

#include "client/model/BaseDataModel.h"

#include <QObject>

namespace Kelvane::Client::ViewModels::Scoreboard {

// What a board follows of the session: the managed game and the board rotation.
class IScoreboardSession : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The managed game of the main window, or null.
    [[nodiscard]] virtual Model::BaseDataModel *ActiveGame() const = 0;
    // Whether the boards show the sides swapped now: a new board starts in that order.
    [[nodiscard]] virtual bool IsScoreboardRotated() const { return false; }

Q_SIGNALS:
    // After every change of the managed game (service answers and clock ticks).
    void ActiveGameUpdated();
    void RotateScoreboard();
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
