// The period a board names over a real record of its sport: where the management page names a
// period (extra time, the shoot-out), the board names it alike, in both languages, and not as a
// counted half.
#include "FakeBoardGame.h"

#include "api/datacontract/response/FutsalGameContract.h"
#include "api/datacontract/response/HockeyGameContract.h"
#include "api/datacontract/response/SoccerGameContract.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/SoccerGame.h"
#include "client/resources/Scoreboard.h"
#include "client/resources/StringService.h"
#include "client/resources/games/Futsal.h"
#include "client/resources/games/Hockey.h"
#include "client/resources/games/Soccer.h"
#include "client/viewmodels/scoreboard/FutsalScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/HockeyScoreboardViewModel.h"

#include <QTest>

#include <functional>
#include <memory>

namespace Enums = Kelvane::Api::Enums;
namespace Response = Kelvane::Api::DataContract::Response;
namespace Games = Kelvane::Client::Resources::Games;
using Kelvane::Client::Services::StringService;
using Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardViewModel;
using Kelvane::Client::ViewModels::Scoreboard::FutsalScoreboardViewModel;
using Kelvane::Client::ViewModels::Scoreboard::HockeyScoreboardViewModel;
using BoardTexts = Kelvane::Client::Resources::Scoreboard;

namespace {

// A playing game of the sport in the given period.
template <class TContract>
TContract Playing(Enums::Sport sport, Enums::PeriodType periodType, int period)
{
    // One template serves the three contracts because they share these field names. The level
    // "2:2" is split into side scores by the record, and the tests wait for its "2" to know that
    // the record has reached the board.
    TContract contract;
    contract.ID = 4711;
    contract.Sport = sport;
    contract.Status = Enums::GameStatus::Playing;
    contract.OpponentHome = QStringLiteral("Rovers");
    contract.OpponentAway = QStringLiteral("United");
    contract.Score = QStringLiteral("2:2");
    contract.Period = period;
    contract.PeriodType = periodType;
    // Each contract has its own enum type for GameStatus, so the enumerator is looked up through
    // the field's type and not named outright.
    contract.GameStatus = decltype(contract.GameStatus)::Playing;
    return contract;
}

// The board of the sport over its own record, and the record.
struct Board
{
    // Member order matters on destruction, which runs backwards: the view model goes first, then
    // the session it was given, then the record the session points at.
    std::unique_ptr<Kelvane::Client::Model::BaseDataModel> record;
    FakeBoardSession session;
    std::unique_ptr<BaseScoreboardViewModel> vm;
};

// Only hockey and soccer have a branch of their own; any other sport, handball included, gets a
// futsal record. The view models are split differently: hockey has its own, and soccer shares the
// futsal one. The Board lives on the heap, so the session address handed to the view model stays
// valid when the pointer is returned.
std::unique_ptr<Board> Open(Enums::Sport sport, Enums::PeriodType periodType, int period)
{
    auto board = std::make_unique<Board>();
    if (sport == Enums::Sport::Hockey) {
        auto record = std::make_unique<Kelvane::Client::Model::Data::HockeyGame>();
        const auto answer = Playing<Response::HockeyGameContract>(sport, periodType, period);
        record->Update(&answer);
        board->record = std::move(record);
    } else if (sport == Enums::Sport::Soccer) {
        auto record = std::make_unique<Kelvane::Client::Model::Data::SoccerGame>();
        const auto answer = Playing<Response::SoccerGameContract>(sport, periodType, period);
        record->Update(&answer);
        board->record = std::move(record);
    } else {
        auto record = std::make_unique<Kelvane::Client::Model::Data::FutsalGame>();
        const auto answer = Playing<Response::FutsalGameContract>(sport, periodType, period);
        record->Update(&answer);
        board->record = std::move(record);
    }
    // The session only borrows the record, which stays owned by the Board. It is set before the
    // view model is made, so the board finds the game whenever it first reads the session.
    board->session.Active = board->record.get();
    board->vm.reset(sport == Enums::Sport::Hockey ? HockeyScoreboardViewModel::Create(&board->session)
                                                  : FutsalScoreboardViewModel::Create(&board->session));
    return board;
}

// Read by property name, so one helper works through the base class for both view models. A name
// the object lacks would give an empty string, which can't match the expected texts, as those are
// checked to be non-empty.
QString StatusText(const BaseScoreboardViewModel &vm)
{
    return vm.property("GameStatusText").toString();
}

} // namespace

class TestBoardPeriodNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row, also after one that failed halfway. The language is set through a
    // static call and outlives the row, so a "ru" row would otherwise leave Russian to whatever
    // runs next.
    void cleanup() { StringService::SetLanguageCode(QStringLiteral("en")); }

    void periodNamedAsThePageNamesIt_data();
    void periodNamedAsThePageNamesIt();
    void followsTheGameIntoTheShootOut();
};

