/*
 * Checks the top-level application model: the parts it exposes, how it reports a rejected token
 * and how it passes on rotation requests. Settings are redirected to a temporary file before the
 * first test, and the network test points the HTTP client at a local server before building its
 * model.
 */
#include "LoopbackService.h"

#include "api/http/APIHttpClient.h"
#include "client/model/AppModel.h"
#include "client/model/AppSettingsModel.h"
#include "client/model/GameModel.h"
#include "client/settings/Games.h"
#include "platform/LocalSettingsStore.h"

#include <QTemporaryDir>

#include <QSignalSpy>
#include <QtTest>

using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Client::Model::AppModel;
using Kelvane::Client::Model::GameModel;

class AppModelTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;

private Q_SLOTS:
    void initTestCase() { Kelvane::Platform::LocalSettingsStore::UseFile(m_Dir.filePath(QStringLiteral("settings.json"))); }
    void cleanupTestCase() { Kelvane::Platform::LocalSettingsStore::UseFile(QString()); }

    void everyModelIsThereFromTheStart()
    {
        // Must come before the model is built, because the model picks up the stored value in its
        // construction.
        Kelvane::Client::Settings::Games::SetTeamNameDisplayMode(1);
        AppModel model;
        // The settings are read from the store when the model is built.
        QCOMPARE(model.AppSettings()->TeamNameDisplayMode, 1);
        QVERIFY(model.Games());
        QVERIFY(model.Schedule());
        QVERIFY(model.Championships());
        QVERIFY(model.Teams());
        QVERIFY(model.Chat());
        QVERIFY(model.AppSettings());
        QVERIFY(model.Account());
        QVERIFY(!model.IsRotationLocked());
    }

    void rejectedTokenIsRelayedOnce()
    {
        LoopbackService service;
        QVERIFY(APIHttpClient::SetServiceUrl(QUrl(service.BaseUrl())));
        AppModel model;
        QSignalSpy unauthorized(&model, &AppModel::Unauthorized);
        QSignalSpy failed(model.Games(), &GameModel::Error);
        // A 401 with an empty body gives the client only the HTTP status to go by.
        service.Enqueue(401, QByteArray());
        model.Games()->UpdateGames();
        QVERIFY(unauthorized.wait(5000));
        QTRY_COMPARE(service.Paths().size(), 1);
        // Leaves time for a second signal to show up before the count is checked.
        QTest::qWait(20);
        QCOMPARE(unauthorized.count(), 1);
        // The session-ended message says it all: the list adds no failure of its own.
        QCOMPARE(failed.count(), 0);
    }

    void rotationRequestsIgnoreTheLock()
    {
        AppModel model;
        // These two calls come before the spies exist, so they are not counted: the totals below
        // are one game and two scoreboard requests, all made under the lock.
        model.CallRotateGame();
        model.CallRotateScoreboard();
        QSignalSpy game(&model, &AppModel::RotateGame);
        QSignalSpy board(&model, &AppModel::RotateScoreboard);
        model.LockRotation(true);
        QVERIFY(model.IsRotationLocked());
        model.CallRotateGame();
        model.CallRotateScoreboard();
        model.CallRotateScoreboard();
        QCOMPARE(game.count(), 1);
        QCOMPARE(board.count(), 2);
    }
};

// Runs the tests on a QCoreApplication, without a GUI. The moc include below is needed because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(AppModelTest)
#include "test_appmodel.moc"
