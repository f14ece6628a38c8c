// The dialogs, lists and menus of the client's own window drawn whole in a real X11 window, in the
// renderer the client picks there (Qt Quick's software renderer, which draws no shader effect) and
// with OpenGL: the pixels along the inner edge of each dialog's and list's background are that
// background's colour, not the dimmed page below it.
#include "../../support/ClientWindow.h"
#include "client/commands/ICommand.h"
#include "client/model/AppModel.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/services/NavigationService.h"

#include "client/model/data/League.h"
#include "client/model/data/Team.h"

#include <QImage>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

#include <QCoro/QCoroTask>

#include <optional>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::Helpers::DialogService;

namespace {

// Starts the dialog and drops its answer.
template <class T>
QCoro::Task<> Start(QCoro::Task<T> task)
{
    co_await std::move(task);
}

bool SameColour(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

} // namespace

class TestDialogRender : public QObject, protected ClientWindow
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(StartClient(QStringLiteral("ru")));
        m_renderer = m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
                         ? QStringLiteral("software")
                         : QStringLiteral("OpenGL");
        qInfo("renderer: %s", qPrintable(m_renderer));
        // The renderer this run was started for (the test is registered once for each).
        const QString wanted = qEnvironmentVariable("KELVANE_EXPECTED_RENDERER");
        if (!wanted.isEmpty())
            QCOMPARE(m_renderer, wanted);
    }

    void cleanupTestCase() { StopClient(); }

    void cleanup() { CloseDialogs(); }

    void dialogBodyIsDrawn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("message") << 0;
        QTest::newRow("confirm") << 1;
        QTest::newRow("text") << 2;
        QTest::newRow("time editor") << 3;
        QTest::newRow("colour") << 4;
        QTest::newRow("team") << 5;
        QTest::newRow("league") << 6;
    }

    void dialogBodyIsDrawn()
    {
        QFETCH(int, kind);
        Kelvane::Client::Model::Data::Team team;
        Kelvane::Client::Model::Data::League league;
        switch (kind) {
        case 0: DialogService::ShowErrorDialogAsync(QStringLiteral("Связь с сервером потеряна")); break;
        case 1: Start(DialogService::ShowNavigateToGamesListConfirmDialogAsync()); break;
        case 2: Start(DialogService::ShowTickerTextUpdateDialogAsync(QStringLiteral("Бегущая строка"))); break;
        case 3: Start(DialogService::ShowTimeEditorDialogAsync(754)); break;
        case 4: Start(DialogService::ShowColorEditorDialogAsync(QStringLiteral("Хозяева"), QStringLiteral("#0050FF"))); break;
        case 5: Start(DialogService::ShowTeamDetailsDialog(&team, true)); break;
        default: Start(DialogService::ShowLeagueDetailsDialog(&league)); break;
        }
        QObject *dialog = Popup(QStringLiteral("dialog"));
        QVERIFY(dialog);
        CheckDrawn(dialog, QTest::currentDataTag(), 0.9);

        if (kind == 5) {
            // The sport box's list, over the dialog.
            QObject *list = Find(QStringLiteral("SportBox"))->property("popup").value<QObject *>();
            QMetaObject::invokeMethod(list, "open");
            CheckDrawn(list, "team dialog's sport list", ListShare);
        }
    }

    // The sign-in page's language list, over the page.
    void pageListIsDrawn()
    {
        QQuickItem *box = Find(QStringLiteral("languageBox"));
        QVERIFY(box);
        QObject *list = box->property("popup").value<QObject *>();
        QMetaObject::invokeMethod(list, "open");
        CheckDrawn(list, "sign-in page's language list", ListShare);
        QMetaObject::invokeMethod(list, "close");
        QTRY_VERIFY(!list->property("visible").toBool());
    }

    // A management page's actions menu, over the page: signed in, a live game taken over as a
    // press on its row takes it.
    void actionsMenuIsDrawn()
    {
        using Kelvane::Client::Helpers::NavigationService;
        Find(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
        Find(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
        QVERIFY(QMetaObject::invokeMethod(Find(QStringLiteral("loginButton")), "clicked"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        Kelvane::Client::Model::GameModel *games = Kelvane::Client::App::Model()->Games();
        QTRY_VERIFY(!games->Games().isEmpty());
        auto *page = Find(QStringLiteral("pages"))->property("currentItem").value<QQuickItem *>();
        auto *list = page->property("viewModel").value<QObject *>();
        auto *manage = list->property("ManageGameCommand").value<Kelvane::Client::Commands::ICommand *>();
        QVERIFY(manage);
        manage->Execute(QVariant::fromValue<QObject *>(games->Games().constFirst().get()));
        QTRY_VERIFY(Find(QStringLiteral("ActionsButton")));
        QObject *menu = Popup(QStringLiteral("ActionsMenu"));
        QVERIFY(menu);
        QMetaObject::invokeMethod(menu, "open");
        CheckDrawn(menu, "management page's actions menu", ListShare);
        QMetaObject::invokeMethod(menu, "close");
        QTRY_VERIFY(!menu->property("visible").toBool());
        NavigationService::GoAuthPage(false);
        QTRY_VERIFY(Find(QStringLiteral("loginBox")));
    }

private:
    QQuickItem *Find(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }

    QObject *Popup(const QString &name) const { return m_window->findChild<QObject *>(name); }

    // A list's current row is tinted across its width: of a short list's edge, a third at least is
    // the list's own background (none of it when that is not drawn).
    static constexpr double ListShare = 0.3;

    // Once the pop-up has opened: at least `share` of its background's left and right inner edges,
    // from below its header to its bottom, in the background's own colour.
    void CheckDrawn(QObject *popup, const char *what, double share)
    {
        QTRY_VERIFY2(popup->property("opened").toBool(), what);
        auto *background = popup->property("background").value<QQuickItem *>();
        QVERIFY2(background, what);
        QTest::qWait(100);
        const QRectF box = background->mapRectToScene(QRectF(0, 0, background->width(), background->height()));
        qreal top = box.top() + 4;
        qreal bottom = box.bottom() - 4;
        if (auto *header = popup->property("header").value<QQuickItem *>(); header && header->isVisible())
            top = header->mapRectToScene(QRectF(0, 0, header->width(), header->height())).bottom() + 2;
        const QColor expected = background->property("color").value<QColor>();
        const QImage picture = m_window->grabWindow();
        int wrong = 0;
        int looked = 0;
        QColor seen;
        for (const qreal x : {box.left() + 4, box.right() - 4}) {
            for (qreal y = top; y < bottom; y += 3) {
                ++looked;
                const QColor pixel = picture.pixelColor(int(x), int(y));
                if (!SameColour(pixel, expected)) {
                    ++wrong;
                    seen = pixel;
                }
            }
        }
        QVERIFY2(looked > 0 && looked - wrong >= share * looked,
                 qPrintable(QStringLiteral("%1 (%2 renderer): background at (%3,%4 %5x%6) not drawn: %7 of %8 pixels "
                                           "are %9, not %10")
                                .arg(QLatin1String(what), m_renderer)
                                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                .arg(wrong).arg(looked).arg(seen.name(), expected.name())));
    }

    QString m_renderer;
};

QTEST_MAIN(TestDialogRender)
#include "tst_dialog_render.moc"
