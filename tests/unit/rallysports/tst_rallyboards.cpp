// The volleyball, badminton and table tennis boards on real records: what each shows and hides by
// the game's state, and a swap of the board's sides.
#include "../../support/GameManageFakes.h"

#include "client/model/data/BadmintonGame.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/data/VolleyballGame.h"
#include "client/resources/Scoreboard.h"
#include "client/viewmodels/scoreboard/BadmintonScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/TableTennisScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/VolleyballScoreboardViewModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Kelvane::Client::ViewModels::Scoreboard;
using Kelvane::Client::Model::BaseDataModel;

namespace {

class Session : public IScoreboardSession
{
public:
    BaseDataModel *Game = nullptr;
    [[nodiscard]] BaseDataModel *ActiveGame() const override { return Game; }
};

// A board of the sport over its fixture record with the given changes.
struct Board
{
    // The order of the three members matters: they are destroyed in reverse, so the view model
    // goes first, then the session it was created with, and the record both rely on goes last.
    std::unique_ptr<BaseDataModel> game;
    Session session;
    std::unique_ptr<BaseScoreboardViewModel> vm;

    // Any sport name other than "volleyball" and "badminton" builds the table tennis record and
    // board; both chains of conditions must agree so that the record's type fits the view model.
    Board(const QString &sport, const QJsonObject &changes)
    {
        if (sport == QLatin1String("volleyball"))
            game = FixtureRecord<Kelvane::Client::Model::Data::VolleyballGame>(QStringLiteral("volleyball.json"), changes);
        else if (sport == QLatin1String("badminton"))
            game = FixtureRecord<Kelvane::Client::Model::Data::BadmintonGame>(QStringLiteral("badminton.json"), changes);
        else
            game = FixtureRecord<Kelvane::Client::Model::Data::TableTennisGame>(QStringLiteral("tennistable.json"), changes);
        // The session gets its record before Create() receives the session, so a view model that
        // asks for the active game finds it from the start.
        session.Game = game.get();
        if (sport == QLatin1String("volleyball"))
            vm.reset(VolleyballScoreboardViewModel::Create(&session));
        else if (sport == QLatin1String("badminton"))
            vm.reset(BadmintonScoreboardViewModel::Create(&session));
        else
            vm.reset(TableTennisScoreboardViewModel::Create(&session));
    }
    // Destroy() runs in the destructor's body, while the record and the session still exist; the
    // members are released only afterwards.
    ~Board() { vm->Destroy(); }
    // Reads by property name at run time: a misspelt name doesn't fail to compile but gives an
    // empty string.
    [[nodiscard]] QString Text(const char *name) const { return vm->property(name).toString(); }
};

} // namespace

class TestRallyBoards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for each row of the slot with the same name plus "_data", so the
    // two names must be changed together.
    void showsAndHidesByState_data();
    void showsAndHidesByState();
    void swapExchangesSetsAndServe_data();
    void swapExchangesSetsAndServe();
};

void TestRallyBoards::showsAndHidesByState_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<QJsonObject>("changes");
    // Keys are names of view model properties and values are what they must hold, so a row can
    // check different properties without a new column.
    QTest::addColumn<QVariantMap>("expected");
    const QString complete = Kelvane::Client::Resources::Scoreboard::MatchComplete();
    const QString timeout = Kelvane::Client::Resources::Scoreboard::Timeout();
    const auto volley = [](bool matchScores, const QString &status) {
        return QVariantMap{{QStringLiteral("IsMatchScoreAvailable"), matchScores},
                           {QStringLiteral("GameStatusText"), status}};
    };
    QTest::newRow("volleyball rally") << "volleyball" << QJsonObject{{"StatusGame", 1}} << volley(true, "");
    QTest::newRow("volleyball timeout") << "volleyball" << QJsonObject{{"StatusGame", 5}} << volley(false, timeout);
    // StatusGame is 1 as in the rally row, so Status 4 alone makes the difference: the match
    // scores disappear and the text changes from empty to the completion text.
    QTest::newRow("volleyball complete") << "volleyball" << QJsonObject{{"Status", 4}, {"StatusGame", 1}}
                                         << volley(false, complete);
    const auto table = [](bool shown) { return QVariantMap{{QStringLiteral("ShowScore"), shown}}; };
    QTest::newRow("table tennis before the match") << "table tennis" << QJsonObject{{"PeriodStatus", 0}} << table(false);
    QTest::newRow("table tennis before a set") << "table tennis" << QJsonObject{{"PeriodStatus", 11}} << table(true);
    QTest::newRow("table tennis set over") << "table tennis" << QJsonObject{{"PeriodStatus", 13}} << table(true);
    // Of the four values tried, only 0 hides the score; even the unknown -1 shows it.
    QTest::newRow("table tennis unknown") << "table tennis" << QJsonObject{{"PeriodStatus", -1}} << table(true);
}

