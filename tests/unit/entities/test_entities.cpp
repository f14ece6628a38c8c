/*
 * Checks how client records are filled from service contracts, turned back into them, copied and
 * compared, and which change names they raise in which order. Displayed names also depend on
 * shared state: the language in StringService and the settings model and user held by
 * SessionContext. The fixture installs a settings model once and sets language and name mode again
 * before each test. Tests that replace the user or settings in SessionContext put a usable state
 * back before they end, because the later ones read the same context.
 */
#include "api/json/JsonCodec.h"
#include "client/entities/LifetimeMessage.h"
#include "client/entities/NamedOption.h"
#include "client/entities/SportItem.h"
#include "client/enums/Enums.h"
#include "client/model/AccountModel.h"
#include "client/model/AppSettingsModel.h"
#include "client/model/SessionContext.h"
#include "client/model/data/Championship.h"
#include "client/model/data/ChatMessage.h"
#include "client/model/data/GameConfig.h"
#include "client/model/data/League.h"
#include "client/model/data/RemovedPlayer.h"
#include "client/model/data/ScheduleGame.h"
#include "client/model/data/Team.h"
#include "client/model/data/User.h"
#include "client/resources/StringService.h"
#include "client/resources/Sport.h"
#include "platform/LocalSettingsStore.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Kelvane::Client::Model::Data;
using Kelvane::Api::DataContract::Request::GameConfigContract;
using Kelvane::Api::DataContract::Response::ChampionshipContract;
using Kelvane::Api::DataContract::Response::ChatMessageContract;
using Kelvane::Api::DataContract::Response::LeagueContract;
using Kelvane::Api::DataContract::Response::RemovedPlayerContract;
using Kelvane::Api::DataContract::Response::ScheduleGameContract;
using Kelvane::Api::DataContract::Response::TeamContract;
using Kelvane::Api::DataContract::Response::UserContract;
using Kelvane::Api::Enums::Gender;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Enums::Sport;
using Kelvane::Api::Enums::TimeDirection;
using Kelvane::Client::Entities::NamedOption;
using Kelvane::Client::Entities::SportItem;
using Kelvane::Client::Model::AppSettingsModel;
using Kelvane::Client::Model::BaseDataModel;
using Kelvane::Client::Model::SessionContext;
using Kelvane::Client::Services::StringService;
using std::chrono::seconds;

namespace {

// Returns the first argument of the recorded signals in order of emission; for PropertyChanged
// that is the property name.
QStringList Names(const QSignalSpy &spy)
{
    QStringList out;
    for (const auto &args : spy)
        out << args.at(0).toString();
    return out;
}

// The sport is fixed to hockey, which teamNames relies on when it looks up the expected catalogue
// entry.
TeamContract TeamOf(int id, const QString &name, const QString &shortName)
{
    TeamContract team;
    team.ID = id;
    team.Name = name;
    team.ShortName = shortName;
    team.Sport = Sport::Hockey;
    return team;
}

} // namespace

