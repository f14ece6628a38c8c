#include "../hockey/ActionLogCapture.h"

#include "api/datacontract/request/GameConfigContract.h"
#include "api/http/APIHttpClient.h"
#include "client/entities/SportItem.h"
#include "client/model/AccountModel.h"
#include "client/model/ChampionshipsModel.h"
#include "client/model/GameModel.h"
#include "client/model/ScheduleGameModel.h"
#include "client/model/data/Game.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/resources/Sport.h"
#include "client/resources/StringService.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/settings/Games.h"
#include "client/settings/Scoreboard.h"
#include "client/viewmodels/live/GameCreateViewModel.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/MemoryCredentialVault.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Kelvane::Client;
using Entities::SportItem;
using Helpers::DialogRequest;
using Helpers::DialogService;
using Helpers::NavigationFrame;
using Helpers::NavigationService;
using ViewModels::Live::GameCreateViewModel;
using Config = Kelvane::Api::DataContract::Request::GameConfigContract;

namespace {

// Every row flag of the form, in the order the form hides them.
const QStringList AllFlags{
    "IsPeriodDurationVisible",        "IsSetsCountVisible",          "IsReverseTimerVisible",
    "IsGenderFieldVisible",           "IsHockeyPeriodDurationVisible", "IsWarmUpDurationVisible",
    "IsShootoutDurationVisible",      "IsGameIndexVisible",          "IsPlayerRemovalDurationVisible",
    "IsOvertimeDurationVisible",      "IsDeciderTypeVisible",        "IsRuleSetVisible",
    "IsPointsInSetVisible",           "IsDartsDeciderTypeVisible",   "IsDartsLegsCountVisible",
    "IsScoreboardTypeSelectorVisible", "IsPeriodsCountVisible",      "IsFaultLimitVisible",
    "IsAttackDurationVisible",        "IsTennisTieBreakSetTypeVisible", "IsPauseAfterGoalVisible",
    "IsOutAllowedVisible",            "IsCornerKickAllowedVisible",  "IsBasketballRemovedPlayersLimitVisible"};

// Closes dialogs one by one until none is current, so dialogs queued behind the first go too. It
// relies on Close() taking the dialog out of Current(); otherwise the loop would not end. The
// short wait at the end lets the event loop handle what the closing has posted.
void CloseDialogs()
{
    // Current() is asked again on each pass and no pointer is kept, since closing a dialog may
    // bring up another or leave none.
    while (DialogService::Instance()->Current())
        DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
    // A turn of the event loop, so that deferred work of the closed dialogs runs here and not in
    // the middle of the next step.
    QTest::qWait(1);
}

// An option list's values, or a text list as it is: what the form offers.
QVariant Offered(const QVariant &list)
{
    // Just a QVariantList is unpacked. A QStringList such as the set counts, the QList<int> of
    // hockey lengths and plain values such as "15" or true pass through unchanged, so the caller
    // can use one comparison for lists and single values alike.
    if (list.metaType() != QMetaType::fromType<QVariantList>())
        return list;
    // The items are maps, of which "Value" is kept and the caption dropped: options with the
    // values 0 and 1 become the list {0, 1}. An item without that key would give an invalid
    // QVariant and so fail the comparison.
    QVariantList values;
    for (const QVariant &item : list.toList())
        values << item.toMap().value(QStringLiteral("Value"));
    return values;
}

// A saved configuration as the service's wire names give it.
Config SavedConfig(const QJsonObject &wire)
{
    // Wire data that cannot be read gives a default configuration instead of an error. A mistake
    // in a row's JSON therefore shows up later, as a form value that differs from the expected
    // one.
    return Kelvane::Api::Json::Read<Config>(wire).value_or(Config{});
}

} // namespace

// The slots run in the order of their declaration, a slot with a _data partner once per row. The
// helpers above the slots are not slots themselves, so Qt Test does not run them as tests.
class GameCreateViewModelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Kelvane::Platform::ScopedLocalSettingsFile> m_settings;
    // Held by value and handed out by address in initTestCase, so it has to outlive the account.
    // cleanupTestCase withdraws the pointer before this object goes.
    Kelvane::Platform::MemoryCredentialVault m_vault;
    // One server for all tests. Its journal is what Creations() reads, and the tests that count
    // requests depend on resetToSeed() in init leaving no creations of an earlier row behind.
    std::unique_ptr<Standin::StandinServer> m_server;
    // The root frame of the navigation service, which gets a raw pointer to it. A successful
    // creation is expected to move this frame to the list of available games.
    std::unique_ptr<NavigationFrame> m_frame;
    // Logged in once in initTestCase and kept until cleanupTestCase, as the tests need a session
    // but do not test the login.
    std::unique_ptr<Model::AccountModel> m_account;
    // Owned here and lent to the forms as a raw pointer. Its signals GameCreated and
    // GameCreationFailed tell the tests that the answer to a creation has arrived.
    std::unique_ptr<Model::GameModel> m_games;
    // Source of the championships and teams that Championship() and Team() look up. Both lists
    // fill some time after a form has asked for them.
    std::unique_ptr<Model::ChampionshipsModel> m_championships;
    // Lent to the forms like the two models above; no test calls it directly.
    std::unique_ptr<Model::ScheduleGameModel> m_schedule;

    // Builds a form on whatever the settings hold at this moment. The form gets raw pointers to
    // the models, so it must be gone before cleanup() resets them; the tests ensure this by
    // keeping it in a local variable.
    std::unique_ptr<GameCreateViewModel> Form()
    {
        // The form takes its starting values from the settings while it is built, so a test has to
        // write a setting before this call for it to count.
        return std::make_unique<GameCreateViewModel>(m_games.get(), m_championships.get(), m_schedule.get());
    }

    // A form that opens on the sport as if it was the one chosen last.
    std::unique_ptr<GameCreateViewModel> FormOf(int sport, Enums::GameType type = Enums::GameType::Manual)
    {
        // The number comes from a data table and is cast without a check. Rows use the service's
        // ids, for example 4 for tennis and 4001 for tie-break.
        Settings::Games::SetLastSport(static_cast<Kelvane::Api::Enums::Sport>(sport));
        // Written for each form, because without a stored type the form opens as a championship
        // game, as firstStart shows, while most tests need a manual one.
        Settings::Games::SetGameType(type);
        return Form();
    }

    // The creation requests the stand-in received, in order.
    QList<QJsonObject> Creations() const
    {
        // Rebuilt from the journal at each call, so a list taken earlier does not grow when
        // another request arrives.
        QList<QJsonObject> bodies;
        // The journal also holds the requests for lists and for the login. Comparing the end of
        // the path picks out the creations whatever prefix the service address adds.
        for (const QJsonValue &entry : m_server->journal().toJson(0)) {
            const QJsonObject o = entry.toObject();
            // The journal keeps a body as text, so it is parsed a second time here. A body that is
            // not a JSON object would give an empty object but would still be counted.
            if (o.value(QStringLiteral("path")).toString().endsWith(QStringLiteral("games/creategame")))
                bodies << QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8()).object();
        }
        return bodies;
    }

    // Fills the three texts that a manual game cannot be created without. requestOfEverySport
    // later finds the same texts in the request as Title, Op1 and Op2.
    static void Name(GameCreateViewModel &form)
    {
        form.setChampionshipName(QStringLiteral("Friendly"));
        form.setPlayer1Name(QStringLiteral("Reds"));
        form.setPlayer2Name(QStringLiteral("Blues"));
    }

    // Returns nullptr as long as the championships have not arrived or the id is not among them.
    // Tests therefore poll it with QTRY_VERIFY before using the result. The object belongs to the
    // model, so the pointer must not be kept past the test.
    Model::Data::Championship *Championship(int id) const
    {
        for (Model::Data::Championship *champ : m_championships->Championships()->Items())
            if (champ->ID() == id)
                return champ;
        return nullptr;
    }

    // Works like Championship(), but the teams arrive only after a championship has been selected
    // on a form. Waiting for a team before that selection would run into the timeout.
    Model::Data::Team *Team(int id) const
    {
        for (Model::Data::Team *team : m_championships->Teams()->Items())
            if (team->ID() == id)
                return team;
        return nullptr;
    }

