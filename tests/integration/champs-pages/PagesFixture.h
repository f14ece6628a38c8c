#pragma once

#include "../session-models/SessionStandin.h"
#include "../../unit/hockey/ActionLogCapture.h"

#include "client/model/ChampionshipsModel.h"
#include "client/model/TeamsModel.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"

#include <QJsonDocument>

#include <memory>

using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationFrame;
using Kelvane::Client::Helpers::NavigationService;

// The stand-in with the demo operator signed in, the session's championships and teams models
// over it, a root frame that records where the pages go, and the user-action records.
class PagesFixture
{
public:
    // The texts the tests compare with, before any fixture exists (for the data tables).
    static void UseEnglish() { Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en")); }

    PagesFixture()
        : standin(std::make_unique<SessionStandin>())
        , account(std::make_unique<Kelvane::Client::Model::AccountModel>())
        , championships(std::make_unique<Kelvane::Client::Model::ChampionshipsModel>())
        , teams(std::make_unique<Kelvane::Client::Model::TeamsModel>())
        , frame(std::make_unique<NavigationFrame>())
    {
        signedIn = standin->IsListening() && standin->SignIn(*account);
        NavigationService::SetRootFrame(frame.get());
        frame->Navigate(QStringLiteral("Live.AvailableGamesView"));
        using C = Kelvane::Client::Model::ChampionshipsModel;
        using T = Kelvane::Client::Model::TeamsModel;
        for (auto [signal, name] : {std::pair{&C::ChampionshipCreated, "ChampionshipCreated"}})
            events.Watch(championships.get(), signal, QLatin1String(name));
        for (auto [signal, name] : {std::pair{&C::ChampionshipsUpdated, "ChampionshipsUpdated"},
                                    std::pair{&C::ChampionshipUpdated, "ChampionshipUpdated"},
                                    std::pair{&C::ChampionshipDeleted, "ChampionshipDeleted"},
                                    std::pair{&C::TeamAdded, "TeamAdded"}, std::pair{&C::TeamRemoved, "TeamRemoved"},
                                    std::pair{&C::TeamsUpdated, "ChampTeamsUpdated"},
                                    std::pair{&C::LeaguesLoaded, "LeaguesLoaded"},
                                    std::pair{&C::LeagueCreated, "LeagueCreated"},
                                    std::pair{&C::LeagueUpdated, "LeagueUpdated"},
                                    std::pair{&C::LeagueDeleted, "LeagueDeleted"}})
            events.Watch(championships.get(), signal, QLatin1String(name));
        for (auto [signal, name] : {std::pair{&C::ChampionshipCreateFailed, "ChampionshipCreateFailed"},
                                    std::pair{&C::ChampionshipUpdateFailed, "ChampionshipUpdateFailed"},
                                    std::pair{&C::LeagueUpdateFailed, "LeagueUpdateFailed"}})
            events.Watch(championships.get(), signal, QLatin1String(name));
        for (auto [signal, name] : {std::pair{&T::TeamsUpdated, "TeamsUpdated"}, std::pair{&T::TeamCreated, "TeamCreated"},
                                    std::pair{&T::TeamUpdated, "TeamUpdated"}, std::pair{&T::TeamDeleted, "TeamDeleted"}})
            events.Watch(teams.get(), signal, QLatin1String(name));
        for (auto [signal, name] : {std::pair{&T::TeamUpdateFailed, "TeamUpdateFailed"}})
            events.Watch(teams.get(), signal, QLatin1String(name));
        standin->Mark();
    }

    ~PagesFixture()
    {
        CloseDialogs();
        NavigationService::SetRootFrame(nullptr);
    }

    static void CloseDialogs()
    {
        while (DialogService::Instance()->Current())
            DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
        QTest::qWait(1);
    }

    // The dialog now shown, once one is.
    static DialogRequest *Dialog()
    {
        QElapsedTimer timer;
        timer.start();
        while (!DialogService::Instance()->Current() && timer.elapsed() < 5000)
            QTest::qWait(5);
        return DialogService::Instance()->Current();
    }

    // Closes the dialog now shown, with its primary button or without.
    static bool Answer(bool confirm)
    {
        DialogRequest *dialog = Dialog();
        if (!dialog)
            return false;
        dialog->Close(confirm ? DialogRequest::Result::Primary : DialogRequest::Result::None);
        QTest::qWait(1);
        return true;
    }

    // "METHOD path" of the requests since the mark that change something (no reads).
    [[nodiscard]] QStringList Writes()
    {
        QStringList writes;
        for (const QString &request : standin->Requests()) {
            if (!request.startsWith(QLatin1String("GET ")))
                writes << request;
        }
        return writes;
    }

    // The body of the last request that changes something, as JSON.
    [[nodiscard]] QJsonObject LastBody()
    {
        QString body;
        for (const QJsonValue &entry : standin->Server().journal().toJson(0)) {
            const QJsonObject request = entry.toObject();
            if (request.value(QLatin1String("method")).toString() != QLatin1String("GET"))
                body = request.value(QLatin1String("body")).toString();
        }
        return QJsonDocument::fromJson(body.toUtf8()).object();
    }

    // Waits until a model raised the event (since the last Clear of the events); a failure event
    // is named without its text.
    bool WaitForEvent(const QString &name, int timeoutMs = 5000)
    {
        const auto seen = [this, &name] {
            for (const QString &event : events.Events()) {
                if (event == name || event.startsWith(name + u':'))
                    return true;
            }
            return false;
        };
        QElapsedTimer timer;
        timer.start();
        while (!seen() && timer.elapsed() < timeoutMs)
            QTest::qWait(5);
        return seen();
    }

    // Whether a user-action record "type view target param" was written ("-" for a field left out).
    [[nodiscard]] bool HasAction(const QString &record) const
    {
        for (const QString &action : log.Actions()) {
            if (action.endsWith(u' ' + record))
                return true;
        }
        return false;
    }

    ActionLogCapture log;
    std::unique_ptr<SessionStandin> standin;
    std::unique_ptr<Kelvane::Client::Model::AccountModel> account;
    std::unique_ptr<Kelvane::Client::Model::ChampionshipsModel> championships;
    std::unique_ptr<Kelvane::Client::Model::TeamsModel> teams;
    std::unique_ptr<NavigationFrame> frame;
    EventLog events;
    bool signedIn = false;
};
