/*
 * Checks how sport ids turn into page names and how the navigation service moves a frame between
 * pages. The service is static and acts on whichever root frame was set last, so a test sets its
 * own local frame first and reads the outcome from the frame's current page, its history depth and
 * its signals. Requests that cannot be met return false and leave the frame where it was. Which
 * game pages exist depends on what is built into the program, so the expectations ask the service
 * for that.
 */
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/TennisGame.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using Kelvane::Client::Helpers::NavigationFrame;
using Kelvane::Client::Helpers::NavigationService;

class NavigationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test and each data row, also after a failed one, so that no
    // test starts with the frame of another. withoutRootFrameNothingHappens depends on it.
    void cleanup() { NavigationService::SetRootFrame(nullptr); }

    // Several ids may share one page: 4, 4001 and 4002 all lead to the tennis page, and handball
    // uses the futsal page.
    void sportPage_data()
    {
        QTest::addColumn<int>("sport");
        QTest::addColumn<QString>("page");
        // A null string stands for "no page"; QString comparison treats it as equal to an empty
        // one.
        const QString none;
        QTest::newRow("soccer") << 1 << "Games.SoccerGameManageView";
        QTest::newRow("hockey") << 2 << "Games.HockeyGameManageView";
        QTest::newRow("basketball") << 3 << "Games.BasketballGameManageView";
        QTest::newRow("tennis") << 4 << "Games.TennisGameManageView";
        QTest::newRow("tie-break") << 4001 << "Games.TennisGameManageView";
        QTest::newRow("touch tennis") << 4002 << "Games.TennisGameManageView";
        QTest::newRow("volleyball") << 6 << "Games.VolleyballGameManageView";
        QTest::newRow("beach volleyball") << 29 << "Games.VolleyballGameManageView";
        QTest::newRow("teqvoly") << 601 << "Games.VolleyballGameManageView";
        QTest::newRow("handball") << 8 << "Games.FutsalGameManageView";
        QTest::newRow("futsal") << 14 << "Games.FutsalGameManageView";
        QTest::newRow("boxing") << 9 << "Games.BoxingGameManageView";
        QTest::newRow("table tennis") << 10 << "Games.TableTennisGameManageView";
        QTest::newRow("teqball") << 1027 << "Games.TableTennisGameManageView";
        QTest::newRow("billiard") << 12 << "Games.BilliardGameManageView";
        QTest::newRow("badminton") << 16 << "Games.BadmintonGameManageView";
        QTest::newRow("darts") << 21 << "Games.DartsGameManageView";
        QTest::newRow("cricket") << 66 << "Games.CricketGameManageView";
        QTest::newRow("cyber cricket") << 661 << "Games.CricketGameManageView";
        QTest::newRow("hockey shoot-out") << 201 << "Games.PenaltySeriesGameManageView";
        QTest::newRow("basketball shoot-out") << 301 << "Games.PenaltySeriesGameManageView";
        QTest::newRow("futsal penalties") << 1401 << "Games.PenaltySeriesGameManageView";
        QTest::newRow("rounds") << 609 << "Games.RoundsGameManageView";
        QTest::newRow("ice basketball") << 3001 << "Games.IceBasketballGameManageView";
        QTest::newRow("kabaddi") << 6601 << "Games.KabaddiGameManageView";
        QTest::newRow("unknown") << 0 << none;
        // A named sport can be without a page too, and is then answered in the same way as an
        // unknown id.
        QTest::newRow("skeet shooting") << 1025 << none;
        QTest::newRow("negative") << -1 << none;
    }

    void sportPage()
    {
        QFETCH(int, sport);
        QFETCH(QString, page);
        // A sport routes to its page once that page is built into the program, and to none before.
        if (NavigationService::IsPageAvailable(page))
            QCOMPARE(NavigationService::PageForSport(sport), page);
        else
            QCOMPARE(NavigationService::PageForSport(sport), QString());
        // Hockey must be built in. Without this check the test would also pass if no page at all
        // were available.
        QVERIFY(NavigationService::IsPageAvailable(NavigationService::PageForSport(2)));
    }

    void withoutRootFrameNothingHappens()
    {
        QVERIFY(!NavigationService::GoAuthPage(true));
        QVERIFY(!NavigationService::GoGamesListPage());
        QVERIFY(!NavigationService::GoBack());
    }

    void gamePageMissingInThisProgramStaysPut()
    {
        NavigationFrame frame;
        NavigationService::SetRootFrame(&frame);
        NavigationService::GoGamesListPage();
        // Attached after the games list was opened, so that only the refused calls could raise the
        // count.
        QSignalSpy navigated(&frame, &NavigationFrame::navigated);

        // Id 1 has a page name in the table, but 42 is no game object; id 1025 has no page name at
        // all. Both calls must fail without a navigation.
        QVERIFY(!NavigationService::GoGamePage(1, QVariant::fromValue(42)));
        QVERIFY(!NavigationService::GoGamePage(1025, {}));
        QCOMPARE(navigated.count(), 0);
        QCOMPARE(frame.CurrentPage(), NavigationService::AvailableGamesView);
    }

    void gamePageRefusesARecordOfAnotherClass_data()
    {
        // The record is given as a word because the game objects live in the test function, which
        // picks one by that word.
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("opened");
        QTest::newRow("hockey record") << "hockey" << true;
        QTest::newRow("another sport's record") << "tennis" << false;
        QTest::newRow("no record") << "none" << false;
    }

    // The hockey page, id 2, opens only for a hockey record. A refused record leaves the games
    // list on show and is reported by a warning.
    void gamePageRefusesARecordOfAnotherClass()
    {
        QFETCH(QString, record);
        QFETCH(bool, opened);
        NavigationFrame frame;
        NavigationService::SetRootFrame(&frame);
        NavigationService::GoGamesListPage();
        Kelvane::Client::Model::Data::HockeyGame hockey;
        Kelvane::Client::Model::Data::TennisGame tennis;
        // The casts give all branches one type, so the variant holds a plain QObject pointer in
        // every row and the service has to find out the real class by itself. With "none" the
        // variant holds a null pointer and is not an empty variant.
        QObject *game = record == QLatin1String("hockey") ? static_cast<QObject *>(&hockey)
                      : record == QLatin1String("tennis") ? static_cast<QObject *>(&tennis)
                                                          : nullptr;
        // Has to stand before the call. It also demands the message: the test fails if the warning
        // does not come.
        if (!opened)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not run a record")));
        QCOMPARE(NavigationService::GoGamePage(2, QVariant::fromValue(game)), opened);
        QCOMPARE(frame.CurrentPage(), opened ? NavigationService::PageForSport(2) : NavigationService::AvailableGamesView);
    }

    // Opening the settings page twice gives two entries, since equal pages are not merged. After
    // three navigations two pages lie in the history and the third is on show, so the depth is 2.
    void eachNavigationIsANewEntry()
    {
        NavigationFrame frame;
        NavigationService::SetRootFrame(&frame);
        QSignalSpy navigated(&frame, &NavigationFrame::navigated);

        QVERIFY(NavigationService::GoAuthPage(false));
        QVERIFY(NavigationService::GoSettingsPage());
        QVERIFY(NavigationService::GoSettingsPage());
        QCOMPARE(frame.BackStackDepth(), 2);
        QCOMPARE(navigated.count(), 3);
        // The signal's arguments used here are the page at 0, the transition flag at 2 and the
        // flag for a return from the history at 3.
        QCOMPARE(navigated.at(0).at(0).toString(), NavigationService::AuthView);
        QCOMPARE(navigated.at(0).at(2).toBool(), false); // no transition
        QCOMPARE(navigated.at(1).at(2).toBool(), true);

        // Two steps back use up both entries and end on the sign-in page; a third has nothing to
        // return to and gives false.
        QVERIFY(NavigationService::GoBack());
        QVERIFY(NavigationService::GoBack());
        QCOMPARE(frame.CurrentPage(), NavigationService::AuthView);
        QCOMPARE(navigated.constLast().at(0).toString(), NavigationService::AuthView);
        QCOMPARE(navigated.constLast().at(3).toBool(), true); // shown again from the history
        QVERIFY(!NavigationService::GoBack());
    }

    // A page can be entered before it turns out that it cannot be built. Reporting the failure
    // then takes the frame back to the page before it, so the operator is not left on an empty
    // one.
    void pageThatCannotBeBuiltIsReportedAndDropped()
    {
        NavigationFrame frame;
        NavigationService::SetRootFrame(&frame);
        NavigationService::GoGamesListPage();
        QSignalSpy failed(&frame, &NavigationFrame::NavigationFailed);

        NavigationService::GoGameCreatePage();
        frame.ReportNavigationFailed(NavigationService::GameCreateView);

        QCOMPARE(failed.count(), 1);
        // The signal carries the full name with its Kelvane.Client.Views prefix, whereas the pages
        // are compared by their service constants elsewhere.
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Kelvane.Client.Views.Live.GameCreateView"));
        QCOMPARE(frame.CurrentPage(), NavigationService::AvailableGamesView);
    }

    void onlyBuiltPagesAreOffered()
    {
        QVERIFY(NavigationService::IsPageAvailable(NavigationService::AuthView));
        QVERIFY(NavigationService::IsPageAvailable(NavigationService::AvailableGamesView));
        QVERIFY(NavigationService::IsPageAvailable(NavigationService::GameCreateView));
        QVERIFY(NavigationService::IsPageAvailable(NavigationService::PageForSport(2)));
        // A well-formed name is not enough: a page that is not built in is refused, and so is an
        // empty name.
        QVERIFY(!NavigationService::IsPageAvailable(QStringLiteral("Games.CurlingGameManageView")));
        QVERIFY(!NavigationService::IsPageAvailable(QString()));
        // Only management pages show through a frame.
        QObject owner;
        // Stricter than IsPageAvailable: the games list is available, yet it gets no frame because
        // it is not a management page.
        QVERIFY(NavigationService::CreatePageFrame(NavigationService::PageForSport(2), &owner));
        QVERIFY(!NavigationService::CreatePageFrame(NavigationService::AvailableGamesView, &owner));
        QVERIFY(!NavigationService::CreatePageFrame(QStringLiteral("Games.CurlingGameManageView"), &owner));
    }
};

QTEST_GUILESS_MAIN(NavigationTest)
#include "tst_navigation.moc"
