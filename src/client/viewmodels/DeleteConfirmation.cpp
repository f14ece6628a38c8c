/*
 * Suspends a coroutine on the confirm dialog, then logs the answer and runs one of two callbacks.
 */
#include "client/viewmodels/DeleteConfirmation.h"

#include "client/services/DialogService.h"
#include "client/viewmodels/games/ActionLog.h"

#include <QPointer>

namespace Kelvane::Client::ViewModels {

QCoro::Task<> AskThenDelete(QObject *owner, QString view, QString member, QString entityType, int id, QString names,
                            std::function<void()> remove, std::function<void()> declined,
                            std::source_location caller)
{
    namespace LogModel = Utils::Logging::Model;
    // The other arguments are held by value in the coroutine across the wait, but the owner is a
    // bare pointer, so its destruction has to be tracked.
    QPointer<QObject> self(owner);
    const QString idText = QString::number(id);
    // Both places are filled in one pass, so a name containing "%1" stays as typed.
    const QString item = QStringLiteral("#%1. %2").arg(idText, names);
    const bool confirmed = co_await Helpers::DialogService::ShowDeleteConfirmDialogAsync(entityType, item);
    if (!self)
        co_return;
    const auto answer = confirmed ? LogModel::ActionType::DeleteConfirmed : LogModel::ActionType::DeleteCancelled;
    WriteActionRecord(view, member, answer, QString(), idText, caller);
    if (confirmed)
        remove();
    else if (declined)
        declined();
}

} // namespace Kelvane::Client::ViewModels
