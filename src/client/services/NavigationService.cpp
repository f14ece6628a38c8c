#include "client/services/NavigationService.h"

#include "client/model/AppModel.h"
#include "client/model/data/HockeyGame.h"
#include "client/composition/App.h"
#include "client/viewmodels/games/GameManagePageFrame.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "client/viewmodels/games/HockeyServiceAdapter.h"

#include <QHash>
#include <QQmlEngine>

namespace Kelvane::Client::Helpers {

namespace {

const QHash<int, QString> &SportPages()
{
    static const QHash<int, QString> pages = [] {
        QHash<int, QString> table;
        const auto add = [&table](std::initializer_list<int> sports, const char *page) {
            for (int sport : sports)
                table.insert(sport, QStringLiteral("Games.") + QLatin1String(page));
        };
        add({1}, "SoccerGameManageView");
        add({2}, "HockeyGameManageView");
        add({3}, "BasketballGameManageView");
        add({4, 4001, 4002}, "TennisGameManageView");
        add({6, 29, 601}, "VolleyballGameManageView");
        add({8, 14}, "FutsalGameManageView");
        add({9}, "BoxingGameManageView");
        add({10, 1027}, "TableTennisGameManageView");
        add({12}, "BilliardGameManageView");
        add({16}, "BadmintonGameManageView");
        add({21}, "DartsGameManageView");
        add({66, 661}, "CricketGameManageView");
        add({201, 301, 1401}, "PenaltySeriesGameManageView");
        add({609}, "RoundsGameManageView");
        add({3001}, "IceBasketballGameManageView");
        add({6601}, "KabaddiGameManageView");
        return table;
    }();
    return pages;
}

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
    QQmlEngine::setObjectOwnership(Instance(), QQmlEngine::CppOwnership);
    return Instance();
}

NavigationFrame *NavigationService::RootFrame()
{
    return Instance()->m_frame.data();
}

void NavigationService::SetRootFrame(NavigationFrame *frame)
{
    if (Instance()->m_frame == frame)
        return;
    Instance()->m_frame = frame;
    Q_EMIT Instance()->RootFrameChanged();
}

QString NavigationService::PageForSport(int sport)
{
    return SportPages().value(sport);
}

QStringList NavigationService::AvailablePages()
{
    return {AuthView, AppSettingsView, AvailableGamesView, HockeyGameManageView};
}

QObject *NavigationService::CreatePageFrame(const QString &pageType, QObject *parent)
{
    using ViewModels::Games::GameManagePageFrame;
    if (pageType == HockeyGameManageView) {
        return new GameManagePageFrame(
            QStringLiteral("Kelvane::Client::Model::Data::HockeyGame"),
            [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
                return ViewModels::Games::HockeyServiceAdapter::CreateViewModel(
                    qobject_cast<Model::Data::HockeyGame *>(record), App::Model()->Chat(), owner);
            },
            parent);
    }
    return nullptr;
}

void NavigationService::ReleasePageFrame(QObject *frame)
{
    if (auto *pageFrame = qobject_cast<ViewModels::Games::GameManagePageFrame *>(frame)) {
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
    const QString page = PageForSport(sport);
    if (!IsPageAvailable(page))
        return false;
    return Navigate(page, game, true);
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
    return frame && frame->GoBack();
}

} // namespace Kelvane::Client::Helpers
