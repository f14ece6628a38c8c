#include "Fakes.h"

#include "client/viewmodels/games/GameManagePageFrame.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "platform/keepawake/DisplayRequest.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::GameManagePageFrame;
using Kelvane::Client::ViewModels::Games::HockeyGameManageViewModel;

// A record of a subclass of the page's record class.
class FakeHockeyGameVariant : public FakeHockeyGame
{
    Q_OBJECT

public:
    using FakeHockeyGame::FakeHockeyGame;
};

class TestPageFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
    QList<QPointer<FakeHockeyService>> m_services;
};

void TestPageFrame::init()
{
    m_services.clear();
}

void TestPageFrame::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(m_owner.children());
}

GameManagePageFrame *TestPageFrame::NewFrame()
{
    return new GameManagePageFrame(QStringLiteral("FakeHockeyGame"), [this](QObject *record, QObject *parent) {
        auto *service = new FakeHockeyService(static_cast<FakeHockeyGame *>(record));
        service->setParent(&m_owner);
        m_services << service;
        return new HockeyGameManageViewModel(service, GameManageContext{&m_shell, &m_session}, parent);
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

    FakeHockeyGame hockey;
    FakeHockeyGameVariant variant;
    FakeGameConfig other;
    QVariant parameter;
    if (record == QLatin1String("hockey"))
        parameter = QVariant::fromValue<QObject *>(&hockey);
    else if (record == QLatin1String("variant"))
        parameter = QVariant::fromValue<QObject *>(&variant);
    else if (record == QLatin1String("other"))
        parameter = QVariant::fromValue<QObject *>(&other);
    else if (record == QLatin1String("number"))
        parameter = 2;

    std::unique_ptr<GameManagePageFrame> frame(NewFrame());
    frame->OnNavigatedTo(parameter);
    QCOMPARE(frame->ViewModel() != nullptr, built);
    QVERIFY(frame->DisplayRequest());
    QCOMPARE(frame->DisplayRequest()->ActiveCount(), 1); // the display stays on either way
    QPointer<Kelvane::Client::Model::BaseDataModel> vm = frame->ViewModel();
    if (built)
        QCOMPARE(m_services.at(0)->Calls, QStringList{"ManageGame"});

    frame->OnNavigatedFrom();
    QCOMPARE(frame->DisplayRequest()->ActiveCount(), 0);
    QCOMPARE(frame->ViewModel(), nullptr);
    frame->OnNavigatedFrom(); // a second leave releases nothing more
    QCOMPARE(frame->DisplayRequest()->ActiveCount(), 0);
    if (built) {
        QCOMPARE(m_services.at(0)->Calls, (QStringList{"ManageGame", "StopUpdates", "StopGameTimer"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vm.isNull());
    }
}

void TestPageFrame::everyArrivalBuildsANewViewModel()
{
    FakeHockeyGame hockey;
    std::unique_ptr<GameManagePageFrame> frame(NewFrame());
    QSignalSpy changed(frame.get(), &GameManagePageFrame::ViewModelChanged);
    frame->OnNavigatedTo(QVariant::fromValue<QObject *>(&hockey));
    auto *first = frame->ViewModel();
    frame->OnNavigatedFrom();
    frame->OnNavigatedTo(QVariant::fromValue<QObject *>(&hockey));
    QVERIFY(frame->ViewModel());
    QVERIFY(frame->ViewModel() != first);
    QCOMPARE(m_services.size(), 2);
    QCOMPARE(changed.size(), 3);
    Kelvane::Platform::DisplayRequest *display = frame->DisplayRequest();
    QCOMPARE(display->ActiveCount(), 1);

    // A page torn down while shown ends its arrival too.
    frame.reset();
    QCOMPARE(m_services.at(1)->Calls, (QStringList{"ManageGame", "StopUpdates", "StopGameTimer"}));
}

QTEST_GUILESS_MAIN(TestPageFrame)
#include "tst_pageframe.moc"
