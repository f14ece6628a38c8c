#pragma once

#include "client/model/BaseDataModel.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <utility>

namespace Kelvane::Client::ViewModels::Games {

// The dialogs, navigation and notices of the application shell that a management view model uses.
// Dialogs are asked one after another by the shell: a question asked while another dialog is open
// waits for its turn and is answered, never dropped.
class IGameManageShell
{
public:
    virtual ~IGameManageShell() = default;

    virtual QCoro::Task<bool> ShowNavigateToGamesListConfirmDialogAsync() = 0;
    virtual QCoro::Task<bool> ShowCompleteConfirmDialogAsync() = 0;
    virtual QCoro::Task<bool> ShowPeriodCompleteConfirmDialog() = 0;
    virtual QCoro::Task<bool> ShowGoalCongfirmDialogAsync() = 0;
    // (confirmed, text)
    virtual QCoro::Task<std::pair<bool, QString>> ShowTickerTextUpdateDialogAsync(QString current) = 0;
    virtual QCoro::Task<std::pair<bool, QString>> ShowTechMessageDialogAsync() = 0;
    // (confirmed, colour text)
    virtual QCoro::Task<std::pair<bool, QString>> ShowColorEditorDialogAsync(QString color, QString title) = 0;
    // (confirmed, seconds); a time above maxSeconds (when 0 or more) is refused in the dialog.
    virtual QCoro::Task<std::pair<bool, int>> ShowTimeEditorDialogAsync(int seconds, int maxSeconds) = 0;
    // Not awaited.
    virtual void ShowErrorDialogAsync(const QString &message) = 0;

    virtual bool GoGamesListPage() = 0;
    virtual void NotifyTechMessageStatus(bool success, const QString &message) = 0;
    // A board window of the given page type with its own copy of the game.
    virtual void ShowScoreboardWindow(const QString &pageType, Model::BaseDataModel *game) = 0;
};

} // namespace Kelvane::Client::ViewModels::Games