void TestBoardPeriodNames::periodNamedAsThePageNamesIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Enums::Sport>("sport");
    QTest::addColumn<Enums::PeriodType>("periodType");
    QTest::addColumn<int>("period");
    // Read after the language is set: the page's text of the state.
    QTest::addColumn<std::function<QString()>>("pageText");

    // Returns a function and not a text: the rows are built before any language is chosen, so the
    // name must be looked up later. The number is captured by value because the inner function
    // outlives this call; half(2) puts "2" in place of "{0}".
    const auto half = [](int number) {
        return [number] { return BoardTexts::Info_FutsalPeriod().replace(QStringLiteral("{0}"), QString::number(number)); };
    };
    // Eight rows for each of two languages, sixteen in all, with the language leading the row
    // name, as in "en: soccer, extra time".
    for (const QString language : {QStringLiteral("en"), QStringLiteral("ru")}) {
        const QByteArray in = language.toLatin1();
        QTest::newRow(in + ": soccer, extra time")
            << language << Enums::Sport::Soccer << Enums::PeriodType::Overtime << 3
            << std::function<QString()>(&Games::Soccer::Status_Overtime);
        QTest::newRow(in + ": soccer, penalty shoot-out")
            << language << Enums::Sport::Soccer << Enums::PeriodType::Penalty << 4
            << std::function<QString()>(&Games::Soccer::Status_PenaltySeries);
        QTest::newRow(in + ": futsal, overtime")
            << language << Enums::Sport::Futsal << Enums::PeriodType::Overtime << 3
            << std::function<QString()>(&Games::Futsal::Status_Overtime);
        QTest::newRow(in + ": futsal, penalty series")
            << language << Enums::Sport::Futsal << Enums::PeriodType::Penalty << 4
            << std::function<QString()>(&Games::Futsal::Status_Bullits);
        // Handball is expected to use the futsal text, in line with Open(), which gives it the
        // futsal record and board.
        QTest::newRow(in + ": handball, overtime")
            << language << Enums::Sport::Handball << Enums::PeriodType::Overtime << 3
            << std::function<QString()>(&Games::Futsal::Status_Overtime);
        QTest::newRow(in + ": hockey, shoot-out")
            << language << Enums::Sport::Hockey << Enums::PeriodType::Penalty << 4
            << std::function<QString()>(&Games::Hockey::Period_Bullits);
        // The regular periods keep the board's own counted names.
        QTest::newRow(in + ": soccer, second half")
            << language << Enums::Sport::Soccer << Enums::PeriodType::Common << 2 << std::function<QString()>(half(2));
        QTest::newRow(in + ": futsal, first half")
            << language << Enums::Sport::Futsal << Enums::PeriodType::Common << 1 << std::function<QString()>(half(1));
    }
}

void TestBoardPeriodNames::periodNamedAsThePageNamesIt()
{
    QFETCH(QString, language);
    QFETCH(Enums::Sport, sport);
    QFETCH(Enums::PeriodType, periodType);
    QFETCH(int, period);
    QFETCH(std::function<QString()>, pageText);

    // The language has to be set before the expected text is fetched and before the board is
    // opened, or the two sides could be read in different languages.
    StringService::SetLanguageCode(language);
    const QString expected = pageText();
    // Without this check, a text that resolves to nothing on both sides would compare as equal and
    // the row would pass.
    QVERIFY(!expected.isEmpty());
    const auto board = Open(sport, periodType, period);
    // Waits until the home half of "2:2" is on the board. From then on the record has been copied,
    // so the status can be compared once, without waiting.
    QTRY_COMPARE(board->vm->property("LeftPlayerScore").toString(), QStringLiteral("2"));
    QCOMPARE(StatusText(*board->vm), expected);
}

// The answer that starts the shoot-out renames the period on the board at once.
void TestBoardPeriodNames::followsTheGameIntoTheShootOut()
{
    const auto board = Open(Enums::Sport::Soccer, Enums::PeriodType::Overtime, 3);
    QTRY_COMPARE(StatusText(*board->vm), Games::Soccer::Status_Overtime());
    // The period number stays 3 and only the type changes from Overtime to Penalty, so the new
    // name can come from nothing but the period type.
    const auto shootOut = Playing<Response::SoccerGameContract>(Enums::Sport::Soccer, Enums::PeriodType::Penalty, 3);
    // The cast holds because Open() creates a SoccerGame for Sport::Soccer. The same record is
    // updated in place, so the session's pointer to it stays good.
    static_cast<Kelvane::Client::Model::Data::SoccerGame *>(board->record.get())->Update(&shootOut);
    Q_EMIT board->session.ActiveGameUpdated();
    QTRY_COMPARE(StatusText(*board->vm), Games::Soccer::Status_PenaltySeries());
}

// No window is shown here, so a core application is enough; the QTRY macros still run its event
// loop, which delivers the queued copies.
QTEST_GUILESS_MAIN(TestBoardPeriodNames)
#include "tst_boardperiodnames.moc"
