#pragma once

#include <QMetaType>
#include <QPointer>

namespace Kelvane::Client::Model::Data {
class ScheduleGame;
}

namespace Kelvane::Client::Entities {

// What the schedule page hands to the scheduled game page: the game to edit (none for a new one)
// and the mode. The details page copies the game at once, so the list's record may go afterwards.
struct ScheduleGameDetailsNavigationInfo
{
    QPointer<Model::Data::ScheduleGame> Game;
    bool IsEdit = false;
    bool IsNew = false;
};

} // namespace Kelvane::Client::Entities

Q_DECLARE_METATYPE(Kelvane::Client::Entities::ScheduleGameDetailsNavigationInfo)