void TestRallyBoards::showsAndHidesByState()
{
    QFETCH(QString, sport);
    QFETCH(QJsonObject, changes);
    QFETCH(QVariantMap, expected);
    Board board(sport, changes);
    // The board takes its copy through a queued call.
    QTRY_VERIFY(!board.Text("LeftPlayerName").isEmpty());
    // Values are compared as variants, so a property the board lacks yields an invalid variant and
    // fails even where false or an empty text is expected.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(board.vm->property(it.key().toLatin1().constData()), it.value());
}

void TestRallyBoards::swapExchangesSetsAndServe_data()
{
    QTest::addColumn<QString>("sport");
    // Only the sport varies: all three boards get the same changes and must show the same results.
    QTest::newRow("volleyball") << "volleyball";
    QTest::newRow("badminton") << "badminton";
    QTest::newRow("table tennis") << "table tennis";
}

void TestRallyBoards::swapExchangesSetsAndServe()
{
    QFETCH(QString, sport);
    // Home has won two sets to one and serves.
    Board board(sport, {{"Score", "2:1|25:20|23:25|15:13|3:1"}, {"ServePlayer", 1}, {"StatusGame", 2}, {"PeriodStatus", 12}});
    // The first pair of Score, "2:1", is the sets, so the left side shows 2 and the right 1.
    // Waiting for this value lets the queued copy arrive, and the checks after it can then read at
    // once.
    QTRY_COMPARE(board.Text("LeftPlayerMatchScore"), QStringLiteral("2"));
    QCOMPARE(board.Text("RightPlayerMatchScore"), QStringLiteral("1"));
    QVERIFY(board.vm->property("IsLeftPlayerServe").toBool());
    QVERIFY(!board.vm->property("IsRightPlayerServe").toBool());

    // The spy starts once the first copy has arrived, so that the names announced by that load are
    // not counted as the swap's.
    QSignalSpy spy(board.vm.get(), &BaseDataModel::PropertyChanged);
    // Only the signal is sent and the record stays as it is: the same 2:1 with home serving must
    // now read 1 on the left, 2 on the right, with the serve on the right.
    Q_EMIT board.session.RotateScoreboard();
    QTRY_COMPARE(board.Text("LeftPlayerMatchScore"), QStringLiteral("1"));
    QCOMPARE(board.Text("RightPlayerMatchScore"), QStringLiteral("2"));
    QVERIFY(!board.vm->property("IsLeftPlayerServe").toBool());
    QVERIFY(board.vm->property("IsRightPlayerServe").toBool());
    QStringList names;
    // Each spy entry is one emission, and its first argument is the name of the changed property;
    // the order of emission is kept.
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    // The board's own four follow the base's names.
    QCOMPARE(names.mid(names.size() - 4), (QStringList{"LeftPlayerMatchScore", "RightPlayerMatchScore",
                                                        "IsLeftPlayerServe", "IsRightPlayerServe"}));
    // The last four names are already fixed by the comparison above, so this one must have come
    // before them.
    QVERIFY(names.contains(QStringLiteral("LeftPlayerName")));
}

QTEST_MAIN(TestRallyBoards)
#include "tst_rallyboards.moc"
