#include "client/viewmodels/schedule/ScheduleRecordCopies.h"

#include <QQmlEngine>

namespace Kelvane::Client::ViewModels::Schedule {

void KeepOwnership(QObject *record)
{
    QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
}

Model::Data::ScheduleGame *CopyOf(const Model::Data::ScheduleGame *game)
{
    auto *copy = new Model::Data::ScheduleGame();
    KeepOwnership(copy);
    if (!game)
        return copy;
    const auto contract = game->ToContract();
    copy->Update(&contract);
    // The contract's start is the record's local one, which Update would take as the service's
    // universal time: the copy keeps the record's own instant.
    copy->setStartAt(game->StartAt());
    copy->OpponentHome()->Update(game->OpponentHome());
    copy->OpponentAway()->Update(game->OpponentAway());
    return copy;
}

} // namespace Kelvane::Client::ViewModels::Schedule
