/*
 * Checks the choice between software and OpenGL rendering and the search for a usable graphics
 * device, each from a data table. The choice test passes a callback that returns a made-up
 * renderer name and counts its calls, so it also shows when OpenGL is asked at all. The device
 * test builds a small directory tree and hands its root over in place of the real one.
 */
#include "platform/window/SceneGraphSelection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Kelvane::Platform::AppConfiguration;
using Kelvane::Platform::Window::SceneGraphSelection;

// The software renderer is taken exactly when OpenGL would run in software, or is missing, unless forced.
class TestSceneGraphSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("software");
        // False where the setting alone decides: a forced choice must not start OpenGL just to
        // learn its name.
        QTest::addColumn<bool>("probed");
        const int automatic = int(AppConfiguration::SceneGraph::Automatic);
        QTest::newRow("llvmpipe") << automatic << "llvmpipe (LLVM 15.0.6, 256 bits)" << true << true;
        QTest::newRow("softpipe") << automatic << "softpipe" << true << true;
        QTest::newRow("classic swrast") << automatic << "Software Rasterizer" << true << true;
        QTest::newRow("swr") << automatic << "SWR (LLVM 11.0.1, 256 bits)" << true << true;
        // An empty renderer name stands for OpenGL that could not be started.
        QTest::newRow("no OpenGL at all") << automatic << "" << true << true;
        QTest::newRow("hardware") << automatic << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false << true;
        // The name contains swr inside a longer word, so a plain search for those letters,
        // ignoring case, would wrongly pick software.
        QTest::newRow("hardware named like swr but not it") << automatic << "AMD Radeon RX 580 (swrv-)" << false << true;
        QTest::newRow("forced software on hardware")
            << int(AppConfiguration::SceneGraph::Software) << "Mesa Intel(R) UHD Graphics 620" << true << false;
        QTest::newRow("forced OpenGL on llvmpipe")
            << int(AppConfiguration::SceneGraph::OpenGL) << "llvmpipe (LLVM 15.0.6, 256 bits)" << false << false;
    }
    void choice()
    {
        QFETCH(int, choice);
        QFETCH(QString, renderer);
        QFETCH(bool, software);
        QFETCH(bool, probed);
        int probes = 0;
        // The callback must run before UseSoftware returns, as the count is read right after.
        const bool result = SceneGraphSelection::UseSoftware(static_cast<AppConfiguration::SceneGraph>(choice), [&] {
            ++probes;
            return renderer;
        });
        QCOMPARE(result, software);
        QCOMPARE(probes, probed ? 1 : 0);
    }

    // Device files stand in as plain files: only their names count.
    void graphicsDevice_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("present");
        QTest::newRow("nothing") << QStringList{} << false;
        // A card node without a render node does not count as a device to render with.
        QTest::newRow("display card only") << QStringList{QStringLiteral("dri/card0")} << false;
        QTest::newRow("render node") << QStringList{QStringLiteral("dri/card0"), QStringLiteral("dri/renderD128")}
                                     << true;
        QTest::newRow("NVIDIA device") << QStringList{QStringLiteral("nvidia0"), QStringLiteral("nvidiactl")} << true;
        // The control node needs a numbered device such as nvidia0 beside it to count.
        QTest::newRow("NVIDIA control only") << QStringList{QStringLiteral("nvidiactl")} << false;
    }
    void graphicsDevice()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, present);
        QTemporaryDir devices;
        for (const QString &name : files) {
            // Opening a file for writing does not create missing folders, so dri must exist before
            // dri/card0.
            QDir().mkpath(QFileInfo(devices.filePath(name)).path());
            QFile file(devices.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(SceneGraphSelection::HasGraphicsDevice(devices.path()), present);
    }
};

QTEST_GUILESS_MAIN(TestSceneGraphSelection)
#include "tst_scenegraphselection.moc"
