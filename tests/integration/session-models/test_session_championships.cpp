#include "SessionStandin.h"

#include "client/helpers/UI.h"
#include "client/model/ChampionshipsModel.h"
#include "client/resources/Error.h"

using Kelvane::Api::DataContract::Request::ChampionshipDetailsRequest;
using Kelvane::Api::DataContract::Request::LeagueDetailsRequest;
using Kelvane::Client::Helpers::UI;
using Kelvane::Client::Model::AccountModel;
using Kelvane::Client::Model::ChampionshipsModel;
using Kelvane::Client::Model::Data::Championship;
namespace Texts = Kelvane::Client::Resources;

class TestSessionChampionships : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionStandin> m_standin;
    std::unique_ptr<AccountModel> m_account;
    std::unique_ptr<ChampionshipsModel> m_model;
    std::unique_ptr<EventLog> m_log;
    // One line per record delivered by ChampionshipLoaded or ChampionshipCreated, as id, name and
    // team count: "1 Demo Soccer League 4".
    QStringList m_records;

    // Keeps the list's own order, so comparing the result checks the sequence as well as the
    // content. Works for any list with Size() and At(i)->ID(), which lets championships, teams and
    // leagues share it.
    template <class List> static QList<int> Ids(const List *list)
    {
        QList<int> ids;
        for (int i = 0; i < list->Size(); ++i)
            ids << list->At(i)->ID();
        return ids;
    }

    // Puts the same name in both name fields. An empty name is allowed here on purpose:
    // championshipLifecycle uses it to get a refusal from the service.
    static ChampionshipDetailsRequest Champ(const QString &name)
    {
        ChampionshipDetailsRequest champ;
        champ.Name = name;
        champ.NameEn = name;
        champ.Sport = Kelvane::Api::Enums::Sport::Hockey;
        return champ;
    }

    // The championship id travels in the request as well as in the first argument of CreateLeague
    // and UpdateLeague; the tests pass 1 in both places.
    static LeagueDetailsRequest League(int champId, const QString &name)
    {
        LeagueDetailsRequest league;
        league.ChampinshipId = champId;
        league.Name = name;
        league.NameEN = name;
        return league;
    }

