// Every board, in every look, opened as the client opens it (the board windows of the shell, placed
// beside the main window) over a game of the league stand-in taken over by the games model, in a
// real X11 window with the software renderer: at its opening size and at its smallest, in both
// languages, both names, both scores and the status line are shown whole, inside the window and
// apart from each other. With KELVANE_SCREENSHOTS_DIR set, each board is kept there at its opening
// size.
#include "BoardRows.h"
#include "../../support/QuickItems.h"
#include "../../support/StandinSession.h"

#include "client/composition/QmlTypes.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/resources/StringService.h"
#include "client/viewmodels/scoreboard/AppModelScoreboardSession.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <QScreen>

#include <cstdlib>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::Model::GameModel;
using Kelvane::Client::Services::StringService;
using namespace Kelvane::Client::ViewModels::Scoreboard;

namespace {

// Where an item lies in its window, and what keeps it from being read there; empty when nothing.
QString Fault(QQuickItem *item, const QRectF &window, QRectF &placed)
{
    if (!item)
        return QStringLiteral("missing");
    if (!item->isVisible() || item->opacity() == 0)
        return QStringLiteral("hidden");
    placed = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item->property("text").toString().isEmpty())
        return QStringLiteral("empty");
    if (item->property("truncated").toBool())
        return QStringLiteral("cut (\"%1\")").arg(item->property("text").toString());
    // A text wider than its box is drawn past it, over its neighbours.
    const qreal contentWidth = item->property("contentWidth").toReal();
    if (contentWidth > item->width() + 1)
        return QStringLiteral("drawn %1 px wide in a box of %2").arg(contentWidth).arg(item->width());
    if (!window.contains(placed.adjusted(1, 1, -1, -1)))
        return QStringLiteral("outside the window");
    return {};
}

QString Describe(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestBoardLayout : public QObject, protected StandinSession
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void boardShowsBothSidesAndItsStatus_data();
    void boardShowsBothSidesAndItsStatus();
    void secondBoardOpensBesideTheFirst();

private:
    std::unique_ptr<AppModelScoreboardSession> m_boards;
};

void TestBoardLayout::initTestCase()
{
    QVERIFY(StartStandin());
    // The client's own style, set before the first page loads.
    QQuickStyle::setStyle(QLatin1String(Kelvane::Client::Helpers::QmlTypes::ControlStyle));
    m_boards = std::make_unique<AppModelScoreboardSession>(m_app.get());
    ScoreboardWindows::Install(m_engine.get(), m_boards.get());
}

void TestBoardLayout::cleanupTestCase()
{
    ScoreboardWindows::Install(nullptr, nullptr);
    m_boards.reset();
    StopStandin();
}

void TestBoardLayout::boardShowsBothSidesAndItsStatus_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("picture");
    // The blocks that must be read, "scope/name" where a name recurs on the board; "name?" for a
    // block that the board shows only in some states of the game (checked when shown).
    QTest::addColumn<QStringList>("blocks");
    for (const BoardRow &row : BoardRows())
        QTest::newRow(row.tag) << row.board << row.game << row.picture << row.blocks;
}

