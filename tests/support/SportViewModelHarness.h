#pragma once

// One sport page's view model on a real record of its sport, against the scripted league: what a
// view-model test class starts in its init() and ends in its cleanup(). The test class derives from
// QObject and from this harness, and reads the members directly.

#include "GameManageFakes.h"
#include "../unit/hockey/ActionLogCapture.h"

#include "client/commands/ICommand.h"
#include "client/model/gameservices/GameService.h"
#include "client/viewmodels/games/GameManageContext.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The names a PropertyChanged spy caught, in order.
inline QStringList Names(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    return names;
}

template <class TViewModel, class TGame>
class SportViewModelHarness
{
protected:
    // The view model on the fixture's record with `base` written over it; returns once the page's
    // first two answers (the game and its chat) are in and forgets their requests.
    void Start(const QString &fixture, const QJsonObject &base)
    {
        m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
        m_log = std::make_unique<ActionLogCapture>();
        m_league = StartLeague(FixtureData(fixture, base));
        m_game = FixtureRecord<TGame>(fixture, base).release();
        m_shell = new FakeShell;
        m_session = new FakeSession;
        m_vm = new TViewModel(m_game, Kelvane::Client::ViewModels::Games::GameManageContext{m_shell, m_session});
        QSignalSpy answered(m_vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
        QTRY_COMPARE(answered.size(), 2);
        QCOMPARE(m_league->Paths().first(), QStringLiteral("games/managegame?id=4711"));
        m_league->Clear();
    }

    void Stop()
    {
        if (m_shell)
            m_shell->AnswerAllNo();
        if (m_vm)
            m_vm->Destroy();
        delete m_vm;
        m_vm = nullptr;
        delete m_session;
        m_session = nullptr;
        delete m_shell;
        m_shell = nullptr;
        delete m_game;
        m_game = nullptr;
        m_league.reset();
        m_log.reset();
        m_timers.reset();
    }

    // Runs the view model's command property `command`.
    void Execute(const char *command, const QVariant &parameter = {})
    {
        auto *relay = m_vm->property(command).template value<Kelvane::Client::Commands::ICommand *>();
        QVERIFY2(relay, command);
        relay->Execute(parameter);
    }

    // True when exactly `count` requests reached the league (waiting a moment for late ones).
    [[nodiscard]] bool SentCount(qsizetype count) const
    {
        if (!QTest::qWaitFor([this, count] { return m_league->Received().size() >= count; }))
            return count == 0;
        QTest::qWait(20);
        return m_league->Received().size() == count;
    }

    // The record announces a change of `name`, as an answer would.
    void Raise(const QString &name) { QMetaObject::invokeMethod(m_game, "PropertyChanged", Q_ARG(QString, name)); }

    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<ActionLogCapture> m_log;
    std::unique_ptr<ScriptedLeague> m_league;
    TGame *m_game = nullptr;
    FakeShell *m_shell = nullptr;
    FakeSession *m_session = nullptr;
    TViewModel *m_vm = nullptr;
};
