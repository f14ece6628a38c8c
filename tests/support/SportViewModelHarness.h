#pragma once

// One sport's management view model over a real record from the service's fixture answer, the
// scripted league on loopback recording every request, and the user-action records captured.
#include "GameManageFakes.h"
#include "../unit/hockey/ActionLogCapture.h"

#include "client/commands/ICommand.h"
#include "client/model/gameservices/GameService.h"
#include "client/viewmodels/games/GameManageContext.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

template <class TViewModel, class TGame>
class SportViewModelHarness
{
public:
    SportViewModelHarness(const QString &fixture, const QJsonObject &base)
        : m_fixture(fixture)
        , m_base(base)
    {
        Timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
        Log = std::make_unique<ActionLogCapture>();
        League = StartLeague(FixtureData(fixture, base));
        Game = FixtureRecord<TGame>(fixture, base);
        Vm = std::make_unique<TViewModel>(Game.get(), Kelvane::Client::ViewModels::Games::GameManageContext{&Shell, &Session});
        // The take-over and the first poll are answered with the same state.
        QSignalSpy answered(Vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
        Started = QTest::qWaitFor([&answered] { return answered.size() >= 2; });
        FirstRequests = League->Paths();
        League->Clear();
        Log->Clear();
    }

    ~SportViewModelHarness()
    {
        Shell.AnswerAllNo();
        League->Release(ScriptedLeague::Good(FixtureData(m_fixture, m_base)));
        Vm->Destroy();
        Vm.reset();
        Game.reset();
        League.reset();
        Log.reset();
        Timers.reset();
    }

    // Runs a command of the view model by its property name.
    bool Execute(const char *command, const QVariant &parameter = {})
    {
        auto *relay = Vm->property(command).template value<Kelvane::Client::Commands::ICommand *>();
        if (!relay)
            return false;
        relay->Execute(parameter);
        return true;
    }

    // Waits for `count` requests, then a moment for any further one.
    [[nodiscard]] bool SentCount(qsizetype count) const
    {
        if (!QTest::qWaitFor([this, count] { return League->Received().size() >= count; }))
            return false;
        QTest::qWait(20);
        return League->Received().size() == count;
    }

    // The names the view model raised while `act` ran, keeping only those in `of`.
    template <class Act>
    [[nodiscard]] QStringList Raised(Act act, const QStringList &of) const
    {
        QSignalSpy spy(Vm.get(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
        act();
        QStringList names;
        for (const QList<QVariant> &arguments : spy) {
            const QString name = arguments.at(0).toString();
            if (of.contains(name))
                names << name;
        }
        return names;
    }

    // Raises one record property's change notice, as an answer does.
    void Raise(const QString &name) const
    {
        QMetaObject::invokeMethod(Game.get(), "PropertyChanged", Q_ARG(QString, name));
    }

    // Swaps the sides on the page.
    void Swap() { Execute("RotateGameCommand"); }

    bool Started = false;
    // The requests the view model sent on its way up (the take-over first).
    QStringList FirstRequests;
    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> Timers;
    std::unique_ptr<ActionLogCapture> Log;
    std::unique_ptr<ScriptedLeague> League;
    FakeShell Shell;
    FakeSession Session;
    std::unique_ptr<TGame> Game;
    std::unique_ptr<TViewModel> Vm;

private:
    QString m_fixture;
    QJsonObject m_base;
};

// The names a PropertyChanged spy caught, in order.
inline QStringList Names(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    return names;
}

// The harness for a test class that starts it in init() and ends it in cleanup(): the test class
// derives from QObject and from this, and reads the harness's parts through the m_ names.
template <class TViewModel, class TGame>
class SportViewModelFixture
{
protected:
    void Start(const QString &fixture, const QJsonObject &base)
    {
        m_harness = std::make_unique<SportViewModelHarness<TViewModel, TGame>>(fixture, base);
        m_timers = m_harness->Timers.get();
        m_log = m_harness->Log.get();
        m_league = m_harness->League.get();
        m_game = m_harness->Game.get();
        m_shell = &m_harness->Shell;
        m_session = &m_harness->Session;
        m_vm = m_harness->Vm.get();
        QVERIFY(m_harness->Started);
        QVERIFY(!m_harness->FirstRequests.isEmpty());
        QCOMPARE(m_harness->FirstRequests.first(), QStringLiteral("games/managegame?id=4711"));
    }

    void Stop()
    {
        m_harness.reset();
        m_timers = nullptr;
        m_log = nullptr;
        m_league = nullptr;
        m_game = nullptr;
        m_shell = nullptr;
        m_session = nullptr;
        m_vm = nullptr;
    }

    // Runs the view model's command property `command`; a missing one fails the test.
    void Execute(const char *command, const QVariant &parameter = {}) { QVERIFY2(m_harness->Execute(command, parameter), command); }
    [[nodiscard]] bool SentCount(qsizetype count) const { return m_harness->SentCount(count); }
    void Raise(const QString &name) const { m_harness->Raise(name); }

    std::unique_ptr<SportViewModelHarness<TViewModel, TGame>> m_harness;
    Kelvane::Platform::ManualDispatcherTimerFactory *m_timers = nullptr;
    ActionLogCapture *m_log = nullptr;
    ScriptedLeague *m_league = nullptr;
    TGame *m_game = nullptr;
    FakeShell *m_shell = nullptr;
    FakeSession *m_session = nullptr;
    TViewModel *m_vm = nullptr;
};