class TestEntities : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned by this class: created in initTestCase and deleted in cleanupTestCase. SessionContext
    // receives the same pointer, so it must let go before the delete.
    AppSettingsModel *m_settings = nullptr;

    // Mode 1 shows a team's full name and mode 2 its short name. Records pick the mode up through
    // SessionContext, so no team has to be told about the change.
    void UseMode(int mode)
    {
        m_settings->TeamNameDisplayMode = mode;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The store is pointed at a file in the temporary directory before the settings model is
        // built, so the model already works with that file.
        Kelvane::Platform::LocalSettingsStore::UseFile(m_dir.filePath(QStringLiteral("settings.json")));
        StringService::SetLanguageCode(QStringLiteral("ru"));
        m_settings = new AppSettingsModel();
        SessionContext::SetAppSettings(m_settings);
    }

    void cleanupTestCase()
    {
        // Cleared first so that the context does not keep a pointer to a deleted model.
        SessionContext::SetAppSettings(nullptr);
        delete m_settings;
    }

    void init()
    {
        // Qt Test calls init before each data row as well. Rows that switch to English or to short
        // names therefore cannot affect the next one.
        StringService::SetLanguageCode(QStringLiteral("ru"));
        UseMode(1);
    }

    void gameConfigFromContract_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("pauseAfterGoal");
        QTest::addColumn<bool>("outAllowed");
        QTest::addColumn<bool>("cornerAllowed");
        // The three booleans are missing from this JSON, and the expected values false, true and
        // true are what missing fields turn into.
        QTest::newRow("15 minutes") << QByteArray(R"({"PeriodDuration":15})") << 15 << false << true << true;
        QTest::newRow("0 keeps the length") << QByteArray(R"({"PeriodDuration":0})") << 20 << false << true << true;
        QTest::newRow("negative keeps the length") << QByteArray(R"({"PeriodDuration":-3})") << 20 << false << true
                                                   << true;
        QTest::newRow("optional booleans given")
            << QByteArray(R"({"GoalAutoPause":true,"isOutAllowed":false,"isCornerKickAllowed":false})") << 20 << true
            << false << false;
        QTest::newRow("optional booleans null")
            << QByteArray(R"({"GoalAutoPause":null,"isOutAllowed":null,"isCornerKickAllowed":null})") << 20 << false
            << true << true;
    }

    void gameConfigFromContract()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, period);
        QFETCH(bool, pauseAfterGoal);
        QFETCH(bool, outAllowed);
        QFETCH(bool, cornerAllowed);
        // The starting values make the two rules distinguishable. A period of 20 must survive a
        // zero or negative update, while the pause flag (true) and the out flag (false) are the
        // opposite of what missing or null fields give, so the update has to overwrite them.
        GameConfigContract start;
        start.PeriodDuration = 20;
        start.PauseAfterGoal = true;
        start.IsOutAllowed = false;
        GameConfig config(&start);
        const auto contract = Kelvane::Api::Json::ReadBytes<GameConfigContract>(json);
        // The parsed result may be absent, so it is checked before it is dereferenced.
        QVERIFY(contract);
        config.Update(*contract);
        QCOMPARE(config.PeriodDuration(), period);
        QCOMPARE(config.IsPauseAfterGoal(), pauseAfterGoal);
        QCOMPARE(config.IsOutAllowed(), outAllowed);
        QCOMPARE(config.IsCornerKickAllowed(), cornerAllowed);
    }

    void gameConfigRoundTrip()
    {
        GameConfigContract contract;
        contract.PeriodDuration = 12;
        contract.WarmUpDuration = 3;
        contract.AttackDuration = 30;
        contract.TimeDirection = TimeDirection::Straight;
        contract.TeamColorHome = QStringLiteral("#FF000000");
        contract.Gender = QStringLiteral("1");
        contract.Features = Kelvane::Api::DataContract::Request::FeatureListRequest{true};
        contract.MaxRemovedPlayers = 2;
        GameConfig config(&contract);
        // The contract gives the warm-up in minutes and the attack in seconds, while the record
        // holds both as durations: 3 becomes 180 seconds but 30 stays 30 seconds. Mixing up the
        // two units would show here and in the values converted back below.
        QCOMPARE(config.WarmUpDuration(), seconds(180));
        QCOMPARE(config.AttackDuration(), seconds(30));
        const GameConfigContract back = config.ToContract();
        QCOMPARE(back.WarmUpDuration, 3);
        QCOMPARE(back.AttackDuration, 30);
        QCOMPARE(back.PeriodDuration, 12);
        QCOMPARE(back.TeamColorHome, QStringLiteral("#FF000000"));
        QCOMPARE(back.Gender, QStringLiteral("1"));
        QVERIFY(back.Features && back.Features->TableTennisManualSets);
        QCOMPARE(back.MaxRemovedPlayers, 2);
        // A fraction of a minute is cut off on the way out.
        config.setWarmUpDuration(seconds(150));
        // 150 / 60 is 2.5, which becomes 2 and not 3.
        QCOMPARE(config.ToContract().WarmUpDuration, 2);

        // The same values again raise nothing.
        QSignalSpy spy(&config, &BaseDataModel::PropertyChanged);
        // The record holds 150 seconds from the step above and the contract says 3 minutes, so
        // WarmUpDuration is the one value that differs. The null pointer in the next call changes
        // nothing; its cast is needed because Update also accepts a pointer to another GameConfig.
        config.Update(&contract);
        config.Update(static_cast<const GameConfigContract *>(nullptr));
        QCOMPARE(Names(spy), QStringList{QStringLiteral("WarmUpDuration")});
    }

    void gameConfigDefaults()
    {
        GameConfig config;
        const GameConfigContract contract = config.ToContract();
        QCOMPARE(contract.TimeDirection, TimeDirection::Unknown);
        QCOMPARE(contract.TeamColorHome, QStringLiteral("#FFFF262D"));
        QCOMPARE(contract.TeamColorAway, QStringLiteral("#FF087577"));
        QCOMPARE(contract.PeriodDuration, 0);
        // Comparing with an optional also requires the value to be present, so an unset field
        // would fail even though true is its usual meaning.
        QCOMPARE(contract.IsOutAllowed, std::optional<bool>(true));
        QCOMPARE(contract.IsCornerKickAllowed, std::optional<bool>(true));
        QCOMPARE(contract.PauseAfterGoal, std::optional<bool>(false));
        // The feature list is sent even when its flag is off, and its presence is tested before it
        // is read.
        QVERIFY(contract.Features && !contract.Features->TableTennisManualSets);
        QVERIFY(contract.Gender.isNull());

        GameConfig other;
        other.setPeriodDuration(9);
        other.setGender(QStringLiteral("x"));
        config.Update(&other);
        QCOMPARE(config.PeriodDuration(), 9);
        // Reset is partial: the period goes back to 0, but the gender copied from the other record
        // stays.
        config.Reset();
        QCOMPARE(config.PeriodDuration(), 0);
        QCOMPARE(config.Gender(), QStringLiteral("x"));
    }

    void teamNames_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("additional");
        QTest::addColumn<QString>("search");
        // The additional name is whichever of the two is not displayed. The search text does not
        // follow the mode: it is the name, a space and the short name.
        QTest::newRow("full") << 1 << QStringLiteral("Север") << QStringLiteral("СЕВ") << QStringLiteral("Север")
                              << QStringLiteral("СЕВ") << QStringLiteral("Север СЕВ");
        QTest::newRow("short") << 2 << QStringLiteral("Север") << QStringLiteral("СЕВ") << QStringLiteral("СЕВ")
                               << QStringLiteral("Север") << QStringLiteral("Север СЕВ");
        // A missing short name is not replaced by the full one, so the display name is empty. The
        // search text keeps its separator and ends in a space.
        QTest::newRow("short without a short name") << 2 << QStringLiteral("Север") << QStringLiteral("")
                                                    << QStringLiteral("") << QStringLiteral("Север")
                                                    << QStringLiteral("Север ");
        QTest::newRow("null short name") << 1 << QStringLiteral("Север") << QString() << QStringLiteral("Север")
                                         << QString() << QStringLiteral("Север ");
    }

    void teamNames()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        QFETCH(QString, display);
        QFETCH(QString, additional);
        QFETCH(QString, search);
        UseMode(mode);
        const TeamContract contract = TeamOf(3, name, shortName);
        std::unique_ptr<Team> team(Team::FromContract(&contract));
        QCOMPARE(team->DisplayName(), display);
        QCOMPARE(team->AdditionalName(), additional);
        QCOMPARE(team->SearchSource(), search);
        // Compares pointers: the team refers to the catalogue's own entry and not to a copy of it.
        QCOMPARE(team->Sport(), SportItem::Find(Sport::Hockey));
    }

    void teamNotifiesDerivedNamesAfterItsOwn()
    {
        Team team;
        // Runs before the spy is attached, so the changes it makes are not recorded.
        team.Reset();
        QSignalSpy spy(&team, &BaseDataModel::PropertyChanged);
        team.setName(QStringLiteral("A"));
        team.setShortName(team.ShortName());
        const QStringList derived{QStringLiteral("DisplayName"), QStringLiteral("AdditionalName"),
                                  QStringLiteral("SearchSource")};
        // setName raises its own name and then the three derived ones. Setting the unchanged short
        // name raises no ShortName, yet the three derived names come again, which makes seven in
        // total.
        QCOMPARE(Names(spy), QStringList{QStringLiteral("Name")} + derived + derived);
    }

    void teamWithoutContract()
    {
        std::unique_ptr<Team> team(Team::FromContract(nullptr));
        // Without a contract the texts are null and the sport is a null pointer. Only Reset brings
        // in empty texts and the Unknown sport, so code that reads Sport() before a Reset must
        // expect null.
        QVERIFY(team->Name().isNull());
        QVERIFY(team->ShortName().isNull());
        QVERIFY(team->Sport() == nullptr);
        team->Reset();
        QCOMPARE(team->Name(), QStringLiteral(""));
        // An empty and a null QString compare equal, so the line above would pass for both.
        QVERIFY(!team->Name().isNull());
        QCOMPARE(team->Sport(), SportItem::Unknown());
    }

    void localizedNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("nameEn");
        QTest::addColumn<QString>("expected");
        QTest::newRow("russian") << QStringLiteral("ru") << QStringLiteral("Cup") << QStringLiteral("Кубок");
        QTest::newRow("english") << QStringLiteral("en") << QStringLiteral("Cup") << QStringLiteral("Cup");
        // English falls back to the main name when the English one is empty or null, so a league
        // or cup is not shown without a name.
        QTest::newRow("english without the name") << QStringLiteral("en") << QStringLiteral("")
                                                  << QStringLiteral("Кубок");
        QTest::newRow("english with a null name") << QStringLiteral("en") << QString() << QStringLiteral("Кубок");
    }

    void localizedNames()
    {
        QFETCH(QString, language);
        QFETCH(QString, nameEn);
        QFETCH(QString, expected);
        StringService::SetLanguageCode(language);
        LeagueContract contract;
        contract.Name = QStringLiteral("Кубок");
        contract.NameEN = nameEn;
        contract.ChampinshipId = 8;
        std::unique_ptr<League> league(League::FromContract(&contract));
        QCOMPARE(league->LocalizedName(), expected);
        QCOMPARE(league->ChampionshipID(), 8);
        // The same rule must hold for a championship, here filled through its setters and not from
        // a contract.
        Championship championship;
        championship.setName(QStringLiteral("Кубок"));
        championship.setNameEn(nameEn);
        QCOMPARE(championship.LocalizedName(), expected);
    }

    void championshipTeams()
    {
        ChampionshipContract contract;
        contract.ID = 4;
        contract.Name = QStringLiteral("Лига");
        contract.Sport = Sport::FutsalPenalty;
        contract.Logo = Kelvane::Api::DataContract::Response::LogoBindingContract{7, QStringLiteral("http://logo")};
        contract.Teams = QList<TeamContract>{TeamOf(1, QStringLiteral("A"), QStringLiteral("a")),
                                             TeamOf(2, QStringLiteral("B"), QStringLiteral("b"))};
        std::unique_ptr<Championship> championship(Championship::FromContract(&contract));
        // A championship built from a contract already counts as modified.
        QVERIFY(championship->IsModified());
        QCOMPARE(championship->Teams()->Size(), 2);
        QCOMPARE(championship->Teams()->At(1)->Name(), QStringLiteral("B"));
        QCOMPARE(championship->Logo()->URL(), QStringLiteral("http://logo"));
        QCOMPARE(championship->Sport()->Name(), Kelvane::Client::Resources::Sport::Futsal_Penalty());

        // No list keeps the teams; an empty one empties them; Reset keeps them.
        ChampionshipContract noTeams = contract;
        // The list is optional in the contract, so a missing list and an empty list are different
        // messages to Update.
        noTeams.Teams.reset();
        championship->Update(&noTeams);
        QCOMPARE(championship->Teams()->Size(), 2);
        championship->Reset();
        QCOMPARE(championship->Teams()->Size(), 2);
        QCOMPARE(championship->ID(), 0);
        // The logo object remains after Reset and is itself cleared: its ID goes from 7 to 0.
        QCOMPARE(championship->Logo()->ID(), 0);
        championship->setIsModified(false);
        // Writes back the value it already has. The flag is still raised, so it records that a
        // setter was called and not that something differs.
        championship->setDescription(championship->Description());
        QVERIFY(championship->IsModified());

        // A copy takes the values and teams into its own objects.
        Championship copy;
        copy.Update(championship.get());
        QCOMPARE(copy.Teams()->Size(), 2);
        // Different pointers with equal names show that the copy made its own team objects, so
        // neither championship depends on the other's teams staying alive.
        QVERIFY(copy.Teams()->At(0) != championship->Teams()->At(0));
        QCOMPARE(copy.Teams()->At(0)->Name(), QStringLiteral("A"));

        ChampionshipContract empty = contract;
        empty.Teams = QList<TeamContract>{};
        championship->Update(&empty);
        QCOMPARE(championship->Teams()->Size(), 0);
    }

    void scheduleFullName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("league");
        QTest::addColumn<QString>("homeName");
        QTest::addColumn<QString>("expected");
        // The pattern is the start time in brackets, the game's ID, championship, league and the
        // two opponents. In the next row a null league disappears together with its dot and space.
        QTest::newRow("example") << QStringLiteral("ru") << 1 << QStringLiteral("Group A") << QStringLiteral("North")
                                 << QStringLiteral("[05.03 18:30] 17. Cup. Group A. North - South");
        QTest::newRow("no league") << QStringLiteral("ru") << 1 << QString() << QStringLiteral("North")
                                   << QStringLiteral("[05.03 18:30] 17. Cup. North - South");
        // An empty team name is still a given name, so it is used as it is and leaves two spaces
        // before the dash. Only a null name, as in the next row, brings in the opponent name
        // stored with the game.
        QTest::newRow("empty home name shows nothing") << QStringLiteral("ru") << 1 << QString() << QStringLiteral("")
                                                       << QStringLiteral("[05.03 18:30] 17. Cup.  - South");
        QTest::newRow("null home name shows the game's name")
            << QStringLiteral("ru") << 1 << QString() << QString() << QStringLiteral("[05.03 18:30] 17. Cup. Home - South");
        QTest::newRow("short names") << QStringLiteral("ru") << 2 << QString() << QStringLiteral("North")
                                     << QStringLiteral("[05.03 18:30] 17. Cup. N - S");
        // Only the main championship name is filled in, and the full name has no fallback for it
        // in English. The part stays empty but its dot remains, unlike the localized name of a
        // league.
        QTest::newRow("english without fallback") << QStringLiteral("en") << 1 << QString()
                                                  << QStringLiteral("North")
                                                  << QStringLiteral("[05.03 18:30] 17. . North - South");
    }

    void scheduleFullName()
    {
        QFETCH(QString, language);
        QFETCH(int, mode);
        QFETCH(QString, league);
        QFETCH(QString, homeName);
        QFETCH(QString, expected);
        StringService::SetLanguageCode(language);
        UseMode(mode);
        ScheduleGameContract contract;
        contract.ID = 17;
        // Built as local time and then converted to UTC, so the expected 18:30 holds in whatever
        // time zone the test runs.
        contract.StartAt = QDateTime(QDate(2024, 3, 5), QTime(18, 30), Qt::LocalTime).toUTC();
        contract.ChampionshipName = QStringLiteral("Cup");
        contract.LeagueName = league;
        contract.OpponentHomeName = QStringLiteral("Home");
        // For a null home name the short name is null too, so nothing in the team itself can
        // supply a name.
        contract.OpponentHome = TeamOf(1, homeName, homeName.isNull() ? QString() : QStringLiteral("N"));
        contract.OpponentAwayName = QStringLiteral("Away");
        contract.OpponentAway = TeamOf(2, QStringLiteral("South"), QStringLiteral("S"));
        std::unique_ptr<ScheduleGame> game(ScheduleGame::FromContract(&contract));
        QCOMPARE(game->FullName(), expected);
    }

    void scheduleTimesAndNotifications()
    {
        ScheduleGameContract contract;
        contract.ID = 5;
        // Without a zone the service's time is universal too.
        contract.StartAt = QDateTime(QDate(2024, 3, 5), QTime(15, 30), Qt::LocalTime);
        contract.LeagueName_EN = QStringLiteral("L");
        ScheduleGame game;
        QSignalSpy spy(&game, &BaseDataModel::PropertyChanged);
        game.Update(contract);
        const QDateTime expected = QDateTime(QDate(2024, 3, 5), QTime(15, 30), Qt::UTC).toLocalTime();
        QCOMPARE(game.StartAt(), expected);
        // QDateTime's == compares moments and ignores the zone they are expressed in, so the local
        // form needs its own check.
        QCOMPARE(game.StartAt().timeSpec(), Qt::LocalTime);
        QCOMPARE(game.ToRequestContract().StartAt, QDateTime(QDate(2024, 3, 5), QTime(15, 30), Qt::UTC));
        QCOMPARE(game.ToContract().StartAt, expected);
        const QStringList names = Names(spy);
        // FullName contains the ID, so it is raised right after ID and before the next field is
        // written. A listener can therefore see a full name built from a half-updated game.
        QCOMPARE(names.mid(0, 3), (QStringList{QStringLiteral("ID"), QStringLiteral("FullName"), QStringLiteral("StartAt")}));
        const qsizetype at = names.indexOf(QStringLiteral("LeagueName_EN"));
        // indexOf gives -1 when the name is missing, and the position cannot be 0 because ID comes
        // first.
        QVERIFY(at > 0);
        QCOMPARE(names.mid(at, 3), (QStringList{QStringLiteral("LeagueName_EN"), QStringLiteral("FullName"),
                                                QStringLiteral("LocallizedLeagueName")}));
    }

    void sportCatalogue()
    {
        QCOMPARE(SportItem::Find(Sport::FutsalPenalty)->Name(), Kelvane::Client::Resources::Sport::Futsal_Penalty());
        // The enum has this sport but the catalogue has no entry for it. Find answers with the
        // shared Unknown entry, as it does for the bare number 12345, and not with null.
        QCOMPARE(SportItem::Find(Sport::SkeetShooting), SportItem::Unknown());
        QCOMPARE(SportItem::Find(Sport::Unknown), SportItem::Unknown());
        QCOMPARE(SportItem::Find(12345), SportItem::Unknown());
        QCOMPARE(SportItem::Unknown()->Name(), QStringLiteral("Unknown"));
        QVERIFY(!SportItem::All().contains(SportItem::Unknown()));
        const auto &all = SportItem::All();
        // Compares neighbours, which is enough to show that the whole list is sorted by displayed
        // name in the order of the current locale.
        for (qsizetype i = 1; i < all.size(); ++i)
            QVERIFY(QString::localeAwareCompare(all[i - 1]->Name(), all[i]->Name()) <= 0);
        SportItem other(Sport::Hockey, QString());
        // With a null name the item takes the name of its enum value.
        QCOMPARE(other.Name(), QStringLiteral("Hockey"));
        QVERIFY(other == *SportItem::Find(Sport::Hockey));

        // A record given another object of the same sport raises nothing.
        Team team;
        team.setSport(SportItem::Find(Sport::Hockey));
        QSignalSpy spy(&team, &BaseDataModel::PropertyChanged);
        // This is a different object, but it equals the current sport, so it raises nothing. The
        // change to soccer below accounts for the single entry.
        team.setSport(&other);
        team.setSport(SportItem::Find(Sport::Soccer));
        QCOMPARE(Names(spy), QStringList{QStringLiteral("Sport")});
    }

    void namedOptions()
    {
        // Without a title the option makes one from its value: digits for a number, the key name
        // for an enum. A default-constructed option is the exception, with an empty title although
        // its value is 0.
        QCOMPARE(NamedOption<int>(20).Title(), QStringLiteral("20"));
        QCOMPARE(NamedOption<Gender>(Gender::Female).Title(), QStringLiteral("Female"));
        QCOMPARE(NamedOption<Kelvane::Client::Enums::ScoreboardType>(Kelvane::Client::Enums::ScoreboardType::TennisPro)
                     .Title(),
                 QStringLiteral("TennisPro"));
        QCOMPARE(NamedOption<int>(20, QStringLiteral("twenty")).Title(), QStringLiteral("twenty"));
        QCOMPARE(NamedOption<int>().Title(), QStringLiteral(""));
        QCOMPARE(NamedOption<int>().Value(), 0);
        QVERIFY(NamedOption<int>(5, QStringLiteral("a")) == NamedOption<int>(5, QStringLiteral("b")));
        QVERIFY(NamedOption<int>(5) != NamedOption<int>(6));
        // Equality looks at the value and ignores the title, so the hash must ignore the title
        // too; otherwise equal options could be missed in a QHash or QSet.
        QCOMPARE(qHash(NamedOption<int>(5, QStringLiteral("a"))), qHash(NamedOption<int>(5, QStringLiteral("b"))));
    }

    void userCopiesInOrder()
    {
        UserContract contract;
        contract.ID = 10;
        contract.FirstName = QStringLiteral("Анна");
        contract.Login = QStringLiteral("anna");
        User user;
        QSignalSpy spy(&user, &BaseDataModel::PropertyChanged);
        // The cast chooses between the overloads for a contract and for another User. A null
        // contract leaves the record untouched and silent.
        user.Update(static_cast<const UserContract *>(nullptr));
        QCOMPARE(spy.count(), 0);
        user.Update(&contract);
        // LastName and Role are listed although the contract here never sets them: unset fields
        // are copied as well, and LastName ends up null.
        QCOMPARE(Names(spy), (QStringList{QStringLiteral("ID"), QStringLiteral("FirstName"), QStringLiteral("LastName"),
                                          QStringLiteral("Login"), QStringLiteral("Role")}));
        QVERIFY(user.LastName().isNull());
        User copy;
        copy.Update(&user);
        QCOMPARE(copy.Login(), QStringLiteral("anna"));
        QCOMPARE(copy.ID(), 10);
    }

    void chatMessages()
    {
        UserContract me;
        me.ID = 10;
        User user(&me);
        // The message decides its direction by comparing its sender with the signed-in user, so
        // that user has to be in place before the message is mapped.
        SessionContext::SetUser(&user);
        ChatMessageContract contract;
        // Larger than a 32-bit integer can hold, so an ID narrowed on its way into the record
        // would fail the comparison.
        contract.Id = 5000000000LL;
        contract.Sender = 10;
        contract.Status = 0;
        std::unique_ptr<ChatMessage> message(ChatMessage::Mapper(&contract));
        QCOMPARE(message->ID(), 5000000000LL);
        QVERIFY(message->IsOutgoing());
        QVERIFY(!message->IsIncoming());
        QVERIFY(!message->IsReaded());
        QSignalSpy spy(&*message, &BaseDataModel::PropertyChanged);
        ChatMessage::Updater(message.get(), &contract);
        // The same contract again is silent for the plain fields, but these three names are raised
        // even though their values did not change.
        QCOMPARE(Names(spy), (QStringList{QStringLiteral("IsReaded"), QStringLiteral("IsOutgoing"),
                                          QStringLiteral("IsIncoming")}));
        // 11 is not the signed-in user's 10, so the message turns incoming, and status 1 makes it
        // read.
        contract.Sender = 11;
        contract.Status = 1;
        ChatMessage::Updater(message.get(), &contract);
        QVERIFY(message->IsIncoming());
        QVERIFY(message->IsReaded());
        std::unique_ptr<ChatMessage> other(ChatMessage::Mapper(nullptr));
        // The comparer matches by ID. A message mapped from null does not match until it is given
        // the same ID, and a null argument counts as no match.
        QVERIFY(!ChatMessage::Comparer(message.get(), other.get()));
        other->setID(message->ID());
        QVERIFY(ChatMessage::Comparer(message.get(), other.get()));
        QVERIFY(!ChatMessage::Comparer(message.get(), nullptr));
        // The context holds a pointer to the local user, so it is cleared before that user goes
        // out of scope.
        SessionContext::SetUser(nullptr);
    }

    void removedPlayer()
    {
        const RemovedPlayerContract contract{3, OpponentSide::Away, 120};
        RemovedPlayer player(&contract);
        QCOMPARE(player.ID(), 3);
        QCOMPARE(player.Team(), OpponentSide::Away);
        QCOMPARE(player.Time(), 120);
        RemovedPlayer copy;
        copy.Update(&player);
        QCOMPARE(copy.Team(), OpponentSide::Away);
        QCOMPARE(copy.Time(), 120);
    }

    void lifetimeMessageCountsDown()
    {
        // The message is not handed this factory, yet its timer turns up in Last(). Time moves
        // only when the test calls Fire or Advance, so no real waiting is involved.
        Kelvane::Platform::ManualDispatcherTimerFactory timers;
        Kelvane::Client::Entities::LifetimeMessage message(QStringLiteral("Saved"), seconds(60));
        QCOMPARE(message.Progress(), 100);
        // Before the start the progress is full but no time is left on the clock; StartLifetime is
        // what fills it.
        QCOMPARE(message.TimeLeft(), seconds(0));
        message.StartLifetime();
        auto *timer = timers.Last();
        QVERIFY(timer && timer->IsEnabled());
        QCOMPARE(timer->Interval(), std::chrono::milliseconds(1000));
        QVERIFY(timer->Fire());
        // 59 of 60 is 98.3 %.
        QCOMPARE(message.Progress(), 98);
        QCOMPARE(message.TimeLeft(), seconds(59));
        // Advance returns the number of ticks. Of the 120 seconds only 59 tick, because one was
        // used by Fire and the timer stops when the time runs out.
        QCOMPARE(timer->Advance(std::chrono::seconds(120)), 59);
        QCOMPARE(message.Progress(), 0);
        QVERIFY(!message.IsRunning());

        // Halves go to the even neighbour: 1 of 8 left is 12.5 %.
        Kelvane::Client::Entities::LifetimeMessage eight(QStringLiteral("x"), seconds(8));
        eight.StartLifetime();
        QCOMPARE(timers.Last()->Advance(std::chrono::seconds(7)), 7);
        QCOMPARE(eight.Progress(), 12);
        // Starting again refills the time without a second timer start.
        eight.StartLifetime();
        QCOMPARE(eight.TimeLeft(), seconds(8));
        // One second was left, so the timer was still running and the restart only had to reset
        // the remaining time.
        QCOMPARE(timers.Last()->StartCount(), 1);
    }

    void sessionContextTakesTheFirstModels()
    {
        // The context must be empty here, since a newly built settings model registers itself only
        // when none is present.
        SessionContext::SetAppSettings(nullptr);
        {
            AppSettingsModel first;
            first.TeamNameDisplayMode = 1;
            AppSettingsModel second;
            second.TeamNameDisplayMode = 2;
            // The answer comes from the first model; building the second did not replace it.
            QCOMPARE(SessionContext::TeamNameDisplayMode(), 1);
        }
        // Without a settings model names are short.
        QCOMPARE(SessionContext::TeamNameDisplayMode(), 2);
        // Puts the fixture's model back, as the next block and cleanupTestCase both expect it
        // there.
        SessionContext::SetAppSettings(m_settings);
        {
            AppSettingsModel later;
            later.TeamNameDisplayMode = 1;
            m_settings->TeamNameDisplayMode = 2;
            // The two models hold different modes, so the 2 shows that the later one did not take
            // over.
            QCOMPARE(SessionContext::TeamNameDisplayMode(), 2);
        }
        QCOMPARE(SessionContext::TeamNameDisplayMode(), 2);

        // With no user set, the account model built below supplies its own user to the context.
        // Once the account is destroyed, the signed-in ID reads 0 again.
        SessionContext::SetUser(nullptr);
        {
            Kelvane::Client::Model::AccountModel account;
            account.User()->setID(5);
            QCOMPARE(SessionContext::SignedInUserID(), 5);
        }
        QCOMPARE(SessionContext::SignedInUserID(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEntities)
#include "test_entities.moc"
