/*
 * Offers static functions over one shared instance that C++ and QML both use. The Go functions end
 * in the root frame's Navigate or GoBack, so SetRootFrame has to come first; a game page is also
 * looked up in SportRegistry and its record checked. The registry's rows decide too which pages
 * get a page frame, and the last answer is remembered as the shown one. Both remembered frames are
 * QPointers, so a frame deleted elsewhere reads as null.
 */
#include "client/services/NavigationService.h"

#include "client/composition/SportRegistry.h"
#include "client/services/GameManagePageFrame.h"

#include <QLoggingCategory>
#include <QQmlEngine>

namespace Kelvane::Client::Helpers {

namespace {
Q_LOGGING_CATEGORY(lcNavigation, "kelvane.navigation")
} // namespace

NavigationService::NavigationService(QObject *parent)
    : QObject(parent)
{
}

NavigationService *NavigationService::Instance()
{
    static NavigationService service;
    return &service;
}

NavigationService *NavigationService::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise take ownership of what a singleton factory returns and delete it,
    // but this object is a function-local static.
    QQmlEngine::setObjectOwnership(Instance(), QQmlEngine::CppOwnership);
    return Instance();
}

NavigationFrame *NavigationService::RootFrame()
{
    return Instance()->m_frame.data();
}

void NavigationService::SetRootFrame(NavigationFrame *frame)
{
    // Setting the same frame again raises no signal, so bindings on RootFrame are not evaluated
    // for nothing.
    if (Instance()->m_frame == frame)
        return;
    Instance()->m_frame = frame;
    Q_EMIT Instance()->RootFrameChanged();
}

QString NavigationService::PageForSport(int sport)
{
    const Composition::SportRow *row = Composition::SportRegistry::ForSport(sport);
    return row ? row->Page : QString();
}

QStringList NavigationService::AvailablePages()
{
    QStringList pages = {AuthView,         AppSettingsView,    AvailableGamesView,      GameCreateView,
                         ScheduleEditorView, ScheduleGameDetailsView, ChampsListView, ChampDetailsView,
                         TeamsListView,    TeamDetailsView};
    // A sport added to the registry becomes available here without a change to the fixed list
    // above.
    for (const Composition::SportRow &row : Composition::SportRegistry::Rows())
        pages.append(row.Page);
    return pages;
}

QObject *NavigationService::CreatePageFrame(const QString &pageType, QObject *parent)
{
    GameManagePageFrame *frame = nullptr;
    // A page without a registry row leaves frame null, and storing that null below also clears the
    // frame of the page before.
    if (const Composition::SportRow *row = Composition::SportRegistry::ForPage(pageType))
        frame = new GameManagePageFrame(row->RecordClass, row->CreateViewModel, parent);
    // The host asks for a frame for every page it shows: the page shown now has this one, or none.
    Instance()->m_shownFrame = frame;
    return frame;
}

GameManagePageFrame *NavigationService::ShownPageFrame()
{
    return qobject_cast<GameManagePageFrame *>(Instance()->m_shownFrame.data());
}

void NavigationService::ReleasePageFrame(QObject *frame)
{
    // The cast gives null for a null pointer or an object of another class, and the call then does
    // nothing.
    if (auto *pageFrame = qobject_cast<GameManagePageFrame *>(frame)) {
        // Called now because deleteLater only acts from the event loop: the view model and the
        // display request end at once, and the destructor later finds m_shown false and does not
        // repeat it. If the next page's frame was created first, m_shownFrame already names that
        // one and is left alone.
        pageFrame->OnNavigatedFrom();
        pageFrame->deleteLater();
    }
}

bool NavigationService::IsPageAvailable(const QString &pageType)
{
    return !pageType.isEmpty() && AvailablePages().contains(pageType);
}

bool NavigationService::Navigate(const QString &pageType, const QVariant &parameter, bool withTransition)
{
    NavigationFrame *frame = RootFrame();
    if (!frame || pageType.isEmpty())
        return false;
    return frame->Navigate(pageType, parameter, withTransition);
}

bool NavigationService::GoGamePage(int sport, const QVariant &game)
{
    const Composition::SportRow *row = Composition::SportRegistry::ForSport(sport);
    if (!row)
        return false;
    // A record the page cannot run would leave an empty page: the caller stays on the list.
    const QObject *record = game.value<QObject *>();
    // A variant without a QObject gives a null record, which the log names "(none)" because it has
    // no meta-object to ask.
    if (!Composition::SportRegistry::Accepts(*row, record)) {
        qCWarning(lcNavigation).noquote() << "The page" << row->Page << "does not run a record of class"
                                          << (record ? record->metaObject()->className() : "(none)");
        return false;
    }
    return Navigate(row->Page, game, true);
}

bool NavigationService::GoAuthPage(bool withTransition)
{
    return Navigate(AuthView, {}, withTransition);
}

bool NavigationService::GoGamesListPage()
{
    return Navigate(AvailableGamesView, {}, true);
}

bool NavigationService::GoGameCreatePage()
{
    return Navigate(GameCreateView, {}, true);
}

bool NavigationService::GoSettingsPage()
{
    return Navigate(AppSettingsView, {}, true);
}

bool NavigationService::GoChampsListPage()
{
    return Navigate(ChampsListView, {}, true);
}

bool NavigationService::GoChampDetailsPage(const QVariant &parameter)
{
    return Navigate(ChampDetailsView, parameter, true);
}

bool NavigationService::GoTeamsListPage()
{
    return Navigate(TeamsListView, {}, true);
}

bool NavigationService::GoTeamDetailsPage(const QVariant &parameter)
{
    return Navigate(TeamDetailsView, parameter, true);
}

bool NavigationService::GoScheduleGamesListPage()
{
    return Navigate(ScheduleEditorView, {}, true);
}

bool NavigationService::GoScheduleGameDetailsPage(const QVariant &parameter)
{
    return Navigate(ScheduleGameDetailsView, parameter, true);
}

bool NavigationService::GoBack()
{
    NavigationFrame *frame = RootFrame();
    // False both without a root frame and when the frame has only its first entry.
    return frame && frame->GoBack();
}

} // namespace Kelvane::Client::Helpers
