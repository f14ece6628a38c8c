/*
 * Drives a page frame through arrivals and leaves, checking when it builds a hockey view model and
 * when it gives one up. NewFrame hands the frame a class name and a factory, and the factory notes
 * the service of each view model it builds in m_services, so a test can look at the service after
 * the page has let go. One test runs through matching and unsuitable parameters. The other returns
 * to the same frame and then destroys it while it is shown. Objects queued for deletion go when
 * the tests send the DeferredDelete events themselves.
 */
#include "../../support/GameManageFakes.h"

#include "client/model/data/SoccerGame.h"
#include "client/services/GameManagePageFrame.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "platform/keepawake/DisplayRequest.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::Helpers::GameManagePageFrame;
using Kelvane::Client::ViewModels::Games::HockeyGameManageViewModel;
using Kelvane::Client::Model::Data::HockeyGame;
using Kelvane::Client::Model::GameServices::HockeyService;

// A record of a subclass of the page's record class.
class HockeyGameVariant : public HockeyGame
{
    Q_OBJECT

public:
    using HockeyGame::HockeyGame;
};

class TestPageFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void arrivalWithTheSportsRecord_data();
    void arrivalWithTheSportsRecord();
    void everyArrivalBuildsANewViewModel();

private:
    GameManagePageFrame *NewFrame();

    QObject m_owner; // keeps the services beyond their page
    FakeShell m_shell;
    FakeSession m_session;
    // One entry per built view model, in order of building. A QPointer turns null when its service
    // is deleted, which lets a test tell a stopped service from a deleted one.
    QList<QPointer<HockeyService>> m_services;
    std::unique_ptr<ScriptedLeague> m_league;
};

void TestPageFrame::initTestCase()
{
    m_league = StartLeague(FixtureData(QStringLiteral("hockey.json")));
}

void TestPageFrame::init()
{
    m_services.clear();
}

void TestPageFrame::cleanup()
{
    // Pending deleteLater() calls are carried out first, so what the test left queued is gone
    // before the children of m_owner are deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(m_owner.children());
}

GameManagePageFrame *TestPageFrame::NewFrame()
{
    return new GameManagePageFrame(QStringLiteral("Kelvane::Client::Model::Data::HockeyGame"),
                                   [this](QObject *record, QObject *parent) {
                                       // The cast is unchecked, so the factory depends on the
                                       // frame having matched the record's class beforehand. The
                                       // SoccerGame row covers a record that must not get this
                                       // far.
                                       auto *vm = new HockeyGameManageViewModel(static_cast<HockeyGame *>(record),
                                                                                GameManageContext{&m_shell, &m_session},
                                                                                parent);
                                       m_services << vm->SportService();
                                       return vm;
                                   });
}

void TestPageFrame::arrivalWithTheSportsRecord_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("built");

    QTest::newRow("the sport's record") << "hockey" << true;
    QTest::newRow("a subclass of it") << "variant" << true;
    QTest::newRow("a record of another class") << "other" << false;
    QTest::newRow("no record") << "none" << false;
    QTest::newRow("not an object") << "number" << false;
}

void TestPageFrame::arrivalWithTheSportsRecord()
{
    QFETCH(QString, record);
    QFETCH(bool, built);

    HockeyGame hockey;
    HockeyGameVariant variant;
    Kelvane::Client::Model::Data::SoccerGame other;
    // Stays invalid for the "none" row. The three object rows all wrap a QObject *, so the
    // variant's type is the same for them and only the object's own class sets them apart.
    QVariant parameter;
    if (record == QLatin1String("hockey"))
        parameter = QVariant::fromValue<QObject *>(&hockey);
    else if (record == QLatin1String("variant"))
        parameter = QVariant::fromValue<QObject *>(&variant);
    else if (record == QLatin1String("other"))
        parameter = QVariant::fromValue<QObject *>(&other);
    else if (record == QLatin1String("number"))
        parameter = 2;

    // Declared after the records, so it is destroyed before them, even when a failed check returns
    // early.
    std::unique_ptr<GameManagePageFrame> frame(NewFrame());
    frame->OnNavigatedTo(parameter);
    QCOMPARE(frame->ViewModel() != nullptr, built);
    QVERIFY(frame->DisplayRequest());
    QCOMPARE(frame->DisplayRequest()->ActiveCount(), 1); // the display stays on either way
    // Taken while the page is shown, because ViewModel() is null after the leave and could no
    // longer lead to the object.
    QPointer<Kelvane::Client::Model::BaseDataModel> vm = frame->ViewModel();
    m_league->Clear();
    if (built) {
        QVERIFY(!m_services.at(0)->IsStopped());
        // The take-over went out.
        QTRY_VERIFY(!m_league->Received().isEmpty());
    }

    frame->OnNavigatedFrom();
    QCOMPARE(frame->DisplayRequest()->ActiveCount(), 0);
    QCOMPARE(frame->ViewModel(), nullptr);
    frame->OnNavigatedFrom(); // a second leave releases nothing more
    QCOMPARE(frame->DisplayRequest()->ActiveCount(), 0);
    if (built) {
        QVERIFY(m_services.at(0)->IsStopped());
        // The frame drops its pointer at once, but the object itself may still be waiting for its
        // deferred deletion, so that is delivered before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vm.isNull());
    }
}

void TestPageFrame::everyArrivalBuildsANewViewModel()
{
    HockeyGame hockey;
    std::unique_ptr<GameManagePageFrame> frame(NewFrame());
    QSignalSpy changed(frame.get(), &GameManagePageFrame::ViewModelChanged);
    frame->OnNavigatedTo(QVariant::fromValue<QObject *>(&hockey));
    auto *first = frame->ViewModel();
    frame->OnNavigatedFrom();
    frame->OnNavigatedTo(QVariant::fromValue<QObject *>(&hockey));
    QVERIFY(frame->ViewModel());
    // Only the addresses are compared. The first view model may already be on its way out and must
    // not be dereferenced here.
    QVERIFY(frame->ViewModel() != first);
    QCOMPARE(m_services.size(), 2);
    // Arrival, leave and second arrival make one change each.
    QCOMPARE(changed.size(), 3);
    Kelvane::Platform::DisplayRequest *display = frame->DisplayRequest();
    // One and not two: the leave in between gave back the first arrival's request.
    QCOMPARE(display->ActiveCount(), 1);

    // A page torn down while shown ends its arrival too.
    QPointer<HockeyService> second = m_services.at(1);
    QVERIFY(!second->IsStopped());
    frame.reset();
    // The view model went with its page, and its service with it: nothing polls on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second.isNull());
}

QTEST_GUILESS_MAIN(TestPageFrame)
#include "tst_pageframe.moc"
