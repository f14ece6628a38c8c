/*
 * Forwards what the management view models ask of the shell to the dialog, navigation and
 * notification services. The object has no state of its own; the one thing kept is the board
 * opener, a single function for the whole process. It has to be installed before the first board
 * is requested, since a request without it is only logged.
 */
#include "client/viewmodels/games/ShellGameManageShell.h"

#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/services/NotificationService.h"

#include <QLoggingCategory>

namespace Kelvane::Client::ViewModels::Games {

namespace {
Q_LOGGING_CATEGORY(lcShell, "kelvane.viewmodels.games")
ShellGameManageShell::ScoreboardOpener opener;
} // namespace

using Helpers::DialogService;

ShellGameManageShell *ShellGameManageShell::Instance()
{
    // Created on the first call and kept until the program exits; callers share it and must not
    // delete it.
    static ShellGameManageShell shell;
    return &shell;
}

void ShellGameManageShell::SetScoreboardOpener(ScoreboardOpener scoreboardOpener)
{
    // Replaces the opener installed before. An empty function takes it out again, and later board
    // requests then end in the warning.
    opener = std::move(scoreboardOpener);
}

QCoro::Task<bool> ShellGameManageShell::ShowNavigateToGamesListConfirmDialogAsync()
{
    return DialogService::ShowNavigateToGamesListConfirmDialogAsync();
}

QCoro::Task<bool> ShellGameManageShell::ShowCompleteConfirmDialogAsync()
{
    return DialogService::ShowCompleteConfirmDialogAsync();
}

QCoro::Task<bool> ShellGameManageShell::ShowPeriodCompleteConfirmDialog()
{
    return DialogService::ShowPeriodCompleteConfirmDialog();
}

QCoro::Task<bool> ShellGameManageShell::ShowGoalCongfirmDialogAsync()
{
    return DialogService::ShowGoalCongfirmDialogAsync();
}

QCoro::Task<std::pair<bool, QString>> ShellGameManageShell::ShowTickerTextUpdateDialogAsync(QString current)
{
    return DialogService::ShowTickerTextUpdateDialogAsync(std::move(current));
}

QCoro::Task<std::pair<bool, QString>> ShellGameManageShell::ShowTechMessageDialogAsync()
{
    return DialogService::ShowTechMessageDialogAsync();
}

QCoro::Task<std::pair<bool, QString>> ShellGameManageShell::ShowColorEditorDialogAsync(QString color, QString title)
{
    // The service takes the title first and the colour second, the reverse of this method. Both
    // are QString, so a mix-up would compile and show each in the other's place.
    return DialogService::ShowColorEditorDialogAsync(std::move(title), std::move(color));
}

QCoro::Task<std::pair<bool, int>> ShellGameManageShell::ShowTimeEditorDialogAsync(int seconds, int maxSeconds)
{
    return DialogService::ShowTimeEditorDialogAsync(seconds, maxSeconds);
}

void ShellGameManageShell::ShowErrorDialogAsync(const QString &message)
{
    DialogService::ShowErrorDialogAsync(message);
}

bool ShellGameManageShell::GoGamesListPage()
{
    return Helpers::NavigationService::GoGamesListPage();
}

void ShellGameManageShell::NotifyTechMessageStatus(bool success, const QString &message)
{
    Helpers::NotificationService::NotifyTechMessageStatus(success, message);
}

void ShellGameManageShell::ShowScoreboardWindow(const QString &pageType, Model::BaseDataModel *game)
{
    // Calling an empty std::function throws std::bad_function_call, so a missing opener is logged
    // and the request dropped.
    if (!opener) {
        qCWarning(lcShell).noquote() << "No board window can be opened for" << pageType;
        return;
    }
    opener(pageType, game);
}

} // namespace Kelvane::Client::ViewModels::Games