private Q_SLOTS:
    // Runs once before all tests. If one of its checks fails, Qt Test runs no test function at
    // all, so a server that does not start or a login that fails gives one clear failure and not
    // one per row.
    void initTestCase()
    {
        // Set before the account model exists, so that the login works with the in-memory vault
        // and not with the credentials of the machine.
        Kelvane::Platform::CredentialVault::SetCurrent(&m_vault);
        // Fixed, because some tests compare literal English names. init() does not set it again,
        // so a test that changes the language has to put English back.
        Services::StringService::SetLanguageCode(QStringLiteral("en"));
        m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
        // A result of 0 means that the server is not running. The address is read from it
        // afterwards and given to the HTTP client before the first model sends a request.
        QVERIFY(m_server->start() != 0);
        Kelvane::Api::Http::APIHttpClient::SetServiceUrl(m_server->baseUrl());
        m_account = std::make_unique<Model::AccountModel>();
        // The spy exists before Login() is called, so the signal cannot be missed however quickly
        // the answer comes.
        QSignalSpy in(m_account.get(), &Model::AccountModel::LoggedIn);
        m_account->Login(QStringLiteral("demo"), QStringLiteral("demo"));
        QVERIFY(in.wait(5000));
    }

    // Runs before each test function and each data row. The settings come first, since models and
    // forms may read them, and the server is reset before the new models can load anything from
    // it.
    void init()
    {
        // A scope of its own for each row. firstStart needs settings without a last sport, and
        // missingFieldsSendNothing needs them without a saved configuration, so nothing may carry
        // over from an earlier row.
        m_settings = std::make_unique<Kelvane::Platform::ScopedLocalSettingsFile>();
        m_frame = std::make_unique<NavigationFrame>();
        NavigationService::SetRootFrame(m_frame.get());
        // Gives navigation a known starting page. Because it is not the games list, the wait for
        // AvailableGamesView in requestOfEverySport can succeed only through a navigation made
        // after this point.
        NavigationService::GoAuthPage(true);
        // Brings back the seed data, so a game created by one row is not counted by the next.
        // requestOfTheOtherGameTypes needs this to find exactly one game of its two teams.
        m_server->resetToSeed();
        m_games = std::make_unique<Model::GameModel>();
        m_championships = std::make_unique<Model::ChampionshipsModel>();
        m_schedule = std::make_unique<Model::ScheduleGameModel>();
    }

    // Also runs after a failed test, so it cannot assume that a dialog was closed or that a test
    // came to its end. Apart from the dialogs, it takes down in reverse order what init() set up.
    void cleanup()
    {
        // First, while models, frame and settings still exist, because closing a dialog may run
        // code that uses them.
        CloseDialogs();
        m_schedule.reset();
        m_championships.reset();
        m_games.reset();
        // The navigation service holds a raw pointer to the frame. It is cleared before the frame
        // is destroyed, or the service would be left pointing at freed memory until the next
        // init().
        NavigationService::SetRootFrame(nullptr);
        m_frame.reset();
        m_settings.reset();
    }

    void cleanupTestCase()
    {
        // The account goes while the vault is still set, so anything it does with credentials on
        // its way out finds one.
        m_account.reset();
        Kelvane::Platform::CredentialVault::SetCurrent(nullptr);
    }

    // Which rows each sport shows, what their lists offer and what they start with (no saved values).
    void rowsOfEverySport_data()
    {
        // "shown" names the flags that must be true; the flags of AllFlags that are not in it must
        // be false. "values" maps property names to what they hold when the form opens: a list of
        // offers or a starting value.
        QTest::addColumn<int>("sport");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QVariantMap>("values");
        // Returns a QVariant holding a QStringList. The exact type matters, because variants of a
        // string list and of a QVariantList do not compare equal even with the same content.
        const auto texts = [](std::initializer_list<const char *> items) {
            QStringList list;
            for (const char *item : items)
                list << QString::fromLatin1(item);
            return QVariant(list);
        };
        // Returns a QVariantList of ints, the shape Offered() produces from a list of option maps.
        const auto values = [](std::initializer_list<int> items) {
            QVariantList list;
            for (int item : items)
                list << item;
            return QVariant(list);
        };
        // The list is checked for futsal; the other sports with a warm-up check just the starting
        // value "0".
        const QVariant warmUp = texts({"0", "3", "5", "7"});
        const QVariant removal = texts({"1", "2", "3", "4", "5"});
        // Numbers in quotes are deliberate: the property holds text, and in Qt 6 the variants "15"
        // and 15 are not equal. A value with the prefix "App:" is a text key, which the test
        // replaces by the text itself.
        QTest::newRow("soccer") << 1 << QStringList{"IsPeriodDurationVisible", "IsOvertimeDurationVisible", "IsReverseTimerVisible"}
                                << QVariantMap{{"PeriodDuration", "15"}, {"PeriodDurationTitle", QStringLiteral("App:CreateGame_Futsal_Duration")}};
        // The rule set row is visible even though it offers the single value 0, so visibility does
        // not depend on there being a choice.
        QTest::newRow("futsal") << 14
                                << QStringList{"IsPeriodDurationVisible", "IsReverseTimerVisible", "IsWarmUpDurationVisible",
                                               "IsPlayerRemovalDurationVisible", "IsOvertimeDurationVisible", "IsRuleSetVisible",
                                               "IsCornerKickAllowedVisible", "IsOutAllowedVisible", "IsPauseAfterGoalVisible"}
                                << QVariantMap{{"WarmUpDurationOptionsArr", warmUp}, {"WarmUpDuration", "0"},
                                               {"PlayerRemovalDurationOptions", removal}, {"PlayerRemovalDuration", "2"},
                                               {"OvertimeDuration", "5"}, {"RuleSetOptions", values({0})}, {"SelectedRuleSet", 0},
                                               {"PeriodDuration", "15"}, {"IsOutAllowed", true}, {"IsCornerKickAllowed", true},
                                               {"IsPauseAfterGoal", false}, {"CanChangePeriodDuration", true}};
        QTest::newRow("handball") << 8
                                  << QStringList{"IsPeriodDurationVisible", "IsReverseTimerVisible", "IsWarmUpDurationVisible",
                                                 "IsPlayerRemovalDurationVisible", "IsOvertimeDurationVisible"}
                                  << QVariantMap{{"WarmUpDuration", "0"}, {"PlayerRemovalDuration", "2"}, {"OvertimeDuration", "5"}};
        // Hockey has its own period field with whole numbers, 15 and a QList<int>, where other
        // sports use texts. It shows no overtime row, yet its request carries an overtime of 5, as
        // the hockey row of requestOfEverySport expects.
        QTest::newRow("hockey") << 2 << QStringList{"IsHockeyPeriodDurationVisible", "IsReverseTimerVisible", "IsPlayerRemovalDurationVisible"}
                                << QVariantMap{{"HockeyPeriodDurationOptionsArr", QVariant::fromValue(QList<int>{5, 7, 10, 15, 20})},
                                               {"HockeyPeriodDuration", 15}, {"PlayerRemovalDurationOptions", removal},
                                               {"PlayerRemovalDuration", "2"}};
        // Starts with rule set 0, so the period is the 10 of that set and can be changed.
        // dependentChoices covers the sets that fix it.
        QTest::newRow("basketball") << 3
                                    << QStringList{"IsReverseTimerVisible", "IsBasketballRemovedPlayersLimitVisible",
                                                   "IsPeriodDurationVisible", "IsOvertimeDurationVisible", "IsRuleSetVisible",
                                                   "IsScoreboardTypeSelectorVisible"}
                                    << QVariantMap{{"BasketballRemovedPlayersLimit", "0"}, {"PeriodDuration", "10"},
                                                   {"OvertimeDuration", "5"}, {"RuleSetOptions", values({0, 1, 2, 3, 4})},
                                                   {"SelectedRuleSet", 0}, {"ScoreboardTypeOptions", values({0, 1})},
                                                   {"SelectedScoreboardTypeItem", 0}};
        QTest::newRow("ice basketball") << 3001
                                        << QStringList{"IsReverseTimerVisible", "IsPeriodDurationVisible", "IsOvertimeDurationVisible",
                                                       "IsScoreboardTypeSelectorVisible"}
                                        << QVariantMap{{"PeriodDuration", "10"}, {"OvertimeDuration", "5"},
                                                       {"ScoreboardTypeOptions", values({0, 1})}};
        // The scoreboard starts with 3, the second of the two offers, so the starting value is not
        // simply the first of the list.
        QTest::newRow("tennis") << 4
                                << QStringList{"IsSetsCountVisible", "IsWarmUpDurationVisible", "IsDeciderTypeVisible",
                                               "IsScoreboardTypeSelectorVisible"}
                                << QVariantMap{{"SetsCountArr", texts({"3", "5"})}, {"SetsCount", "3"}, {"WarmUpDuration", "0"},
                                               {"DeciderTypesOptions", values({1, 2})}, {"DeciderTypeItem", 1},
                                               {"ScoreboardTypeOptions", values({2, 3})}, {"SelectedScoreboardTypeItem", 3}};
        // Offers a single set as well, and starts with it. The type options 2 and 3 are values of
        // their own and differ from tennis, which offers 1 and 2.
        QTest::newRow("tie-break") << 4001
                                   << QStringList{"IsSetsCountVisible", "IsTennisTieBreakSetTypeVisible", "IsScoreboardTypeSelectorVisible"}
                                   << QVariantMap{{"SetsCountArr", texts({"1", "3", "5"})}, {"SetsCount", "1"},
                                                  {"TennisTieBreakSetTypeOptions", values({2, 3})}, {"TennisTieBreakSetTypeItem", 2}};
        QTest::newRow("table tennis") << 10 << QStringList{"IsSetsCountVisible"}
                                      << QVariantMap{{"SetsCountArr", texts({"3", "5", "7"})}, {"SetsCount", "7"}};
        // TeamGender 0 is the starting choice; value 1 goes out as "female" in
        // requestOfEverySport.
        QTest::newRow("volleyball") << 6
                                    << QStringList{"IsGenderFieldVisible", "IsSetsCountVisible", "IsPointsInSetVisible",
                                                   "IsScoreboardTypeSelectorVisible"}
                                    << QVariantMap{{"PointsInSetOptions", texts({"15", "25"})}, {"PointsInSet", "25"},
                                                   {"SetsCountArr", texts({"3", "5", "7", "9"})}, {"SetsCount", "5"},
                                                   {"ScoreboardTypeOptions", values({0, 1, 2})}, {"SelectedScoreboardTypeItem", 0},
                                                   {"TeamGender", 0}};
        // Just one set count is offered, but the row is still shown. The scoreboard starts with 2,
        // unlike volleyball, which starts with 0.
        QTest::newRow("beach volleyball") << 29 << QStringList{"IsSetsCountVisible", "IsScoreboardTypeSelectorVisible"}
                                          << QVariantMap{{"SetsCountArr", texts({"3"})}, {"SelectedScoreboardTypeItem", 2}};
        QTest::newRow("teqvoly") << 601 << QStringList{"IsSetsCountVisible", "IsScoreboardTypeSelectorVisible"}
                                 << QVariantMap{{"SetsCountArr", texts({"3", "5"})}, {"SetsCount", "3"},
                                                {"SelectedScoreboardTypeItem", 2}};
        QTest::newRow("teqball") << 1027 << QStringList{"IsSetsCountVisible"} << QVariantMap{{"SetsCountArr", texts({"3"})}};
        QTest::newRow("billiard") << 12 << QStringList{"IsSetsCountVisible"} << QVariantMap{{"SetsCount", "9"}};
        QTest::newRow("badminton") << 16 << QStringList{"IsSetsCountVisible", "IsPointsInSetVisible"}
                                   << QVariantMap{{"SetsCountArr", texts({"3", "5"})}, {"SetsCount", "3"},
                                                  {"PointsInSetOptions", texts({"11", "21"})}, {"PointsInSet", "21"}};
        // Two counts are independent here: sets start at 1 and legs at 7, each with its own list.
        QTest::newRow("darts") << 21 << QStringList{"IsDartsDeciderTypeVisible", "IsDartsLegsCountVisible", "IsSetsCountVisible"}
                               << QVariantMap{{"DartsDeciderTypeOptions", values({1, 2})}, {"DartsDeciderTypeItem", 1},
                                              {"DartsLegsOptions", texts({"3", "5", "7", "9"})}, {"DartsLegsCount", "7"},
                                              {"SetsCountArr", texts({"1", "3", "5"})}, {"SetsCount", "1"}};
        QTest::newRow("rounds") << 609 << QStringList{"IsSetsCountVisible"}
                                << QVariantMap{{"SetsCountArr", texts({"1", "3", "5", "7", "9"})}, {"SetsCount", "3"}};
        // One map for both cricket sports, so a change here applies to 66 and 661 alike. The
        // period count is an int that belongs to an option list, not a text like the period
        // lengths elsewhere.
        const QVariantMap cricket{{"PeriodsCountOptions", values({6, 8, 10, 12, 15, 16, 20, 50})}, {"PeriodsCount", 12},
                                  {"DeciderTypesOptions", values({1, 2})}, {"DeciderTypeItem", 1},
                                  {"FaultLimitOptions", values({0, 5, 7, 10, 15, 20, 9999})}, {"FaultLimit", 0},
                                  {"FaultLimitTitle", QStringLiteral("App:CreateGame_Cricket_FaultLimit_Out_Title")}};
        QTest::newRow("cricket") << 66 << QStringList{"IsPeriodsCountVisible", "IsDeciderTypeVisible", "IsFaultLimitVisible"} << cricket;
        QTest::newRow("cyber cricket") << 661 << QStringList{"IsPeriodsCountVisible", "IsDeciderTypeVisible", "IsFaultLimitVisible"}
                                       << cricket;
        QTest::newRow("kabaddi") << 6601 << QStringList{"IsPeriodDurationVisible", "IsAttackDurationVisible"}
                                 << QVariantMap{{"PeriodDuration", "20"}, {"AttackDuration", "20"},
                                                {"PeriodDurationTitle", QStringLiteral("App:CreateGame_Kabaddi_PeriodDuration")}};
        // PenaltySeriesDurationTitle has a hockey text of its own. The length starts at 5 here and
        // for futsal penalties, but at 10 for the basketball shoot-out.
        QTest::newRow("hockey shoot-out") << 201 << QStringList{"IsShootoutDurationVisible", "IsGameIndexVisible"}
                                          << QVariantMap{{"ShootoutDuration", "5"}, {"GameIndex", "0"},
                                                         {"PenaltySeriesDurationTitle", QStringLiteral("App:CreateGame_Hockey_BullitsDuration")}};
        QTest::newRow("futsal penalties") << 1401 << QStringList{"IsShootoutDurationVisible", "IsGameIndexVisible"}
                                          << QVariantMap{{"ShootoutDuration", "5"}};
        QTest::newRow("basketball shoot-out") << 301 << QStringList{"IsShootoutDurationVisible", "IsGameIndexVisible"}
                                              << QVariantMap{{"ShootoutDuration", "10"}};
        // An empty list means that all flags have to be false. HasRules and HasOtherConfigs are
        // checked as values, because the general check at the end of the test skips sports without
        // rows.
        QTest::newRow("boxing") << 9 << QStringList{} << QVariantMap{{"HasRules", false}, {"HasOtherConfigs", false}};
        QTest::newRow("touch tennis") << 4002 << QStringList{} << QVariantMap{{"HasRules", false}};
    }

    // Opens a form for the sport without touching it and compares flags, offers and starting
    // values by property name. A new row flag must be added to AllFlags as well as to the table,
    // since the loop goes through AllFlags.
    void rowsOfEverySport()
    {
        QFETCH(int, sport);
        QFETCH(QStringList, shown);
        QFETCH(QVariantMap, values);
        auto form = FormOf(sport);
        // Checked first, because a sport number the form does not know would leave no sport to ask
        // for its id.
        QVERIFY(form->Sport());
        QCOMPARE(form->Sport()->IdValue(), sport);
        // Compares in both directions: a missing row fails and so does a row too many. The flag's
        // name is the failure message, as the bare comparison would not tell which one was wrong.
        for (const QString &flag : AllFlags)
            QVERIFY2(form->property(qPrintable(flag)).toBool() == shown.contains(flag), qPrintable(flag));
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            // A copy, because a caption has to be turned from key to text. For example,
            // "App:CreateGame_Futsal_Duration" loses its first four characters, and the rest is
            // looked up in the resources. Numbers and lists are left as they are.
            QVariant expected = it.value();
            // Captions are given by their text keys: the texts are those of the language in use.
            if (expected.typeId() == QMetaType::QString && expected.toString().startsWith(QLatin1String("App:")))
                expected = Services::StringService::Text(QStringLiteral("Resources"), expected.toString().mid(4));
            // The variants have to agree in value and kind, so this also catches a property that
            // changes from text to number.
            QCOMPARE(Offered(form->property(qPrintable(it.key()))), expected);
        }
        // A sport with rows must have at least one of the two groups, or its rows would be in
        // neither. Which group it is differs by sport and is not checked here.
        if (!shown.isEmpty())
            QVERIFY(form->HasRules() || form->HasOtherConfigs());
    }

    // Rows of one sport do not linger after another, and a choice of the earlier sport's list stays.
    void changingTheSportHidesTheEarlierRows()
    {
        // Tennis starts with "3" sets. Soccer has no sets row, so the row disappears while the
        // value behind it stays, which is what the next checks compare.
        auto form = FormOf(4);
        QCOMPARE(form->SetsCount(), QStringLiteral("3"));
        form->setSport(SportItem::Find(1));
        QVERIFY(!form->IsSetsCountVisible());
        QCOMPARE(form->SetsCount(), QStringLiteral("3"));
        QCOMPARE(Settings::Games::LastSport(), Kelvane::Api::Enums::Sport::Soccer);
        // The unknown sport takes away all rows, including those of soccer, and is itself stored
        // as last sport, with the number 0.
        form->setSport(SportItem::Unknown());
        for (const QString &flag : AllFlags)
            QVERIFY2(!form->property(qPrintable(flag)).toBool(), qPrintable(flag));
        QCOMPARE(int(Settings::Games::LastSport()), 0);
    }

    // Covers fields that change when another one is set. Everything happens inside the setters, so
    // the checks follow at once without waiting for the event loop.
    void dependentChoices()
    {
        // Basketball rule sets 2 and 4 fix the period at 20 and lock it; back at 0 it unlocks and keeps 20.
        auto form = FormOf(3);
        // The starting point, with rule set 0 and a period of 10. Without this check the later
        // unlocking would prove little.
        QVERIFY(form->CanChangePeriodDuration());
        form->setSelectedRuleSetValue(2);
        QCOMPARE(form->PeriodDuration(), QStringLiteral("20"));
        QVERIFY(!form->CanChangePeriodDuration());
        form->setSelectedRuleSetValue(0);
        QVERIFY(form->CanChangePeriodDuration());
        QCOMPARE(form->PeriodDuration(), QStringLiteral("20"));
        // A look is kept as soon as it is chosen.
        form->setSelectedScoreboardTypeItemValue(1);
        // No create command has run by now, so the look reaches the settings through the setter
        // itself. The game configuration, in contrast, is expected in the settings after a
        // creation.
        QCOMPARE(Settings::Scoreboard::Basketball(), Enums::ScoreboardType::FullHD);

        // The cricket rule set names the fault limit.
        auto cricket = FormOf(66);
        // Set to 2 first, because the form starts with 1 and its title would otherwise be right
        // without any change.
        cricket->setDeciderTypeItemValue(2);
        QCOMPARE(cricket->FaultLimitTitle(), Resources::App::CreateGame_Cricket_FaultLimit_Wicket_Title());
        cricket->setDeciderTypeItemValue(1);
        QCOMPARE(cricket->FaultLimitTitle(), Resources::App::CreateGame_Cricket_FaultLimit_Out_Title());
    }

    // The configuration of each sport as it goes on the wire, by the service's names.
    void requestOfEverySport_data()
    {
        // "edits" are properties set on the form after the names; "config" holds the wire names to
        // check. Other keys in the request are not compared, so a row lists just what matters for
        // its sport.
        QTest::addColumn<int>("sport");
        QTest::addColumn<QVariantMap>("edits");
        QTest::addColumn<QVariantMap>("config");
        // An overtime of blanks counts as empty and goes out as 15. A reverse timer gives
        // TimeDirection 0; left off, it gives 1, as in the hockey row.
        QTest::newRow("soccer") << 1 << QVariantMap{{"PeriodDuration", "45"}, {"OvertimeDuration", " "}, {"IsReverseTimer", true}}
                                << QVariantMap{{"PeriodDuration", 45}, {"OvertimeDuration", 15}, {"TimeDirection", 0}};
        // The period comes from the hockey field but goes out under the common name
        // PeriodDuration. The overtime of 5 is sent although hockey has no row for it.
        QTest::newRow("hockey") << 2 << QVariantMap{{"HockeyPeriodDuration", 20}, {"PlayerRemovalDuration", "3"}}
                                << QVariantMap{{"PeriodDuration", 20}, {"TimeDirection", 1}, {"RemoveDuration", 3}, {"OvertimeDuration", 5}};
        // Rule set 3 leaves the period at 10, since 2 and 4 are the sets that fix it at 20.
        QTest::newRow("basketball") << 3 << QVariantMap{{"BasketballRemovedPlayersLimit", "4"}, {"SelectedRuleSet", 3}}
                                    << QVariantMap{{"PeriodDuration", 10}, {"TimeDirection", 1}, {"OvertimeDuration", 5},
                                                   {"MaxRemove", 4}, {"RuleSet", 3}};
        // An emptied period falls back to 10, the length this sport starts with.
        QTest::newRow("ice basketball") << 3001 << QVariantMap{{"PeriodDuration", ""}}
                                        << QVariantMap{{"PeriodDuration", 10}, {"TimeDirection", 1}, {"OvertimeDuration", 5}};
        // The form asks for the most sets played, the wire for the sets needed to win, which is
        // the majority: 5 / 2 + 1 = 3 in whole numbers. The decider type goes out unchanged.
        QTest::newRow("tennis") << 4 << QVariantMap{{"SetsCount", "5"}, {"WarmUpDuration", "5"}, {"DeciderTypeItem", 2}}
                                << QVariantMap{{"WinSet", 3}, {"WarmupDuration", 5}, {"DeciderType", 2}};
        // The invalid QVariant stands for no choice. The request then carries type 2, the first of
        // the two offered, and 3 sets become 2 to win.
        QTest::newRow("tie-break without a type") << 4001 << QVariantMap{{"SetsCount", "3"}, {"TennisTieBreakSetTypeItem", QVariant()}}
                                                  << QVariantMap{{"WinSet", 2}, {"DeciderType", 2}};
        // The gender travels as a word, not as the number the form uses. The points were not
        // edited and go out as the 25 the form starts with.
        QTest::newRow("volleyball") << 6 << QVariantMap{{"TeamGender", 1}, {"SetsCount", "3"}}
                                    << QVariantMap{{"Sex", "female"}, {"WinSet", 2}, {"MaxPointWin", 25}};
        QTest::newRow("handball") << 8 << QVariantMap{{"WarmUpDuration", "3"}, {"IsReverseTimer", true}}
                                  << QVariantMap{{"PeriodDuration", 15}, {"TimeDirection", 0}, {"RemoveDuration", 2},
                                                 {"WarmupDuration", 3}, {"OvertimeDuration", 5}};
        // The wire names differ in case and wording from the form's: isOutAllowed begins with a
        // small letter, WarmupDuration has a small u, and IsPauseAfterGoal becomes GoalAutoPause.
        // JSON keys are compared exactly, so these spellings matter.
        QTest::newRow("futsal") << 14 << QVariantMap{{"PeriodDuration", "20"}, {"IsOutAllowed", false}, {"IsPauseAfterGoal", true}}
                                << QVariantMap{{"PeriodDuration", 20}, {"TimeDirection", 1}, {"RemoveDuration", 2},
                                               {"WarmupDuration", 0}, {"OvertimeDuration", 5}, {"isCornerKickAllowed", true},
                                               {"isOutAllowed", false}, {"GoalAutoPause", true}, {"RuleSet", 0}};
        // 7 sets give 4 to win; by the same rule the rounds row below turns 9 into 5.
        QTest::newRow("table tennis") << 10 << QVariantMap{{"SetsCount", "7"}} << QVariantMap{{"WinSet", 4}};
        QTest::newRow("teqvoly") << 601 << QVariantMap{{"SetsCount", "5"}} << QVariantMap{{"WinSet", 3}};
        QTest::newRow("rounds") << 609 << QVariantMap{{"SetsCount", "9"}} << QVariantMap{{"WinSet", 5}};
        // The edit to 3 sets does not change the request: billiard is sent with 5, the majority of
        // the 9 it starts with.
        QTest::newRow("billiard") << 12 << QVariantMap{{"SetsCount", "3"}} << QVariantMap{{"WinSet", 5}};
        QTest::newRow("beach volleyball") << 29 << QVariantMap{} << QVariantMap{{"WinSet", 2}};
        QTest::newRow("teqball") << 1027 << QVariantMap{} << QVariantMap{{"WinSet", 2}};
        // Two rows, as both set counts and both point counts are to be seen on the wire: 5 sets
        // give 3 and 3 sets give 2, while the points go out as chosen.
        QTest::newRow("badminton 5") << 16 << QVariantMap{{"SetsCount", "5"}, {"PointsInSet", "11"}}
                                     << QVariantMap{{"WinSet", 3}, {"MaxPointWin", 11}};
        QTest::newRow("badminton 3") << 16 << QVariantMap{{"SetsCount", "3"}} << QVariantMap{{"WinSet", 2}, {"MaxPointWin", 21}};
        // 5 sets become 3 to win. The emptied legs count is sent as WinRounds 7.
        QTest::newRow("darts") << 21 << QVariantMap{{"SetsCount", "5"}, {"DartsLegsCount", ""}, {"DartsDeciderTypeItem", 2}}
                               << QVariantMap{{"WinSet", 3}, {"WinRounds", 7}, {"DeciderType", 2}};
        // Counts chosen from option lists go out as they are; periods are not reduced to a
        // majority like sets.
        QTest::newRow("cricket") << 66 << QVariantMap{{"PeriodsCount", 20}, {"DeciderTypeItem", 2}, {"FaultLimit", 9999}}
                                 << QVariantMap{{"CountPeriods", 20}, {"DeciderType", 2}, {"MaxFault", 9999}};
        // MaxPointWin carries the length of the series here, not points in a set as in volleyball.
        // GameIndex is text in the form and a number on the wire.
        QTest::newRow("hockey shoot-out") << 201 << QVariantMap{{"ShootoutDuration", "7"}, {"GameIndex", "3"}}
                                          << QVariantMap{{"MaxPointWin", 7}, {"IndexGame", 3}};
        // An emptied length falls back to 10, the basketball starting value, and the untouched
        // index goes out as 0.
        QTest::newRow("basketball shoot-out") << 301 << QVariantMap{{"ShootoutDuration", ""}}
                                              << QVariantMap{{"MaxPointWin", 10}, {"IndexGame", 0}};
        QTest::newRow("kabaddi") << 6601 << QVariantMap{{"AttackDuration", "30"}}
                                 << QVariantMap{{"AttackDuration", 30}, {"PeriodDuration", 20}};
        // A sport without rows still sends a full configuration: counts and lengths are 0, and
        // TimeDirection is -1, which differs from both directions of a running timer.
        QTest::newRow("boxing") << 9 << QVariantMap{} << QVariantMap{{"WinSet", 0}, {"PeriodDuration", 0}, {"TimeDirection", -1}};
    }

    // Runs a manual creation from end to end: edit, send, read the body the server received, then
    // check what the form did after the answer.
    void requestOfEverySport()
    {
        QFETCH(int, sport);
        QFETCH(QVariantMap, edits);
        QFETCH(QVariantMap, config);
        auto form = FormOf(sport);
        Name(*form);
        // QVariantMap iterates by key, not in the order written in the row. This matters when one
        // edit changes another field: PeriodDuration would be set before SelectedRuleSet.
        // setProperty returns false for a name the form does not declare, so a misspelled edit
        // fails here.
        for (auto it = edits.cbegin(); it != edits.cend(); ++it)
            QVERIFY2(form->setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
        QSignalSpy created(m_games.get(), &Model::GameModel::GameCreated);
        form->CreateGameCommand()->Execute({});
        QVERIFY(created.wait(5000));
        const QList<QJsonObject> bodies = Creations();
        // Exactly one, which also shows that the journal held no creation from an earlier row.
        QCOMPARE(bodies.size(), 1);
        const QJsonObject body = bodies.first();
        // A manual game names its sport in Type and its sides as texts, and has 0 as scheduled
        // game. The other game types fill these fields differently, as the next test shows.
        QCOMPARE(body.value(QStringLiteral("Type")).toInt(), sport);
        QCOMPARE(body.value(QStringLiteral("Title")).toString(), QStringLiteral("Friendly"));
        QCOMPARE(body.value(QStringLiteral("Op1")).toString(), QStringLiteral("Reds"));
        QCOMPARE(body.value(QStringLiteral("Op2")).toString(), QStringLiteral("Blues"));
        QCOMPARE(body.value(QStringLiteral("ScheduleGameID")).toInt(), 0);
        const QJsonObject wire = body.value(QStringLiteral("Config")).toObject();
        // A key absent from the request gives an invalid QVariant and fails, even where 0 is
        // expected. JSON numbers may come back as another numeric type than int, which Qt 6
        // compares by value.
        for (auto it = config.cbegin(); it != config.cend(); ++it)
            QCOMPARE(wire.value(it.key()).toVariant(), it.value());
        // Every creation: the form's colours without alpha, and manual sets for table tennis.
        QCOMPARE(wire.value(QStringLiteral("ColorTeam1")).toString(), QStringLiteral("#FF262D"));
        QCOMPARE(wire.value(QStringLiteral("ColorTeam2")).toString(), QStringLiteral("#087577"));
        QCOMPARE(wire.value(QStringLiteral("Features")).toObject().value(QStringLiteral("TableTennisManualSets")).toBool(), true);
        // The game is listed, and the form's choices are kept for the next time.
        QTRY_COMPARE(m_frame->CurrentPage(), NavigationService::AvailableGamesView);
        // Written on success; missingFieldsSendNothing checks the opposite, that a creation
        // stopped by empty fields saves nothing.
        QVERIFY(Settings::Games::SavedUserGameConfig().has_value());
        QCOMPARE(Settings::Games::GameType(), Enums::GameType::Manual);
    }

    // A game from the schedule carries only the scheduled game and the configuration; a game of a
    // championship its championship, league and teams, with the championship's sport.
    void requestOfTheOtherGameTypes()
    {
        // The championships come from the server after the form is built, hence the polling before
        // the first selection.
        auto form = FormOf(2, Enums::GameType::Schedule);
        QTRY_VERIFY(Championship(2));
        form->setSelectedChampionship(Championship(2));
        QCOMPARE(form->Sport()->IdValue(), 2);
        // The seed has two scheduled games for this championship. They are loaded after the
        // selection, so the size is polled too.
        QTRY_COMPARE(form->AvailableGames()->Size(), 2);
        form->setSelectedGame(form->AvailableGames()->At(0));
        // Choosing a scheduled game fills in the names of the sides, which the user would
        // otherwise type or pick.
        QCOMPARE(form->Player1Name(), form->AvailableGames()->At(0)->OpponentHome()->DisplayName());
        QSignalSpy created(m_games.get(), &Model::GameModel::GameCreated);
        // Serves the failure message alone: when no GameCreated arrives, the text tells a refusal
        // by the server from no answer at all.
        QSignalSpy failed(m_games.get(), &Model::GameModel::GameCreationFailed);
        form->CreateGameCommand()->Execute({});
        QVERIFY2(created.wait(5000), failed.isEmpty() ? "no answer" : qPrintable(failed.first().first().toString()));
        QJsonObject body = Creations().last();
        QCOMPARE(body.value(QStringLiteral("ScheduleGameID")).toInt(), form->AvailableGames()->At(0)->ID());
        // The service gets the scheduled game's id, while sport, championship and team stay 0
        // although the form knows them.
        QCOMPARE(body.value(QStringLiteral("Type")).toInt(), 0);
        QCOMPARE(body.value(QStringLiteral("ChampID")).toInt(), 0);
        QCOMPARE(body.value(QStringLiteral("Team1ID")).toInt(), 0);
        // The configuration is still sent in full; 15 is the hockey length the form starts with.
        QCOMPARE(body.value(QStringLiteral("Config")).toObject().value(QStringLiteral("PeriodDuration")).toInt(), 15);
        QCOMPARE(Settings::Games::LastLiveGameChampID(), 2);

        // Second form in the same test, on the same models. Its request is therefore taken with
        // last(), as the journal already holds the first one.
        auto championship = FormOf(1, Enums::GameType::Championship);
        QTRY_VERIFY(Championship(1));
        championship->setSelectedChampionship(Championship(1));
        // Teams and leagues arrive separately after the selection, so both are awaited before the
        // form is filled.
        QTRY_VERIFY(Team(1) && Team(3));
        QTRY_VERIFY(championship->AvailableLeagues()->Size() > 0);
        // The team with the higher id plays at home, so swapped sides would show in Team1ID and
        // Team2ID.
        championship->setPlayer1Team(Team(3));
        championship->setPlayer2Team(Team(1));
        championship->setLeague(championship->AvailableLeagues()->At(0));
        created.clear();
        championship->CreateGameCommand()->Execute({});
        QVERIFY(created.wait(5000));
        body = Creations().last();
        QCOMPARE(body.value(QStringLiteral("ChampID")).toInt(), 1);
        QCOMPARE(body.value(QStringLiteral("Team1ID")).toInt(), 3);
        QCOMPARE(body.value(QStringLiteral("Team2ID")).toInt(), 1);
        QCOMPARE(body.value(QStringLiteral("SubchampID")).toInt(), championship->AvailableLeagues()->At(0)->ID());
        QCOMPARE(body.value(QStringLiteral("Type")).toInt(), 1);
        QCOMPARE(body.value(QStringLiteral("ScheduleGameID")).toInt(), 0);
        // The stand-in lists both as games of their sports with the teams' names.
        m_games->UpdateGames();
        // Created after UpdateGames(), which works because the list arrives through the event loop
        // that wait() runs.
        QSignalSpy listed(m_games.get(), &Model::GameModel::GamesListUpdated);
        QVERIFY(listed.wait(5000));
        // Home and away have to match in this order, and the count has to be exactly 1, so a game
        // listed twice or with its sides swapped fails.
        int found = 0;
        for (const auto &game : m_games->Games()) {
            if (game->OpponentHome() == Team(3)->Name() && game->OpponentAway() == Team(1)->Name())
                ++found;
        }
        QCOMPARE(found, 1);
    }

    // Once a team is chosen for one side, the suggestions for the other must no longer offer it.
    // The search text then narrows what remains.
    void suggestionsLeaveOutTheOtherSide()
    {
        auto form = FormOf(1, Enums::GameType::Championship);
        QTRY_VERIFY(Championship(1));
        // Set up before the championship is selected, because that selection loads the teams and
        // so has to refresh the offers.
        QSignalSpy offered(form.get(), &GameCreateViewModel::Player2FoundResultsChanged);
        form->setSelectedChampionship(Championship(1));
        QTRY_VERIFY(Team(1) && Team(4));
        QVERIFY(offered.count() > 0);
        form->setPlayer1Team(Team(1));
        QCOMPARE(form->Player1Name(), Team(1)->DisplayName());
        // Reduces the options to team ids for comparison. An option without a team becomes 0,
        // which marks the entry saying that nothing was found.
        const auto teamsOf = [](const QList<GameCreateViewModel::TeamOption> &options) {
            QList<int> ids;
            for (const auto &option : options)
                ids << (option.Value() ? option.Value()->ID() : 0);
            return ids;
        };
        // Team 1 is missing, as it plays on the other side. The order is part of the check: 3, 2,
        // 4 is not the order of the ids.
        QCOMPARE(teamsOf(form->Player2FoundResults()), (QList<int>{3, 2, 4}));
        // No remaining team matches, and the list then holds one entry with a text and no team
        // instead of being empty. A user of the list has to expect an option whose Value() is
        // null.
        form->setPlayer2SearchQuery(QStringLiteral("north"));
        QCOMPARE(teamsOf(form->Player2FoundResults()), (QList<int>{0}));
        QCOMPARE(form->Player2FoundResults().first().Title(), Resources::App::Suggest_NotFound());
        form->setPlayer2SearchQuery(QStringLiteral("WES"));
        QCOMPARE(teamsOf(form->Player2FoundResults()), (QList<int>{4}));
    }

    // Required fields by game type and sport: the error, a Warn record naming what is missing, nothing sent.
    void missingFieldsSendNothing_data()
    {
        // "type" is the number of the game type: 0 manual, 1 from the schedule, 2 championship.
        // "target" is the exact text of the log record, in which -1 stands for something not
        // chosen.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sport");
        QTest::addColumn<QString>("target");
        QTest::newRow("manual without away name") << 0 << 1 << QStringLiteral("Champ:'Friendly'|P1:'Reds'|P2:''");
        QTest::newRow("schedule without game") << 1 << 1 << QStringLiteral("SelectedGame:'-1'");
        QTest::newRow("championship without away team") << 2 << 1 << QStringLiteral("SelectedChamp:'1'|P1:3|P2:-1");
        // The names are filled in for this row; what is missing is the period count. The test
        // brings that about with a saved configuration of another sport, since a form without one
        // starts with 12 periods.
        QTest::newRow("cricket without periods") << 0 << 66 << QStringLiteral("PeriodsCount:'-1'|FaultLimit:'0'");
    }

    // Leaves one required thing out for each row, runs the command and expects the dialog, one
    // warning and no request.
    void missingFieldsSendNothing()
    {
        QFETCH(int, type);
        QFETCH(int, sport);
        QFETCH(QString, target);
        // Has to come before FormOf(), because the form reads the saved configuration when it is
        // built. The configuration has no period count, so cricket opens with an empty one.
        if (sport == 66)
            Settings::Games::SetSavedUserGameConfig(SavedConfig(QJsonObject{{"PeriodDuration", 45}}));
        auto form = FormOf(sport, static_cast<Enums::GameType>(type));
        Name(*form);
        // Takes back one of the names just filled in. The schedule row needs no such step, as it
        // simply has no game selected.
        if (type == 0 && sport != 66)
            form->setPlayer2Name(QString());
        // The championship and the home team are chosen and the away team is left open, which
        // gives P1:3 and P2:-1 in the record.
        if (type == 2) {
            QTRY_VERIFY(Championship(1));
            form->setSelectedChampionship(Championship(1));
            QTRY_VERIFY(Team(3));
            form->setPlayer1Team(Team(3));
        }
        // Must exist before the command runs, as the warning is written during it.
        ActionLogCapture log;
        form->CreateGameCommand()->Execute({});
        // No waiting here: the check for empty fields answers at once, without the server.
        QVERIFY(DialogService::Instance()->Current());
        QCOMPARE(DialogService::Instance()->Current()->Content(), Resources::Error::SomeFieldsEmpty());
        QStringList warnings;
        for (const QJsonObject &event : log.Events()) {
            const QJsonObject action = event.value(QStringLiteral("action")).toObject();
            // Other records may be written at the same time, so warnings that carry an action are
            // kept. Type and target are joined by a space to compare them as one text.
            if (event.value(QStringLiteral("level")).toString() == QLatin1String("WARN") && !action.isEmpty())
                warnings << action.value(QStringLiteral("type")).toString() + QLatin1Char(' ') + action.value(QStringLiteral("target")).toString();
        }
        QCOMPARE(warnings, QStringList{QStringLiteral("empty_fields_on_create ") + target});
        // Gives a request sent by mistake time to reach the server; without the wait an empty
        // journal would prove nothing.
        QTest::qWait(50);
        QVERIFY(Creations().isEmpty());
        // The cricket row is exempt because it stored a configuration itself at the start.
        QVERIFY(!Settings::Games::SavedUserGameConfig().has_value() || sport == 66);
    }

    // The configuration of the last game comes back where the fields coincide.
    void savedValuesComeBack_data()
    {
        // "saved" is written with the service's wire names and "values" with the form's property
        // names, so the rows show the reverse of the translation in requestOfEverySport.
        QTest::addColumn<QJsonObject>("saved");
        QTest::addColumn<int>("sport");
        QTest::addColumn<QVariantMap>("values");
        // TimeDirection 0 comes back as a reverse timer. Futsal and soccer share these fields, so
        // lengths and colours carry over.
        QTest::newRow("futsal game into soccer")
            << QJsonObject{{"PeriodDuration", 20}, {"OvertimeDuration", 5}, {"TimeDirection", 0}, {"ColorTeam1", "#112233"},
                           {"ColorTeam2", "#445566"}}
            << 1 << QVariantMap{{"PeriodDuration", "20"}, {"OvertimeDuration", "5"}, {"IsReverseTimer", true},
                                {"OpponentHomeColor", "#112233"}, {"OpponentAwayColor", "#445566"}};
        // Sets needed to win are turned back into the most sets played: 2 * 2 - 1 = 3. Legs follow
        // the same rule: 2 * 4 - 1 = 7.
        QTest::newRow("darts") << QJsonObject{{"WinSet", 2}, {"WinRounds", 4}, {"DeciderType", 2}} << 21
                               << QVariantMap{{"SetsCount", "3"}, {"DartsLegsCount", "7"}, {"DartsDeciderTypeItem", 2}};
        QTest::newRow("volleyball female") << QJsonObject{{"Sex", "female"}, {"WinSet", 2}, {"MaxPointWin", 15}} << 6
                                           << QVariantMap{{"TeamGender", 1}, {"SetsCount", "3"}, {"PointsInSet", "15"}};
        // 45 is not among the lengths hockey offers, but it is still taken over. The form does not
        // limit a restored length to its list.
        QTest::newRow("soccer length into hockey") << QJsonObject{{"PeriodDuration", 45}, {"RemoveDuration", 4}} << 2
                                                   << QVariantMap{{"HockeyPeriodDuration", 45}, {"PlayerRemovalDuration", "4"}};
        // Without a period count or decider type in the saved game, cricket starts with neither,
        // not with its usual 12 and 1. The fault limit, in contrast, has its 0.
        QTest::newRow("another sport into cricket") << QJsonObject{{"PeriodDuration", 45}} << 66
                                                    << QVariantMap{{"PeriodsCount", QVariant()}, {"FaultLimit", 0},
                                                                   {"DeciderTypeItem", QVariant()}};
        // The rule set wins over the saved length: set 4 fixes the period at 20, although 10 was
        // saved.
        QTest::newRow("basketball rule set") << QJsonObject{{"RuleSet", 4}, {"PeriodDuration", 10}, {"MaxRemove", 2}} << 3
                                             << QVariantMap{{"SelectedRuleSet", 4}, {"PeriodDuration", "20"},
                                                            {"BasketballRemovedPlayersLimit", "2"}};
        // A win count of 0 cannot be turned into a number of sets, as 2 * 0 - 1 is -1, so the
        // starting value "1" stays.
        QTest::newRow("tie-break keeps its sets at 0") << QJsonObject{{"WinSet", 0}, {"DeciderType", 3}} << 4001
                                                       << QVariantMap{{"SetsCount", "1"}, {"TennisTieBreakSetTypeItem", 3}};
        QTest::newRow("shoot-out index in plain digits") << QJsonObject{{"IndexGame", 1234}, {"MaxPointWin", 7}} << 201
                                                         << QVariantMap{{"GameIndex", "1234"}, {"ShootoutDuration", "7"}};
        QTest::newRow("kabaddi") << QJsonObject{{"AttackDuration", 30}, {"PeriodDuration", 15}} << 6601
                                 << QVariantMap{{"AttackDuration", "30"}, {"PeriodDuration", "15"}};
        // Lengths and counts that the last game's sport did not set keep the form's defaults.
        QTest::newRow("soccer game into tennis") << QJsonObject{{"PeriodDuration", 45}} << 4
                                                 << QVariantMap{{"SetsCount", "3"}, {"WarmUpDuration", "0"}};
        // The 0 counts as not set, so volleyball keeps its 5 sets and 25 points.
        QTest::newRow("tennis game into volleyball") << QJsonObject{{"WinSet", 0}, {"WarmupDuration", 3}} << 6
                                                     << QVariantMap{{"SetsCount", "5"}, {"PointsInSet", "25"}};
        QTest::newRow("tennis game into hockey") << QJsonObject{{"WinSet", 2}} << 2
                                                 << QVariantMap{{"HockeyPeriodDuration", 15}, {"PlayerRemovalDuration", "2"}};
        QTest::newRow("soccer game into darts") << QJsonObject{{"PeriodDuration", 45}} << 21
                                                << QVariantMap{{"SetsCount", "1"}, {"DartsLegsCount", "7"}};
        // Colours that are no colours fall back to the defaults.
        QTest::newRow("broken colours") << QJsonObject{{"ColorTeam1", "red-ish"}, {"ColorTeam2", ""}} << 9
                                        << QVariantMap{{"OpponentHomeColor", "#FF262D"}, {"OpponentAwayColor", "#087577"}};
    }

    // The configuration is stored before the form is built and the form is then only read. No
    // command runs, so the values can come from nowhere but the settings and the form's defaults.
    void savedValuesComeBack()
    {
        QFETCH(QJsonObject, saved);
        QFETCH(int, sport);
        QFETCH(QVariantMap, values);
        Settings::Games::SetSavedUserGameConfig(SavedConfig(saved));
        auto form = FormOf(sport);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QCOMPARE(form->property(qPrintable(it.key())), it.value());
    }

    // First start: the first sport of the list, the championship type, futsal's own defaults.
    void firstStart()
    {
        // Form() and not FormOf(), which would write a sport and a type and so end the state of a
        // first start.
        auto form = Form();
        QCOMPARE(form->Sport(), SportItem::All().first());
        QVERIFY(form->IsChampionshipGame());
        // Writes the raw number past SetGameType(), as 7 is none of the known types. The form then
        // has no type selected, and all three type checks are false instead of one of them being
        // picked.
        Settings::Games::Storage().Write(Settings::Games::LAST_GAME_TYPE_KEY, 7);
        auto unknownType = Form();
        QVERIFY(!unknownType->SelectedGameType());
        QVERIFY(!unknownType->IsManualGame() && !unknownType->IsScheduledGame() && !unknownType->IsChampionshipGame());
    }

    // The sport list follows a change of the language made while the form is open, and a form made
    // afterwards starts with it: the same items, renamed, ordered by their new names.
    void sportNamesFollowTheLanguage()
    {
        // The form hands out its sports as QObject pointers, so each is cast back to read its
        // name. An object of another class would give a null pointer here.
        const auto names = [](const QList<QObject *> &sports) {
            QStringList out;
            for (QObject *sport : sports)
                out << qobject_cast<SportItem *>(sport)->Name();
            return out;
        };
        // Takes the list by value, so the caller's list stays as it was. Comparing a list with its
        // sorted copy shows that it was already in order.
        const auto ordered = [](QStringList list) {
            std::stable_sort(list.begin(), list.end(),
                             [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
            return list;
        };
        // The language belongs to the whole process and init() leaves it alone, so the test sets
        // its starting point itself.
        Services::StringService::SetLanguageCode(QStringLiteral("en"));
        auto form = FormOf(2);
        // The pointer is kept across the change of language to show that the selected item stays
        // the same object and merely gets another name.
        SportItem *hockey = form->Sport();
        QCOMPARE(hockey->Name(), QStringLiteral("Ice hockey"));
        const QStringList english = names(form->AvailableSportObjects());
        QVERIFY(english.contains(QStringLiteral("Table tennis")));
        QSignalSpy listChanged(form.get(), &GameCreateViewModel::AvailableSportChanged);
        QSignalSpy nameChanged(hockey, &SportItem::NameChanged);

        Services::StringService::SetLanguageCode(QStringLiteral("ru"));
        // Checked without waiting, so the signals have to come during SetLanguageCode(). Exactly
        // one is expected, as the list should be rebuilt once and not once per renamed sport.
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(nameChanged.count(), 1);
        QCOMPARE(form->Sport(), hockey);
        QCOMPARE(hockey->Name(), QStringLiteral("Хоккей"));
        const QStringList russian = names(form->AvailableSportObjects());
        QCOMPARE(russian.size(), english.size());
        QCOMPARE(russian, ordered(russian));
        QVERIFY(russian.contains(Resources::Sport::TableTennis()));
        QVERIFY(!russian.contains(QStringLiteral("Table tennis")));
        // A form built after the change has to start with the same names in the same order as the
        // one that lived through it.
        QCOMPARE(names(FormOf(2)->AvailableSportObjects()), russian);

        // Checks the way back and also leaves English set for the tests that follow. The signal
        // count is now 2 in total, one for each change.
        Services::StringService::SetLanguageCode(QStringLiteral("en"));
        QCOMPARE(names(form->AvailableSportObjects()), english);
        QCOMPARE(listChanged.count(), 2);
    }

    // A double press creates one game; the guard ends with the answer, good or bad.
    void doublePressCreatesOneGame()
    {
        auto form = FormOf(2);
        Name(*form);
        // The answer is held back for 300 ms, so that the second press surely falls into the time
        // in which the first is still open.
        Standin::FaultInjector::Fault slow;
        slow.route = QStringLiteral("games/creategame");
        slow.delayMs = 300;
        m_server->faults().add(slow);
        QSignalSpy created(m_games.get(), &Model::GameModel::GameCreated);
        form->CreateGameCommand()->Execute({});
        form->CreateGameCommand()->Execute({});
        // The guard is up as soon as the command has run, before any answer. This is what makes
        // the second press do nothing.
        QVERIFY(form->IsCreationPending());
        QVERIFY(created.wait(5000));
        // By the time the signal has been handled the guard is down, so the user can create
        // another game.
        QVERIFY(!form->IsCreationPending());
        // Longer than the delay of the answer, so that a second request, had one gone out, would
        // be in the journal before it is counted.
        QTest::qWait(400);
        QCOMPARE(Creations().size(), 1);

        // Answers one creation with an error. The test relies on this fault being used up by one
        // request, because the creation after it has to succeed.
        Standin::FaultInjector::Fault refused;
        refused.route = QStringLiteral("games/creategame");
        refused.codeError = 9;
        refused.errorText = QStringLiteral("no");
        m_server->faults().add(refused);
        QSignalSpy failed(m_games.get(), &Model::GameModel::GameCreationFailed);
        form->CreateGameCommand()->Execute({});
        QVERIFY(failed.wait(5000));
        // A refusal is shown to the user. The dialog is closed before the next try, so that it
        // does not stand in the way of it.
        QVERIFY(DialogService::Instance()->Current());
        CloseDialogs();
        form->CreateGameCommand()->Execute({});
        // wait() looks for a new signal, so the one from the first creation does not count.
        QVERIFY(created.wait(5000));
        // One from the double press, the refused one and the last. The refused request is in the
        // journal as well, since it did reach the server.
        QCOMPARE(Creations().size(), 3);
    }
};

// Supplies main() with an application object, whose event loop the waits need. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(GameCreateViewModelTest)
#include "tst_gamecreate_viewmodel.moc"
