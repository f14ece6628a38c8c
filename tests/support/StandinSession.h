#pragma once

// What the page and board tests that play whole matches against the league stand-in share: the
// stand-in on loopback with the demo operator signed in, hand-fired timers, the application's model
// with the page session navigation builds view models with, and one QML engine. A test class
// derives from QObject and from this, starts it in initTestCase() and stops it in cleanupTestCase().

#include "StandinSignIn.h"

#include "client/model/AppModel.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/GameManageContext.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QQmlEngine>

#include <memory>

class StandinSession
{
protected:
    // False when the stand-in does not start or the sign-in fails.
    [[nodiscard]] bool StartStandin()
    {
        if (!StartSignedInStandin(m_server, m_control))
            return false;
        // The poll and the clock run only when a test fires them.
        m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
        m_app = std::make_unique<Kelvane::Client::Model::AppModel>();
        m_pages = std::make_unique<Kelvane::Client::ViewModels::Games::AppModelGameManageSession>(m_app.get());
        Kelvane::Client::ViewModels::Games::GameManageContext::SetCurrent({nullptr, m_pages.get()});
        m_engine = std::make_unique<QQmlEngine>();
        return true;
    }

    void StopStandin()
    {
        m_engine.reset();
        Kelvane::Client::ViewModels::Games::GameManageContext::SetCurrent({});
        m_pages.reset();
        m_app.reset();
        m_timers.reset();
        Kelvane::Api::Http::APIHttpClient::Instance()->SetAuthToken(QString());
        m_control.reset();
        m_server.reset();
    }

    std::unique_ptr<Standin::StandinServer> m_server;
    std::unique_ptr<StandinTestClient> m_control;
    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<Kelvane::Client::Model::AppModel> m_app;
    std::unique_ptr<Kelvane::Client::ViewModels::Games::AppModelGameManageSession> m_pages;
    std::unique_ptr<QQmlEngine> m_engine;
};
