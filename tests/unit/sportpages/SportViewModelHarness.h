#pragma once

// One sport's management view model over a real record from the service's fixture answer, the
// scripted league on loopback recording every request, and the user-action records captured.
#include "../../support/GameManageFakes.h"
#include "../hockey/ActionLogCapture.h"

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
