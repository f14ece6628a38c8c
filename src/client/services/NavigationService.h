#pragma once

#include "client/services/NavigationFrame.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>


class QJSEngine;
class QQmlEngine;

namespace Kelvane::Client::Helpers {

class GameManagePageFrame;

// Every change of the main window's page goes through here, over the one root frame. Without a
// root frame every function does nothing and gives false.
class NavigationService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Helpers::NavigationFrame *RootFrame READ RootFrame NOTIFY RootFrameChanged)

public:
    static inline const QString AuthView = QStringLiteral("AuthView");
    static inline const QString AppSettingsView = QStringLiteral("AppSettingsView");
    static inline const QString AvailableGamesView = QStringLiteral("Live.AvailableGamesView");
    static inline const QString GameCreateView = QStringLiteral("Live.GameCreateView");
    static inline const QString ChampsListView = QStringLiteral("Champs.ChampsListView");
    static inline const QString ChampDetailsView = QStringLiteral("Champs.ChampDetailsView");
    static inline const QString TeamsListView = QStringLiteral("Teams.TeamsListView");
    static inline const QString TeamDetailsView = QStringLiteral("Teams.TeamDetailsView");
    static inline const QString ScheduleEditorView = QStringLiteral("Schedule.ScheduleEditorView");
    static inline const QString ScheduleGameDetailsView = QStringLiteral("Schedule.ScheduleGameDetailsView");

    [[nodiscard]] static NavigationService *Instance();
    static NavigationService *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] static NavigationFrame *RootFrame();
    static void SetRootFrame(NavigationFrame *frame);

    // The management page of a sport id ("Games.HockeyGameManageView"); empty for a sport without one.
    [[nodiscard]] static QString PageForSport(int sport);
    // Whether the page is built into this program; buttons towards a missing page are not shown.
    [[nodiscard]] Q_INVOKABLE static bool IsPageAvailable(const QString &pageType);
    [[nodiscard]] static QStringList AvailablePages();
    // The frame a management page shows through (its view model's life, the display kept on),
    // owned by parent; null for a page that is not a management page of this program.
    [[nodiscard]] Q_INVOKABLE static QObject *CreatePageFrame(const QString &pageType, QObject *parent);
    // Ends a frame from CreatePageFrame once its page is left (the page host cannot delete it).
    Q_INVOKABLE static void ReleasePageFrame(QObject *frame);
    // The frame of the management page shown now; null on any other page.
    [[nodiscard]] static GameManagePageFrame *ShownPageFrame();

    static bool Navigate(const QString &pageType, const QVariant &parameter, bool withTransition);
    // Opens the sport's management page with the game record as parameter; false (and no
    // navigation) when the sport has no page in this program or the record's class does not fit
    // the page.
    static bool GoGamePage(int sport, const QVariant &game);
    static bool GoAuthPage(bool withTransition);
    static bool GoGamesListPage();
    static bool GoGameCreatePage();
    static bool GoSettingsPage();
    static bool GoChampsListPage();
    static bool GoChampDetailsPage(const QVariant &parameter);
    static bool GoTeamsListPage();
    static bool GoTeamDetailsPage(const QVariant &parameter);
    static bool GoScheduleGamesListPage();
    static bool GoScheduleGameDetailsPage(const QVariant &parameter);
    static bool GoBack();

Q_SIGNALS:
    void RootFrameChanged();

private:
    explicit NavigationService(QObject *parent = nullptr);
    QPointer<NavigationFrame> m_frame;
    QPointer<QObject> m_shownFrame;
};

} // namespace Kelvane::Client::Helpers
