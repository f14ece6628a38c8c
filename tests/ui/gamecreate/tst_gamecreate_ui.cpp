#include "../../support/ClientWindow.h"

#include "client/model/AppModel.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/model/data/GameConfig.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/resources/StringService.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/composition/QmlTypes.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/AppConfiguration.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/LogHelper.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <memory>

// A statically linked QML plugin is registered only if something refers to it; this macro makes
// that reference, so the engine can find the module's types.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationService;
using Kelvane::Client::Services::StringService;

namespace {


} // namespace

// The creation page in the client's window against the league stand-in: the form is filled as
// the operator fills it (typing, choosing, Enter), the game is created on the stand-in and shows
// in the live games list. Any QML warning fails the test.
class GameCreateUiTest : public QObject, protected ClientWindow
{
    Q_OBJECT


    QQuickItem *Page() const
    {
        // Looked up afresh on each call, because navigation replaces the current item and a kept
        // pointer would outlive its page.
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        return pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    // An item of the page now shown (or of the window's overlay, where lists open), by name.
    QQuickItem *Find(const QString &name) const
    {
        // The page is searched before the window because names repeat: both the games list and the
        // form have a "createButton", and the one on the page now shown has to win.
        QList<QQuickItem *> found;
        if (QQuickItem *page = Page())
            CollectItems(page, name, found);
        // Reached only when the page has no such item, which is how entries of an open popup list
        // are found: they hang under the window's overlay and not under the page.
        if (found.isEmpty())
            CollectItems(m_window->contentItem(), name, found);
        return found.isEmpty() ? nullptr : found.first();
    }

    QObject *ViewModel() const { return Page() ? Page()->property("viewModel").value<QObject *>() : nullptr; }

    // Sends a real left click to the middle of the item. True means that the click was sent, not
    // that the item reacted, so callers check the effect themselves.
    bool Click(QQuickItem *item) const
    {
        // A click is delivered by position, so one aimed at a hidden or disabled item would land
        // on whatever lies there; refusing it makes the caller's QVERIFY fail at the right place.
        if (!item || !item->isVisible() || !item->isEnabled())
            return false;
        QList<QQuickItem *> chain;
        // Prepending puts the root first, so ancestors are laid out before their children and the
        // coordinates read below are current.
        for (QQuickItem *step = item; step; step = step->parentItem())
            chain.prepend(step);
        for (QQuickItem *step : std::as_const(chain))
            step->ensurePolished();
        // The form scrolls: bring the item into the visible part first, as the operator would.
        for (QQuickItem *step : std::as_const(chain)) {
            // For an item outside the form no ancestor has this name, and the loop scrolls
            // nothing.
            if (step->objectName() != QLatin1String("form"))
                continue;
            auto *content = step->property("contentItem").value<QQuickItem *>();
            // Measured against the scrolled content and not the viewport, so the value does not
            // depend on the present scroll position and can be compared with contentY.
            const qreal top = item->mapToItem(content, QPointF()).y();
            const qreal visible = step->height();
            const qreal contentY = step->property("contentY").toReal();
            if (top < contentY || top + item->height() > contentY + visible) {
                // The furthest the form can scroll. The lower bound of 0 matters when the content
                // is shorter than the view: std::clamp is undefined if its upper limit is below
                // its lower one.
                const qreal most = std::max(0.0, step->property("contentHeight").toReal() - visible);
                // Puts the item a third of the way down the view where possible. With a view of
                // 600 and content of 1000, an item at 900 asks for 700 and gets the limit 400; an
                // item at 100 asks for -100 and gets 0.
                step->setProperty("contentY", std::clamp(top - visible / 3, 0.0, most));
            }
        }
        // Mapped only after the scrolling above, which moves the item within the scene.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }
    bool Click(const char *name) const { return Click(Find(QLatin1String(name))); }

    // Keys go to the window and from there to the item with focus, so the caller has to focus a
    // box first. The text must be Latin-1: toLatin1 turns other characters into 0.
    void Type(const QString &text) const
    {
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
    }

    // Clicks a text box and types over what it holds.
    bool TypeInto(const char *name, const QString &text) const
    {
        QQuickItem *box = Find(QLatin1String(name));
        // A row that has just been shown takes its place on the next layout pass.
        bool focused = false;
        // Up to three clicks, each followed by at most half a second of waiting for focus. A null
        // box makes Click return false, so the lambda that dereferences it is not run.
        for (int attempt = 0; attempt < 3 && !focused; ++attempt)
            focused = Click(box) && QTest::qWaitFor([box] { return box->hasActiveFocus(); }, 500);
        if (!focused)
            return false;
        // Select all and delete, so that the new text replaces the default value and is not added
        // to it. An empty text leaves the box empty.
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_Backspace);
        Type(text);
        return true;
    }

    // Chooses the entry of a picker whose shown text is `text`, as a choice of the operator does.
    bool Choose(const char *name, const QString &text) const
    {
        // Matches the exact shown text and takes the first entry that fits. False covers a
        // missing, hidden or disabled picker as well as an absent entry, so callers can retry it
        // while entries are still loading.
        QQuickItem *box = Find(QLatin1String(name));
        if (!box || !box->isVisible() || !box->isEnabled())
            return false;
        const int count = box->property("count").toInt();
        // Record pickers show a property of each record; the others their text role.
        const QString nameProperty = box->property("nameProperty").toString();
        auto *records = box->property("model").value<QObject *>();
        for (int i = 0; i < count; ++i) {
            QString shown;
            if (!nameProperty.isEmpty() && records) {
                QObject *record = nullptr;
                // The model is reached through the meta-object, without its C++ type. If the call
                // fails, the record stays null and the entry counts as having an empty text.
                QMetaObject::invokeMethod(records, "Get", Q_RETURN_ARG(QObject *, record), Q_ARG(int, i));
                shown = record ? record->property(qPrintable(nameProperty)).toString() : QString();
            } else {
                QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, shown), Q_ARG(int, i));
            }
            if (shown == text) {
                // Setting the index from code does not emit "activated", which a ComboBox reserves
                // for a user's choice, so it is emitted by hand. The index goes first so that a
                // handler reading currentIndex sees the new entry.
                box->setProperty("currentIndex", i);
                return QMetaObject::invokeMethod(box, "activated", Q_ARG(int, i));
            }
        }
        return false;
    }

    // Works from a fresh client and from the games list left by an earlier test; only the first
    // case signs in. It returns void because the QVERIFY macros leave the function with a plain
    // return.
    void SignInAndOpenTheForm()
    {
        if (NavigationService::RootFrame()->CurrentPage() != NavigationService::AvailableGamesView) {
            NavigationService::GoAuthPage(false);
            QTRY_VERIFY(Find(QStringLiteral("loginBox")));
            // The credentials are set as properties and the button's signal is emitted directly,
            // since signing in is only the way to the form and needs no mouse or keyboard here.
            Find(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
            Find(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
            QVERIFY(QMetaObject::invokeMethod(Find(QStringLiteral("loginButton")), "clicked"));
            QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        }
        // Waits for the list page's own "createButton"; the form has a button of the same name,
        // which the tests press later.
        QTRY_VERIFY(Find(QStringLiteral("createButton")) && Find(QStringLiteral("createButton"))->isVisible());
        QVERIFY(QMetaObject::invokeMethod(Find(QStringLiteral("createButton")), "clicked"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::GameCreateView);
        QTRY_VERIFY(Find(QStringLiteral("gameTypeBox")));
        // The page slides in: clicks land where its items are once it stands still.
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        QTRY_VERIFY(!pages->property("busy").toBool());
    }

    // Fills in what a game made by hand needs and stops short of submitting, so the caller can
    // still change rule fields. The type comes first because it decides which fields are shown,
    // and Choose and TypeInto refuse hidden ones.
    void ManualGame(const QString &sport, const QString &home, const QString &away)
    {
        QVERIFY(Choose("gameTypeBox", QStringLiteral("By hand")));
        QVERIFY(Choose("sportBox", sport));
        QVERIFY(TypeInto("championshipNameBox", QStringLiteral("Friendly")));
        QVERIFY(TypeInto("player1NameBox", home));
        QVERIFY(TypeInto("player2NameBox", away));
    }

    // The live game of the stand-in's list with these sides, once the list shows it.
    Kelvane::Client::Model::Data::Game *Listed(const QString &home, const QString &away) const
    {
        // Compares both names exactly and in order, home then away. The pointer belongs to the
        // model's list, so it is good only as long as the list keeps that game.
        for (const auto &game : App::Games()->Games()) {
            if (game->OpponentHome() == home && game->OpponentAway() == away)
                return game.get();
        }
        return nullptr;
    }

    // The body of the last creation request in the journal. It reads the journal from the start
    // and lets each match overwrite the one before; with no match the result is an empty object,
    // whose values read as 0.
    QJsonObject LastCreation() const
    {
        QJsonObject body;
        for (const QJsonValue &entry : m_server->journal().toJson(0)) {
            const QJsonObject o = entry.toObject();
            // The journal holds the request body as a string of JSON, so it is parsed a second
            // time here.
            if (o.value(QStringLiteral("path")).toString().endsWith(QStringLiteral("games/creategame")))
                body = QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8()).object();
        }
        return body;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The sport list is named once, in the language the client starts in: pictures of the
        // Russian form are taken from a client started in Russian.
        QVERIFY(StartClient(qEnvironmentVariable("KELVANE_SCREENSHOTS_LANGUAGE", QStringLiteral("en"))));
    }

    // Qt Test drops these patterns when a test function ends, so they are registered before each
    // one. The expression picks out messages that point to a QML file or name a typical binding or
    // script error; other warnings pass.
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:|\\.qml|TypeError|ReferenceError|Binding loop")));
    }

    // Runs after failed tests too, so a dialog left open does not cover the form in the next one.
    // Current() is read again after each Close because another dialog may follow.
    void cleanup()
    {
        while (DialogService::Instance()->Current())
            DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
    }

    void cleanupTestCase()
    {
        StopClient();
    }

    // A clocked game made by hand: listed, then taken over into its management page.
    void clockedGameIsCreatedAndOpens()
    {
        // Follows one game through the whole client: form, request, list and management page.
        SignInAndOpenTheForm();
        ManualGame(QStringLiteral("Ice hockey"), QStringLiteral("Ice Wolves"), QStringLiteral("Polar Bears"));
        // The rule rows follow the chosen sport, so the hockey row is waited for; once it is
        // there, the row for sets must be hidden.
        QTRY_VERIFY(Find(QStringLiteral("HockeyPeriodDurationRow"))->isVisible());
        QVERIFY(!Find(QStringLiteral("SetsCountRow"))->isVisible());
        QVERIFY(Choose("HockeyPeriodDurationBox", QStringLiteral("20")));
        QVERIFY(Click("createButton"));

        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(Listed(QStringLiteral("Ice Wolves"), QStringLiteral("Polar Bears")));
        auto *game = Listed(QStringLiteral("Ice Wolves"), QStringLiteral("Polar Bears"));
        QCOMPARE(game->Config()->PeriodDuration(), 20);
        // From here on the game is followed by its ID, which ties the list row and the management
        // page to this very record.
        const int id = int(game->ID());
        auto *list = Find(QStringLiteral("gamesList"));
        // The view may lag behind the model. Moving to the end before the counts agree could stop
        // short of the new row.
        QTRY_COMPARE(list->property("count").toInt(), int(App::Games()->Games().size()));
        // A list view creates items only for rows in or near its visible part, so the search below
        // needs the end of the list in view.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QQuickItem *row = nullptr;
        // QTRY_VERIFY evaluates its expression on each try, so this lambda searches the rows again
        // until one carries the ID, and leaves that item in `row` for the click.
        QTRY_VERIFY([&] {
            QList<QQuickItem *> rows;
            CollectItems(list, QStringLiteral("liveGame"), rows);
            for (QQuickItem *item : rows) {
                auto *record = item->property("game").value<QObject *>();
                if (record && record->property("ID").toInt() == id)
                    row = item;
            }
            return row != nullptr;
        }());
        QVERIFY(QMetaObject::invokeMethod(row, "clicked"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::PageForSport(2));
        QTRY_VERIFY(ViewModel() && ViewModel()->property("Game").value<QObject *>());
        QCOMPARE(ViewModel()->property("Game").value<QObject *>()->property("ID").toInt(), id);
        // Back to the list, so that the next test finds the client signed in and where it expects
        // it.
        NavigationService::GoGamesListPage();
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
    }

    // A rally game and a turn game: their own rows, and each is listed with its sport.
    void rallyAndTurnGamesAreCreated_data()
    {
        // `choice` is the text picked in the form and `sent` the number expected under the key
        // `wire` in the request's Config. They differ: both rows fit n / 2 + 1 in whole numbers,
        // so 3 gives 3 / 2 + 1 = 2 and 9 gives 9 / 2 + 1 = 5.
        QTest::addColumn<QString>("sport");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<int>("sent");
        QTest::newRow("volleyball") << QStringLiteral("Volleyball") << 6 << QStringLiteral("SetsCountBox") << QStringLiteral("3")
                                    << QStringLiteral("WinSet") << 2;
        QTest::newRow("darts") << QStringLiteral("Darts") << 21 << QStringLiteral("DartsLegsCountBox") << QStringLiteral("9")
                               << QStringLiteral("WinRounds") << 5;
    }

    void rallyAndTurnGamesAreCreated()
    {
        QFETCH(QString, sport);
        QFETCH(int, id);
        QFETCH(QString, row);
        QFETCH(QString, choice);
        QFETCH(QString, wire);
        QFETCH(int, sent);
        SignInAndOpenTheForm();
        // Team names built from the sport keep the rows apart in the shared games list.
        ManualGame(sport, sport + QStringLiteral(" home"), sport + QStringLiteral(" away"));
        QVERIFY(Choose(qPrintable(row), choice));
        QVERIFY(Click("createButton"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(Listed(sport + QStringLiteral(" home"), sport + QStringLiteral(" away")));
        auto *game = Listed(sport + QStringLiteral(" home"), sport + QStringLiteral(" away"));
        QCOMPARE(game->Sport()->IdValue(), id);
        // A missing key would read as 0 and fail as well, since neither row expects 0.
        QCOMPARE(LastCreation().value(QStringLiteral("Config")).toObject().value(wire).toInt(), sent);
    }

    // A rule no game can have (a negative length or count, a text that is no number) is refused on
    // the form, naming the field; nothing is sent and the form keeps what was typed.
    void valuesNoGameCanHaveAreRefused_data()
    {
        namespace Texts = Kelvane::Client::Resources;
        // The expected field names are resource texts in the client's current language, the same
        // one the dialog is shown in, so the test does not depend on the starting language.
        QTest::addColumn<QString>("sport");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::newRow("not a number as a half's length")
            << QStringLiteral("Football") << QStringLiteral("PeriodDurationBox") << QStringLiteral("ab-99999999999")
            << Texts::App::CreateGame_Futsal_Duration();
        QTest::newRow("negative overtime") << QStringLiteral("Football") << QStringLiteral("OvertimeDurationBox")
                                           << QStringLiteral("-5") << Texts::App::CreateGame_OvertimeDuration();
        QTest::newRow("negative count of removed players")
            << QStringLiteral("Basketball") << QStringLiteral("BasketballRemovedPlayersLimitBox") << QStringLiteral("-1")
            << Texts::App::CreateGame_Basketball_MaxRemovedPlayers();
        QTest::newRow("too long to be a number") << QStringLiteral("Basketball") << QStringLiteral("PeriodDurationBox")
                                                 << QStringLiteral("99999999999") << Texts::App::CreateGame_PeriodDuration();
    }

    void valuesNoGameCanHaveAreRefused()
    {
        QFETCH(QString, sport);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        SignInAndOpenTheForm();
        ManualGame(sport, QStringLiteral("Odd Rules"), QStringLiteral("Even Rules"));
        QVERIFY(TypeInto(qPrintable(box), typed));
        // Counts the creation requests in the whole journal; each comparison adds 0 or 1.
        const auto creations = [this] {
            int count = 0;
            for (const QJsonValue &entry : m_server->journal().toJson(0))
                count += entry.toObject().value(QStringLiteral("path")).toString().endsWith(QStringLiteral("games/creategame"));
            return count;
        };
        // Earlier tests have left their own creations in the journal, so only the difference from
        // this count tells whether the refused form sent anything.
        const int before = creations();
        QVERIFY(Click("createButton"));

        QTRY_VERIFY(DialogService::Instance()->Current());
        const QString text = DialogService::Instance()->Current()->Content();
        QVERIFY2(text.contains(field), qPrintable(text));
        QCOMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::GameCreateView);
        // Keeps the event loop running for a moment, so that a request sent in spite of the
        // refusal has time to reach the journal before the count is compared.
        QTest::qWait(100);
        QCOMPARE(creations(), before);
        // The box must still hold the typed text as it was, "-5" for example, and not a corrected
        // or reset value.
        QCOMPARE(Find(qPrintable(box))->property("text").toString(), typed);
        DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
        // A refused form stays open, so the test has to leave it itself.
        NavigationService::GoGamesListPage();
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
    }

    // Enter right after typing in a rule box creates the game with what was typed.
    void enterKeepsTheValueTypedLast()
    {
        SignInAndOpenTheForm();
        ManualGame(QStringLiteral("Football"), QStringLiteral("Reds"), QStringLiteral("Blues"));
        QVERIFY(TypeInto("PeriodDurationBox", QStringLiteral("33")));
        // Focus is still in the rule box, so nothing but Enter can commit the value: 33 has to be
        // taken over before the request is built.
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QCOMPARE(LastCreation().value(QStringLiteral("Config")).toObject().value(QStringLiteral("PeriodDuration")).toInt(), 33);
        QTRY_VERIFY(Listed(QStringLiteral("Reds"), QStringLiteral("Blues")));
    }

    // A championship game: the championship chosen, both teams picked by type-ahead, the one
    // chosen first left out of the other side's suggestions.
    void championshipGameWithTeamsPickedByTypeAhead()
    {
        // Covers the form's dependent fields in order: the team boxes are disabled until a
        // championship is chosen, and that choice also brings up the rule rows of its sport.
        SignInAndOpenTheForm();
        QVERIFY(Choose("gameTypeBox", QStringLiteral("From a championship")));
        QVERIFY(!Find(QStringLiteral("player1Suggest"))->isEnabled());
        // Choose returns false until the entry is in the picker, so the retry waits for the
        // championships to arrive and stops at the first successful choice.
        QTRY_VERIFY(Choose("championshipBox", QStringLiteral("Demo Hockey Cup")));
        QTRY_VERIFY(Find(QStringLiteral("player1Suggest"))->isEnabled());
        QTRY_VERIFY(Find(QStringLiteral("HockeyPeriodDurationRow"))->isVisible());

        QVERIFY(Click("player1Suggest"));
        Type(QStringLiteral("river"));
        QTRY_COMPARE(Find(QStringLiteral("player1Suggest"))->property("suggestions").toList().size(), 1);
        // Down moves to the first suggestion and Return takes it; the box then shows the team's
        // short title.
        QTest::keyClick(m_window, Qt::Key_Down);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(Find(QStringLiteral("player1Suggest"))->property("text").toString(), QStringLiteral("RIV"));
        QTRY_VERIFY(!Find(QStringLiteral("player1Suggest"))->property("isSuggestionListOpen").toBool());
        // Return also submits the form, as the test of Enter shows, so this makes sure that the
        // Return which picked a suggestion did not go on to create the game.
        QCOMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::GameCreateView);

        QVERIFY(Click("player2Suggest"));
        Type(QStringLiteral("hockey"));
        // The search word fits several teams, so the home team's absence from the three offers
        // comes from the exclusion and not from the typed text.
        const QVariantList offered = Find(QStringLiteral("player2Suggest"))->property("suggestions").toList();
        QCOMPARE(offered.size(), 3);
        for (const QVariant &option : offered)
            QVERIFY(option.toMap().value(QStringLiteral("Title")).toString() != QStringLiteral("RIV"));
        QTest::keyClick(m_window, Qt::Key_Down);
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(Click("createButton"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        const QJsonObject body = LastCreation();
        QCOMPARE(body.value(QStringLiteral("ChampID")).toInt(), 2);
        QCOMPARE(body.value(QStringLiteral("Team1ID")).toInt(), 6);
        QCOMPARE(body.value(QStringLiteral("Type")).toInt(), 2);
        // The list shows full names where the form showed short ones: "RIV" in the box is
        // "Riverside Hockey" here.
        QTRY_VERIFY(Listed(QStringLiteral("Riverside Hockey"), QStringLiteral("Eastfield Hockey")));
    }

    // A game from the schedule: the pickers wait for a championship, the chosen game names both
    // sides, which cannot be typed over, and only the scheduled game is sent.
    void scheduledGameNamesTheSides()
    {
        SignInAndOpenTheForm();
        QVERIFY(Choose("gameTypeBox", Kelvane::Client::Resources::App::CreateGame_GameType_Schedule()));
        QTRY_VERIFY(Find(QStringLiteral("scheduledGameBox"))->isVisible());
        QVERIFY(!Find(QStringLiteral("scheduledGameBox"))->isEnabled());
        QVERIFY(!Find(QStringLiteral("player1Suggest"))->isVisible());
        QTRY_VERIFY(Choose("championshipBox", QStringLiteral("Demo Hockey Cup")));
        auto *games = Find(QStringLiteral("scheduledGameBox"));
        // Both conditions are awaited together, because the picker is usable only once it is
        // enabled and the championship's games are loaded.
        QTRY_VERIFY(games->isEnabled() && games->property("count").toInt() == 2);
        games->setProperty("currentIndex", 0);
        // The first game is taken by index, with the same pair of steps as in Choose: set the
        // index, then emit the signal that stands for a user's choice.
        QVERIFY(QMetaObject::invokeMethod(games, "activated", Q_ARG(int, 0)));
        auto *home = Find(QStringLiteral("player1NameBox"));
        QTRY_COMPARE(home->property("text").toString(), QStringLiteral("NOR"));
        QVERIFY(home->property("readOnly").toBool());
        // A read-only box is still visible and enabled, so the click goes through; the typed
        // letters then have to leave its text as it was.
        QVERIFY(Click(home));
        Type(QStringLiteral("xyz"));
        QCOMPARE(home->property("text").toString(), QStringLiteral("NOR"));
        QVERIFY(Click("createButton"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        const QJsonObject body = LastCreation();
        QCOMPARE(body.value(QStringLiteral("ScheduleGameID")).toInt(), 5);
        QCOMPARE(body.value(QStringLiteral("Type")).toInt(), 0);
        QTRY_VERIFY(Listed(QStringLiteral("Northport Hockey"), QStringLiteral("Riverside Hockey")));
    }

    // The form of two sports in both languages.
    void formInBothLanguages_data()
    {
        // Sports are given by ID because their names depend on the language, while the ID is the
        // same in each row.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("sport");
        QTest::newRow("futsal en") << QStringLiteral("en") << 14;
        QTest::newRow("tennis en") << QStringLiteral("en") << 4;
        QTest::newRow("futsal ru") << QStringLiteral("ru") << 14;
        QTest::newRow("tennis ru") << QStringLiteral("ru") << 4;
    }

    void formInBothLanguages()
    {
        QFETCH(QString, language);
        QFETCH(int, sport);
        // The language is shared by the whole client, so the starting one is kept here and put
        // back at the end for later tests.
        const QString started = StringService::LanguageCode();
        // Switched before the form is opened, so that the page is built with the texts of this
        // language; the type entry chosen below is looked up in the same language.
        StringService::SetLanguageCode(language);
        SignInAndOpenTheForm();
        QVERIFY(Choose("gameTypeBox", Kelvane::Client::Resources::App::CreateGame_GameType_Manual()));
        const QList<QObject *> sports = ViewModel()->property("AvailableSport").value<QList<QObject *>>();
        const auto at = std::find_if(sports.begin(), sports.end(), [sport](QObject *item) { return item->property("Id").toInt() == sport; });
        QVERIFY(at != sports.end());
        // The position in the view model's sport list serves as the picker's index, so both must
        // have the same order. The next check confirms it by comparing the ID that was actually
        // taken.
        QVERIFY(QMetaObject::invokeMethod(Find(QStringLiteral("sportBox")), "activated", Q_ARG(int, int(at - sports.begin()))));
        QCOMPARE(ViewModel()->property("Sport").value<QObject *>()->property("Id").toInt(), sport);
        QVERIFY(TypeInto("championshipNameBox", QStringLiteral("Friendly")));
        QVERIFY(TypeInto("player1NameBox", QStringLiteral("Northport")));
        QVERIFY(TypeInto("player2NameBox", QStringLiteral("Riverside")));
        QVERIFY(Find(QStringLiteral("rulesSection"))->isVisible());
        // Comparing with a condition checks both directions: the row has to show for its own sport
        // and be hidden for the other.
        QVERIFY(Find(QStringLiteral("SetsCountRow"))->isVisible() == (sport == 4));
        QVERIFY(Find(QStringLiteral("PauseAfterGoalRow"))->isVisible() == (sport == 14));
        // Leaves by Cancel, so these rows add no games to the shared list.
        QVERIFY(Click("cancelButton"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        StringService::SetLanguageCode(started);
    }
};

// Supplies main() and runs the private slots as tests. The moc output is included after it because
// a Q_OBJECT class defined in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(GameCreateUiTest)
#include "tst_gamecreate_ui.moc"