private Q_SLOTS:
    void init()
    {
        m_standin = std::make_unique<SessionStandin>();
        QVERIFY(m_standin->IsListening());
        m_account = std::make_unique<AccountModel>();
        QVERIFY(m_standin->SignIn(*m_account));
        m_model = std::make_unique<ChampionshipsModel>();
        m_log = std::make_unique<EventLog>();
        m_records.clear();
        using M = ChampionshipsModel;
        // The text given here is what Events() shows for the signal, followed by a colon and the
        // argument if there is one. Failure signals are watched beside their success signals so
        // that an unexpected one breaks the exact comparisons below.
        m_log->Watch(m_model.get(), &M::ChampionshipsUpdated, QStringLiteral("ChampionshipsUpdated"));
        m_log->Watch(m_model.get(), &M::ChampionshipsLoadFailed, QStringLiteral("ChampionshipsLoadFailed"));
        m_log->Watch(m_model.get(), &M::ChampionshipLoaded, QStringLiteral("ChampionshipLoaded"));
        m_log->Watch(m_model.get(), &M::ChampionshipLoadFailed, QStringLiteral("ChampionshipLoadFailed"));
        m_log->Watch(m_model.get(), &M::ChampionshipCreated, QStringLiteral("ChampionshipCreated"));
        m_log->Watch(m_model.get(), &M::ChampionshipCreateFailed, QStringLiteral("ChampionshipCreateFailed"));
        m_log->Watch(m_model.get(), &M::ChampionshipUpdated, QStringLiteral("ChampionshipUpdated"));
        m_log->Watch(m_model.get(), &M::ChampionshipUpdateFailed, QStringLiteral("ChampionshipUpdateFailed"));
        m_log->Watch(m_model.get(), &M::ChampionshipDeleted, QStringLiteral("ChampionshipDeleted"));
        m_log->Watch(m_model.get(), &M::ChampionshipDeleteFailed, QStringLiteral("ChampionshipDeleteFailed"));
        m_log->Watch(m_model.get(), &M::TeamAdded, QStringLiteral("TeamAdded"));
        m_log->Watch(m_model.get(), &M::TeamAddFailed, QStringLiteral("TeamAddFailed"));
        m_log->Watch(m_model.get(), &M::TeamRemoved, QStringLiteral("TeamRemoved"));
        m_log->Watch(m_model.get(), &M::TeamRemoveFailed, QStringLiteral("TeamRemoveFailed"));
        m_log->Watch(m_model.get(), &M::LeaguesLoaded, QStringLiteral("LeaguesLoaded"));
        m_log->Watch(m_model.get(), &M::LeaguesLoadFailed, QStringLiteral("LeaguesLoadFailed"));
        m_log->Watch(m_model.get(), &M::LeagueCreated, QStringLiteral("LeagueCreated"));
        m_log->Watch(m_model.get(), &M::LeagueCreateFailed, QStringLiteral("LeagueCreateFailed"));
        m_log->Watch(m_model.get(), &M::LeagueUpdated, QStringLiteral("LeagueUpdated"));
        m_log->Watch(m_model.get(), &M::LeagueUpdateFailed, QStringLiteral("LeagueUpdateFailed"));
        m_log->Watch(m_model.get(), &M::LeagueDeleted, QStringLiteral("LeagueDeleted"));
        m_log->Watch(m_model.get(), &M::LeagueDeleteFailed, QStringLiteral("LeagueDeleteFailed"));
        m_log->Watch(m_model.get(), &M::TeamsUpdated, QStringLiteral("TeamsUpdated"));
        m_log->Watch(m_model.get(), &M::TeamsUpdateFailed, QStringLiteral("TeamsUpdateFailed"));
        // What a details page would copy out of the loaded and created records.
        const auto keep = [this](Championship *record) {
            // The fields are copied while the signal is being delivered, so no test has to hold
            // the record's pointer afterwards. The arg calls are chained, so a test name must not
            // contain a marker such as %1, which the team count would then replace.
            m_records << QStringLiteral("%1 %2 %3").arg(record->ID()).arg(record->Name()).arg(record->Teams()->Size());
        };
        // Only the two success signals feed m_records, so a failed load or create adds no line.
        // The connections end with the model in cleanup and do not pile up from test to test.
        connect(m_model.get(), &M::ChampionshipLoaded, this, keep);
        connect(m_model.get(), &M::ChampionshipCreated, this, keep);
        m_standin->Mark();
    }

    void cleanup()
    {
        m_log.reset();
        m_model.reset();
        m_account.reset();
        m_standin.reset();
    }

    void loadAll()
    {
        m_model->LoadAll();
        // The call returns before the answer is in, so the list is still empty here and is filled
        // once the event loop runs inside WaitFor.
        QCOMPARE(m_model->Championships()->Size(), 0);
        QVERIFY(m_log->WaitFor(1));
        QCOMPARE(m_log->Events(), QStringList{QStringLiteral("ChampionshipsUpdated")});
        QCOMPARE(Ids(m_model->Championships()), (QList<int>{1, 2, 3, 4}));
        const Championship *first = m_model->Championships()->At(0);
        QCOMPARE(first->Name(), QStringLiteral("Demo Soccer League"));
        QCOMPARE(first->Teams()->Size(), 4);

        // Two loads at once: the list holds the latest answer only, once.
        m_standin->Fault(QStringLiteral("championships"), 0, std::nullopt, QString(), 200);
        // Neither call waits for the other, so the second overtakes the first while it is still
        // open.
        m_model->LoadAll();
        m_model->LoadAll();
        QVERIFY(m_log->WaitFor(2));
        // WaitFor returns as soon as the second event is there. The extra wait gives the overtaken
        // answer time to turn up, so a total still at 2 shows that it raised no signal: one event
        // from the first load, one from this pair.
        QTest::qWait(300);
        QCOMPARE(m_log->Events().size(), 2);
        QCOMPARE(Ids(m_model->Championships()), (QList<int>{1, 2, 3, 4}));

        // A bad answer leaves it empty and says so.
        m_standin->Fault(QStringLiteral("championships"), 0, 4, QStringLiteral("Closed for the night"));
        m_model->LoadAll();
        QVERIFY(m_log->WaitFor(3));
        QCOMPARE(m_log->Events().last(), QStringLiteral("ChampionshipsLoadFailed:") +
                                             UI::Format(Texts::Error::Champ_LoadFailed(), QStringLiteral("Closed for the night")));
        // The four championships from the load before are gone, unlike the leagues list, which
        // survives a failed load.
        QCOMPARE(m_model->Championships()->Size(), 0);
    }

    // Follows one championship from creation to a second delete, with a refused call beside the
    // accepted ones. Each call yields exactly one event, so the seven calls give the seven entries
    // compared at the end.
    void championshipLifecycle()
    {
        m_model->Load(1);
        QVERIFY(m_log->WaitFor(1));
        QCOMPARE(m_records, QStringList{QStringLiteral("1 Demo Soccer League 4")});
        m_model->Load(999);
        QVERIFY(m_log->WaitFor(2));
        m_model->Create(Champ(QStringLiteral("Winter Cup")));
        QVERIFY(m_log->WaitFor(3));
        QCOMPARE(m_records.size(), 2);
        // The new id is chosen by the service, so it is read back from the record line. In "N
        // Winter Cup T", split at spaces, section 0 is the id and sections 1 to 2 are the name.
        const int created = m_records.last().section(u' ', 0, 0).toInt();
        // Ids 1 to 4 belong to the seeded championships.
        QVERIFY(created > 4);
        QCOMPARE(m_records.last().section(u' ', 1, 2), QStringLiteral("Winter Cup"));
        m_model->Create(Champ(QString()));
        QVERIFY(m_log->WaitFor(4));
        m_model->Update(created, Champ(QStringLiteral("Winter Cup II")));
        QVERIFY(m_log->WaitFor(5));
        m_model->Delete(created);
        QVERIFY(m_log->WaitFor(6));
        // Repeats the delete to get the refusal for an id that no longer exists; it depends on the
        // first delete having finished.
        m_model->Delete(created);
        QVERIFY(m_log->WaitFor(7));
        // The star is how the log writes the record argument of the loaded and created signals.
        // Updated and deleted carry no argument, so their entries are the bare names.
        QCOMPARE(m_log->Events(),
                 (QStringList{QStringLiteral("ChampionshipLoaded:*"),
                              QStringLiteral("ChampionshipLoadFailed:") +
                                  UI::Format(Texts::Error::Champ_LoadFailed(), QStringLiteral("Championship 999 not found")),
                              QStringLiteral("ChampionshipCreated:*"),
                              QStringLiteral("ChampionshipCreateFailed:") +
                                  UI::Format(Texts::Error::Champ_CreateFailed(), QStringLiteral("The championship needs a name")),
                              QStringLiteral("ChampionshipUpdated"), QStringLiteral("ChampionshipDeleted"),
                              QStringLiteral("ChampionshipDeleteFailed:") +
                                  UI::Format(Texts::Error::Champ_DeleteFailed(),
                                             QStringLiteral("Championship %1 not found").arg(created))}));
        // Nothing of this touched the list.
        QCOMPARE(m_model->Championships()->Size(), 0);
    }

    // Adding and removing teams changes the service only; Teams() follows at the next LoadTeams.
    // The checks after each step pin that down.
    void teamEntries()
    {
        m_model->LoadTeams(1);
        QVERIFY(m_log->WaitFor(1));
        QCOMPARE(Ids(m_model->Teams()), (QList<int>{1, 2, 3, 4}));
        m_model->AddTeam(1, 5);
        QVERIFY(m_log->WaitFor(2));
        // Team 5 has been accepted by the service, yet the loaded list still shows the old four.
        QCOMPARE(Ids(m_model->Teams()), (QList<int>{1, 2, 3, 4}));
        m_model->RemoveTeam(1, 2);
        QVERIFY(m_log->WaitFor(3));
        m_model->RemoveTeam(1, 2);
        QVERIFY(m_log->WaitFor(4));
        m_model->AddTeam(1, 99999);
        QVERIFY(m_log->WaitFor(5));
        m_model->LoadTeams(1);
        // LoadTeams empties the list as soon as it is called, before any answer, so a view never
        // shows the previous teams while waiting.
        QCOMPARE(m_model->Teams()->Size(), 0);
        QVERIFY(m_log->WaitFor(6));
        // From 1, 2, 3, 4 the service gained 5 and lost 2; the refused second removal and the
        // unknown team 99999 left no trace.
        QCOMPARE(Ids(m_model->Teams()), (QList<int>{1, 3, 4, 5}));
        m_standin->Fault(QStringLiteral("championships/1/teams"), 500);
        m_model->LoadTeams(1);
        QVERIFY(m_log->WaitFor(7));
        // Still empty because the call had already cleared it, and the failed answer brings
        // nothing to put back.
        QCOMPARE(m_model->Teams()->Size(), 0);
        QCOMPARE(m_log->Events().mid(0, 6),
                 (QStringList{QStringLiteral("TeamsUpdated"), QStringLiteral("TeamAdded"), QStringLiteral("TeamRemoved"),
                              QStringLiteral("TeamRemoveFailed:") +
                                  UI::Format(Texts::Error::Champ_RemoveTeamFailed(),
                                             QStringLiteral("Team 2 is not in championship 1")),
                              QStringLiteral("TeamAddFailed:") +
                                  UI::Format(Texts::Error::Champ_AddTeamFailed(), QStringLiteral("Team 99999 not found")),
                              QStringLiteral("TeamsUpdated")}));
        // Formatting with an empty detail leaves the fixed part of the text, so the prefix check
        // pins the message but not the wording of the HTTP error. It relies on the detail coming
        // last in that text.
        QVERIFY(m_log->Events().last().startsWith(QStringLiteral("TeamsUpdateFailed:") +
                                                  UI::Format(Texts::Error::Champ_LoadFailed(), QString())));
    }

    // Same pattern as for teams, but with a list that is not cleared by a failed load. Creates,
    // updates and deletes reach Leagues() only through LoadLeagues.
    void leagues()
    {
        m_model->LoadLeagues(1);
        QVERIFY(m_log->WaitFor(1));
        QCOMPARE(Ids(m_model->Leagues()), (QList<int>{1, 2}));
        QCOMPARE(m_model->Leagues()->At(0)->ChampionshipID(), 1);
        m_model->CreateLeague(1, League(1, QStringLiteral("Youth")));
        QVERIFY(m_log->WaitFor(2));
        // The new league is in the service but not in the list loaded before it.
        QCOMPARE(m_model->Leagues()->Size(), 2);
        m_model->UpdateLeague(1, 2, League(1, QStringLiteral("Second division")));
        QVERIFY(m_log->WaitFor(3));
        m_model->DeleteLeague(1, 1);
        QVERIFY(m_log->WaitFor(4));
        m_model->DeleteLeague(1, 1);
        QVERIFY(m_log->WaitFor(5));
        m_model->CreateLeague(1, League(1, QString()));
        QVERIFY(m_log->WaitFor(6));
        // League failures carry the service's message alone.
        QCOMPARE(m_log->Events(), (QStringList{QStringLiteral("LeaguesLoaded"), QStringLiteral("LeagueCreated"),
                                               QStringLiteral("LeagueUpdated"), QStringLiteral("LeagueDeleted"),
                                               QStringLiteral("LeagueDeleteFailed:League 1 not found in championship 1"),
                                               QStringLiteral("LeagueCreateFailed:The league needs a name")}));
        m_model->LoadLeagues(1);
        QVERIFY(m_log->WaitFor(7));
        // Two seeded leagues plus "Youth" minus league 1 is again 2, so the size alone could not
        // tell a new list from the old one. The name at index 0 does: league 2, renamed, has moved
        // up to the first place.
        QCOMPARE(m_model->Leagues()->Size(), 2);
        QCOMPARE(m_model->Leagues()->At(0)->Name(), QStringLiteral("Second division"));

        // A bad answer keeps what the list held; an HTTP failure gives the empty text.
        m_standin->Fault(QStringLiteral("championships/1/subchamps"), 503);
        m_model->LoadLeagues(1);
        QVERIFY(m_log->WaitFor(8));
        QCOMPARE(m_model->Leagues()->Size(), 2);
        QVERIFY(m_log->Events().last().startsWith(QStringLiteral("LeaguesLoadFailed:")));
    }
};

// Supplies a main with a core application and no GUI, which is enough for the event loop the waits
// run on. The moc file is included below because the Q_OBJECT class is declared in this source
// file.
QTEST_GUILESS_MAIN(TestSessionChampionships)
#include "test_session_championships.moc"
