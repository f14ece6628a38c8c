#pragma once

// A game as the operator makes one: the creation form of the sport with its own defaults (a few
// choices of the form where a row asks for them), the create button, back on the live games list,
// and the new game taken over from that list into its page. The request that reaches the stand-in
// is the client's own: its configuration and features are what the form sends.

#include "client/entities/SportItem.h"
#include "client/model/AppModel.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/viewmodels/live/AvailableGamesViewModel.h"
#include "client/viewmodels/live/GameCreateViewModel.h"
#include "core/StandinServer.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QVariantMap>

#include <memory>

namespace WholeMatch {

struct FormGame
{
    // The record the live list handed to the page; null when something failed (Error says what).
    std::shared_ptr<Kelvane::Client::Model::Data::Game> Game;
    // The creation request's body as the stand-in received it.
    QJsonObject Request;
    QString Error;
};

// Fills the form for the sport (a hand-made game: a championship title and the two names), sets
// the row's own choices over the form's defaults, creates the game and (unless told not to) takes
// it over from the live games list. The operator's saved choices start empty, so that every row
// sees the form's defaults for its sport.
inline FormGame CreateFromForm(Kelvane::Client::Model::AppModel &app, Standin::StandinServer &server, int sport,
                               const QVariantMap &choices, bool takeOver = true)
{
    using namespace Kelvane::Client;
    using Helpers::NavigationFrame;
    using Helpers::NavigationService;
    FormGame made;
    Kelvane::Platform::ScopedLocalSettingsFile settings;
    NavigationFrame frame;
    NavigationService::SetRootFrame(&frame);
    struct Unset
    {
        ~Unset() { Helpers::NavigationService::SetRootFrame(nullptr); }
    } unset;
    frame.Navigate(NavigationService::GameCreateView);

    ViewModels::Live::GameCreateViewModel form(app.Games(), app.Championships(), app.Schedule());
    form.setSelectedGameTypeValue(0);
    form.setSport(Entities::SportItem::Find(static_cast<Kelvane::Api::Enums::Sport>(sport)));
    if (!form.Sport() || int(form.Sport()->IdValue()) != sport) {
        made.Error = QStringLiteral("the form offers no sport %1").arg(sport);
        return made;
    }
    form.setChampionshipName(QStringLiteral("Whole match %1").arg(sport));
    form.setPlayer1Name(QStringLiteral("Home %1").arg(sport));
    form.setPlayer2Name(QStringLiteral("Away %1").arg(sport));
    // The lists the form offers its choices from, by the field they fill.
    static const QHash<QString, const char *> lists{{QStringLiteral("PointsInSet"), "PointsInSetOptions"},
                                                    {QStringLiteral("SetsCount"), "SetsCountArr"},
                                                    {QStringLiteral("HockeyPeriodDuration"), "HockeyPeriodDurationOptionsArr"}};
    for (auto it = choices.cbegin(); it != choices.cend(); ++it) {
        // A choice of a list must be one the form offers for this sport.
        if (const char *list = lists.value(it.key())) {
            const QVariant offered = form.property(list);
            QStringList texts = offered.toStringList();
            if (offered.metaType() == QMetaType::fromType<QList<int>>()) {
                for (const int n : offered.value<QList<int>>())
                    texts << QString::number(n);
            }
            if (!texts.contains(it.value().toString())) {
                made.Error = QStringLiteral("the form does not offer %1 = %2").arg(it.key(), it.value().toString());
                return made;
            }
        }
        form.setProperty(it.key().toLatin1().constData(), it.value());
        const QVariant now = form.property(it.key().toLatin1().constData());
        if (now.toString() != it.value().toString()) {
            made.Error = QStringLiteral("the form took %1 = %2 as %3").arg(it.key(), it.value().toString(), now.toString());
            return made;
        }
    }

    bool created = false;
    QString failed;
    const auto onCreated = QObject::connect(app.Games(), &Model::GameModel::GameCreated, [&created] { created = true; });
    const auto onFailed = QObject::connect(app.Games(), &Model::GameModel::GameCreationFailed,
                                           [&failed](const QString &text) { failed = text.isEmpty() ? QStringLiteral("?") : text; });
    form.CreateGameCommand()->Execute({});
    (void)QTest::qWaitFor([&] { return created || !failed.isEmpty(); }, 5000);
    QObject::disconnect(onCreated);
    QObject::disconnect(onFailed);
    form.Destroy();
    if (!created) {
        made.Error = failed.isEmpty() ? QStringLiteral("the creation got no answer") : QStringLiteral("creation failed: %1").arg(failed);
        return made;
    }
    for (const QJsonValue &entry : server.journal().toJson(0)) {
        const QJsonObject request = entry.toObject();
        if (request.value(QLatin1String("path")).toString().endsWith(QLatin1String("games/creategame")))
            made.Request = QJsonDocument::fromJson(request.value(QLatin1String("body")).toString().toUtf8()).object();
    }
    if (frame.CurrentPage() != NavigationService::AvailableGamesView) {
        made.Error = QStringLiteral("after the creation the window shows %1, not the live games").arg(frame.CurrentPage());
        return made;
    }
    if (!takeOver)
        return made;

    // The live games list, as the page builds its view model on arrival.
    bool listed = false;
    const auto onListed = QObject::connect(app.Games(), &Model::GameModel::GamesListUpdated, [&listed] { listed = true; });
    ViewModels::Live::AvailableGamesViewModel list(app.Games());
    (void)QTest::qWaitFor([&listed] { return listed; }, 5000);
    QObject::disconnect(onListed);
    // The game just made is the newest of its sport.
    Model::Data::Game *newest = nullptr;
    for (const Entities::GamesListItemData &row : list.Games()->Items()) {
        const Model::Data::Game *game = row.Game.get();
        if (game->Sport() && int(game->Sport()->IdValue()) == sport && (!newest || game->ID() > newest->ID()))
            newest = row.Game.get();
    }
    if (!newest) {
        made.Error = QStringLiteral("the live games list shows no game of sport %1").arg(sport);
        list.Destroy();
        return made;
    }
    Model::GameModel::GamePtr managed;
    const auto onManaged = QObject::connect(app.Games(), &Model::GameModel::ManageSuccess,
                                            [&managed](const Model::GameModel::GamePtr &game) { managed = game; });
    list.ManageGameCommand()->Execute(QVariant::fromValue(newest));
    (void)QTest::qWaitFor([&managed] { return managed != nullptr; }, 5000);
    QObject::disconnect(onManaged);
    list.Destroy();
    if (!managed) {
        made.Error = QStringLiteral("game %1 was not handed over by the live list").arg(newest->ID());
        return made;
    }
    if (frame.CurrentPage() != NavigationService::PageForSport(sport)
        || frame.CurrentParameter().value<QObject *>() != managed.get()) {
        made.Error = QStringLiteral("the live list went to %1, not to the page of sport %2 with the game")
                         .arg(frame.CurrentPage())
                         .arg(sport);
        return made;
    }
    made.Game = managed;
    return made;
}

} // namespace WholeMatch
