/*
 * Opens board windows when the management pages ask for one. Install stores the engine and session
 * and registers Open as the opener; Open looks the page type up in the registry, builds a view
 * model for the session, then places and shows the window. Install has to run first, since Open
 * returns null without both pointers.
 */
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"

#include "client/viewmodels/games/ShellGameManageShell.h"
#include "client/composition/SportRegistry.h"
#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "platform/window/ApplicationView.h"
#include "platform/window/WindowPlacement.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>

namespace Kelvane::Client::ViewModels::Scoreboard {

namespace {
Q_LOGGING_CATEGORY(lcBoards, "kelvane.viewmodels.scoreboard")
QPointer<QQmlEngine> boardEngine;
QPointer<IScoreboardSession> boardSession;
} // namespace

void ScoreboardWindows::Install(QQmlEngine *engine, IScoreboardSession *session)
{
    boardEngine = engine;
    boardSession = session;
    Games::ShellGameManageShell::SetScoreboardOpener(
        [](const QString &pageType, Model::BaseDataModel *) { Open(pageType); });
}

ScoreboardWindow *ScoreboardWindows::Open(const QString &pageType)
{
    // Both are QPointers, so this also catches an engine or session destroyed after Install.
    if (!boardEngine || !boardSession) {
        qCWarning(lcBoards) << "Board windows are not installed";
        return nullptr;
    }
    ScoreboardWindow *window = nullptr;
    // Sport rows are tried first; a look is searched for only when no row matches the page type.
    if (const Composition::SportRow *row = Composition::SportRegistry::ForBoard(pageType))
        window = new ScoreboardWindow(boardEngine, row->BoardQml, row->CreateBoard(boardSession));
    else if (const Composition::BoardLook *look = Composition::SportRegistry::ForBoardLook(pageType))
        window = new ScoreboardWindow(boardEngine, look->Qml, look->Create(boardSession));
    if (window) {
        // The boards already open: a new one opens beside their places, not on top of one.
        QList<QRect> taken;
        // Qt lists the new window here too, although it is not shown yet. Hidden boards reserve no
        // place.
        for (QWindow *open : QGuiApplication::topLevelWindows()) {
            if (open != window && open->isVisible() && qobject_cast<ScoreboardWindow *>(open))
                taken.append(open->geometry());
        }
        // Placed before show, so the window does not appear elsewhere first and then jump.
        Platform::Window::WindowPlacement::PlaceSecondary(
            window, Platform::Window::ApplicationView::GetForCurrentView()->AttachedWindow(), taken);
        window->show();
        return window;
    }
    qCWarning(lcBoards).noquote() << "No board for" << pageType;
    return nullptr;
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