void TestBoardLayout::boardShowsBothSidesAndItsStatus()
{
    QFETCH(QString, board);
    QFETCH(int, game);
    QFETCH(QString, picture);
    QFETCH(QStringList, blocks);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|\\.qml|TypeError|ReferenceError|[Bb]inding loop")));

    // The game taken over as the operator takes it from the live list.
    GameModel *games = m_app->Games();
    QSignalSpy listed(games, &GameModel::GamesListUpdated);
    games->UpdateGames();
    QVERIFY(listed.wait(5000));
    GameModel::GamePtr record;
    for (const GameModel::GamePtr &candidate : games->Games())
        if (candidate->ID() == game)
            record = candidate;
    QVERIFY2(record, qPrintable(QStringLiteral("no live game %1").arg(game)));
    QSignalSpy managed(games, &GameModel::ManageSuccess);
    games->ManageGame(record, true);
    QTRY_VERIFY(!managed.isEmpty() || games->ActiveGame() == record);

    std::unique_ptr<ScoreboardWindow> window(ScoreboardWindows::Open(board));
    QVERIFY2(window && window->rootObject(), qPrintable(board));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QSize opening = window->size();

    QStringList faults;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("ru")}) {
        StringService::SetLanguageCode(language);
        for (const QSize &size : {opening, QSize(640, 480)}) {
            window->resize(size);
            QTRY_COMPARE(window->rootObject()->size(), QSizeF(size));
            // Let the queued copy of the game arrive and the layouts settle.
            QTest::qWait(300);
            QVERIFY(QuickItems::LaidOut(window.get()));
            const QRectF bounds(QPointF(0, 0), QSizeF(size));
            const QString where = QStringLiteral("%1, %2, %3x%4: ").arg(board, language).arg(size.width()).arg(size.height());
            QList<QPair<QString, QRectF>> placed;
            for (QString block : blocks) {
                const bool optional = block.endsWith(QLatin1Char('?'));
                block.chop(optional ? 1 : 0);
                const QStringList path = block.split(QLatin1Char('/'));
                QQuickItem *item = path.size() == 2 ? QuickItems::Find(*window, qPrintable(path.at(0)), qPrintable(path.at(1)))
                                                    : QuickItems::Find(*window, nullptr, qPrintable(block));
                QRectF rect;
                const QString fault = Fault(item, bounds, rect);
                if (optional && (fault == QLatin1String("hidden") || fault == QLatin1String("empty")))
                    continue;
                if (!fault.isEmpty())
                    faults << where + block + QLatin1Char(' ') + fault + QLatin1Char(' ') + Describe(rect);
                else
                    placed.append({block, rect});
            }
            for (qsizetype i = 0; i < placed.size(); ++i)
                for (qsizetype j = i + 1; j < placed.size(); ++j)
                    if (placed.at(i).second.adjusted(1, 1, -1, -1).intersects(placed.at(j).second.adjusted(1, 1, -1, -1)))
                        faults << where + QStringLiteral("%1 %2 overlaps %3 %4")
                                              .arg(placed.at(i).first, Describe(placed.at(i).second),
                                                   placed.at(j).first, Describe(placed.at(j).second));
            const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
            if (!folder.isEmpty() && size == opening) {
                QDir().mkpath(folder);
                QVERIFY(window->grabWindow().save(QStringLiteral("%1/%2-%3.png").arg(folder, picture, language)));
            }
        }
    }
    StringService::SetLanguageCode(QStringLiteral("en"));
    window.reset();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A board opened while the same one is open (the operator pressed the button twice, or wants it on
// two screens) opens on the same screen offset from it, where both can be seen and moved; a third
// one offset from both.
void TestBoardLayout::secondBoardOpensBesideTheFirst()
{
    GameModel *games = m_app->Games();
    QSignalSpy listed(games, &GameModel::GamesListUpdated);
    games->UpdateGames();
    QVERIFY(listed.wait(5000));
    GameModel::GamePtr record;
    for (const GameModel::GamePtr &candidate : games->Games())
        if (candidate->ID() == 102)
            record = candidate;
    QVERIFY(record);
    QSignalSpy managed(games, &GameModel::ManageSuccess);
    games->ManageGame(record, true);
    QTRY_VERIFY(!managed.isEmpty() || games->ActiveGame() == record);

    std::vector<std::unique_ptr<ScoreboardWindow>> boards;
    for (int opened = 0; opened < 3; ++opened) {
        boards.emplace_back(ScoreboardWindows::Open(QStringLiteral("HockeyScoreboardView")));
        QVERIFY(boards.back() && QTest::qWaitForWindowExposed(boards.back().get()));
    }
    const QRect first = boards.front()->geometry();
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const QRect placed = boards.at(i)->geometry();
        QVERIFY2(boards.at(i)->screen() == boards.front()->screen(), qPrintable(QStringLiteral("board %1 on another screen").arg(i)));
        QVERIFY2(boards.at(i)->screen()->availableGeometry().contains(placed),
                 qPrintable(QStringLiteral("board %1 at %2,%3 %4x%5 out of its screen").arg(i).arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
        QCOMPARE(placed.size(), first.size());
        for (std::size_t j = 0; j < i; ++j) {
            const QPoint apart = placed.topLeft() - boards.at(j)->geometry().topLeft();
            QVERIFY2(std::abs(apart.x()) >= 20 || std::abs(apart.y()) >= 20,
                     qPrintable(QStringLiteral("board %1 at %2,%3 opens on top of board %4 at %5,%6")
                                    .arg(i).arg(placed.x()).arg(placed.y()).arg(j).arg(boards.at(j)->geometry().x()).arg(boards.at(j)->geometry().y())));
        }
    }
}

QTEST_MAIN(TestBoardLayout)
#include "tst_board_layout.moc"
