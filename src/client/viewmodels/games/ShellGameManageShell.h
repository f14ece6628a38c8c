/*
 * Declares the shell that management view models reach through the IGameManageShell interface, so
 * they need not name the application's services. One shared instance answers the calls, and the
 * board opener is handed in from outside as a function, which keeps the board windows' classes out
 * of this header.
 */
#pragma once

#include "client/viewmodels/games/IGameManageShell.h"

#include <functional>

namespace Kelvane::Client::ViewModels::Games {

// The management view models' shell seam over the application's dialog, navigation and
// notification services.
class ShellGameManageShell : public IGameManageShell
{
public:
    using ScoreboardOpener = std::function<void(const QString &pageType, Model::BaseDataModel *game)>;

    // The shell stays owned by this class; the pointer is valid until program exit.
    [[nodiscard]] static ShellGameManageShell *Instance();
    // The board windows' opener, installed by the part that builds them.
    static void SetScoreboardOpener(ScoreboardOpener opener);

    QCoro::Task<bool> ShowNavigateToGamesListConfirmDialogAsync() override;
    QCoro::Task<bool> ShowCompleteConfirmDialogAsync() override;
    QCoro::Task<bool> ShowPeriodCompleteConfirmDialog() override;
    QCoro::Task<bool> ShowGoalCongfirmDialogAsync() override;
    QCoro::Task<std::pair<bool, QString>> ShowTickerTextUpdateDialogAsync(QString current) override;
    QCoro::Task<std::pair<bool, QString>> ShowTechMessageDialogAsync() override;
    // Colour comes before title here, and both are QString, so the compiler won't catch swapped
    // arguments.
    QCoro::Task<std::pair<bool, QString>> ShowColorEditorDialogAsync(QString color, QString title) override;
    QCoro::Task<std::pair<bool, int>> ShowTimeEditorDialogAsync(int seconds, int maxSeconds) override;
    void ShowErrorDialogAsync(const QString &message) override;
    bool GoGamesListPage() override;
    void NotifyTechMessageStatus(bool success, const QString &message) override;
    void ShowScoreboardWindow(const QString &pageType, Model::BaseDataModel *game) override;
};

} // namespace Kelvane::Client::ViewModels::Games
