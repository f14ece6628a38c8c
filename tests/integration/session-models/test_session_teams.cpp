#include "SessionStandin.h"

#include "client/helpers/UI.h"
#include "client/model/TeamsModel.h"
#include "client/resources/Error.h"

using Kelvane::Api::DataContract::Request::TeamDetailsRequest;
using Kelvane::Client::Helpers::UI;
using Kelvane::Client::Model::AccountModel;
using Kelvane::Client::Model::TeamsModel;
namespace Texts = Kelvane::Client::Resources;

class TestSessionTeams : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionStandin> m_standin;
    std::unique_ptr<AccountModel> m_account;
    std::unique_ptr<TeamsModel> m_teams;
    std::unique_ptr<EventLog> m_log;

    // Keeps the list's own order, so comparing two results also checks the order of the teams and
    // not just which ones are there.
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < m_teams->Teams()->Size(); ++i)
            names << m_teams->Teams()->At(i)->Name();
        return names;
    }

    // The short name is cut from the name: "Riverside Hockey" gives "Riv". An empty name gives an
    // empty short name too, and that is the request the refusal tests send.
    static TeamDetailsRequest Request(const QString &name)
    {
        TeamDetailsRequest team;
        team.Name = name;
        team.ShortName = name.left(3);
        team.Description = QStringLiteral("made by a test");
        team.Sport = Kelvane::Api::Enums::Sport::Hockey;
        return team;
    }

private Q_SLOTS:
    void init()
    {
        m_standin = std::make_unique<SessionStandin>();
        QVERIFY(m_standin->IsListening());
        m_account = std::make_unique<AccountModel>();
        QVERIFY(m_standin->SignIn(*m_account));
        m_teams = std::make_unique<TeamsModel>();
        m_log = std::make_unique<EventLog>();
        // The log writes an event as the signal's name, followed by a colon and the message when
        // the signal carries one, which is the form the failure tests compare with.
        m_log->Watch(m_teams.get(), &TeamsModel::TeamsUpdated, QStringLiteral("TeamsUpdated"));
        m_log->Watch(m_teams.get(), &TeamsModel::TeamsUpdateFailed, QStringLiteral("TeamsUpdateFailed"));
        m_log->Watch(m_teams.get(), &TeamsModel::TeamCreated, QStringLiteral("TeamCreated"));
        m_log->Watch(m_teams.get(), &TeamsModel::TeamCreateFailed, QStringLiteral("TeamCreateFailed"));
        m_log->Watch(m_teams.get(), &TeamsModel::TeamUpdated, QStringLiteral("TeamUpdated"));
        m_log->Watch(m_teams.get(), &TeamsModel::TeamUpdateFailed, QStringLiteral("TeamUpdateFailed"));
        m_log->Watch(m_teams.get(), &TeamsModel::TeamDeleted, QStringLiteral("TeamDeleted"));
        m_log->Watch(m_teams.get(), &TeamsModel::TeamDeleteFailed, QStringLiteral("TeamDeleteFailed"));
        // Requests() reports what came after the last Mark, so the sign-in above does not count in
        // a test's expected requests.
        m_standin->Mark();
    }

    void cleanup()
    {
        m_log.reset();
        m_teams.reset();
        m_account.reset();
        m_standin.reset();
    }

    void loadAllRefillsInAnswerOrder()
    {
        m_teams->LoadAll();
        QVERIFY(m_log->WaitFor(1));
        QCOMPARE(m_log->Events(), QStringList{QStringLiteral("TeamsUpdated")});
        const QStringList first = Names();
        QVERIFY(!first.isEmpty());
        QCOMPARE(first.first(), QStringLiteral("Northport Soccer"));
        QCOMPARE(m_teams->Teams()->At(0)->ShortName(), QStringLiteral("NOR"));

        // A second load replaces the list rather than adding to it.
        m_teams->LoadAll();
        // Checked before the event loop runs again, so no answer can have arrived yet: LoadAll
        // itself has to empty the list, not the answer to it.
        QCOMPARE(m_teams->Teams()->Size(), 0);
        QVERIFY(m_log->WaitFor(2));
        QCOMPARE(Names(), first);
    }

    void overlappingLoadsKeepOneAnswer()
    {
        // Status 0, no error code and no message leave the answer good and only hold it back for
        // 200 ms. The fault is used up by the first request, so the second load is answered before
        // the first.
        m_standin->Fault(QStringLiteral("teams"), 0, std::nullopt, QString(), 200);
        m_teams->LoadAll();
        m_teams->LoadAll();
        QVERIFY(m_log->WaitFor(1));
        // Longer than the 200 ms delay, so a late answer that was wrongly taken would have shown
        // up as a second event by now.
        QTest::qWait(300);
        QCOMPARE(m_log->Events(), QStringList{QStringLiteral("TeamsUpdated")});
        QSet<int> ids;
        for (int i = 0; i < m_teams->Teams()->Size(); ++i)
            ids.insert(m_teams->Teams()->At(i)->ID());
        QVERIFY(!ids.isEmpty());
        // A set drops repeated ids. If both answers had been added, each team would stand in the
        // list twice and the set would be half the list's size.
        QCOMPARE(ids.size(), m_teams->Teams()->Size());
    }

    void failedLoadEmptiesTheList()
    {
        m_teams->LoadAll();
        QVERIFY(m_log->WaitFor(1));
        // Here the answer carries error code 3 and a message, which has to reach the event's text
        // unchanged.
        m_standin->Fault(QStringLiteral("teams"), 0, 3, QStringLiteral("Teams are away"));
        m_teams->LoadAll();
        QVERIFY(m_log->WaitFor(2));
        QCOMPARE(m_log->Events().last(),
                 QStringLiteral("TeamsUpdateFailed:") + UI::Format(Texts::Error::Teams_LoadListFailed(), QStringLiteral("Teams are away")));
        // The first load had filled the list, so an empty list here means that the old teams are
        // not kept after a failure.
        QCOMPARE(m_teams->Teams()->Size(), 0);

        // A failed HTTP status carries no message: the placeholder stays empty.
        m_standin->Fault(QStringLiteral("teams"), 500);
        m_teams->LoadAll();
        QVERIFY(m_log->WaitFor(3));
        QVERIFY(m_log->Events().last().startsWith(QStringLiteral("TeamsUpdateFailed:") +
                                                  UI::Format(Texts::Error::Teams_LoadListFailed(), QString())));
    }

    void createEditDelete()
    {
        m_teams->LoadAll();
        QVERIFY(m_log->WaitFor(1));
        const int before = m_teams->Teams()->Size();
        // Set after the load, so that Requests() below holds just the three commands.
        m_standin->Mark();
        // Each command waits for its event before the next is sent; otherwise the order of the
        // events and requests compared below would depend on timing.
        m_teams->Create(Request(QStringLiteral("Riverside Hockey")));
        QVERIFY(m_log->WaitFor(2));
        m_teams->Update(1, Request(QStringLiteral("Northport United")));
        QVERIFY(m_log->WaitFor(3));
        m_teams->Delete(2);
        QVERIFY(m_log->WaitFor(4));
        // mid(1) leaves out the TeamsUpdated event of the opening load.
        QCOMPARE(m_log->Events().mid(1), (QStringList{QStringLiteral("TeamCreated"), QStringLiteral("TeamUpdated"),
                                                      QStringLiteral("TeamDeleted")}));
        QCOMPARE(m_standin->Requests(), (QStringList{QStringLiteral("POST teams/create"), QStringLiteral("POST teams/1/update"),
                                                     QStringLiteral("DELETE teams/2/delete")}));
        // The model reloads nothing itself.
        QCOMPARE(m_teams->Teams()->Size(), before);
        m_teams->LoadAll();
        QVERIFY(m_log->WaitFor(5));
        QVERIFY(Names().contains(QStringLiteral("Riverside Hockey")));
        QVERIFY(Names().contains(QStringLiteral("Northport United")));
        // One team was created and one deleted, and a rename does not change the count, so the
        // total is back where it began.
        QCOMPARE(m_teams->Teams()->Size(), before);
    }

    void refusalsCarryTheMessage()
    {
        m_teams->Create(Request(QString()));
        QVERIFY(m_log->WaitFor(1));
        m_teams->Update(99999, Request(QStringLiteral("x")));
        QVERIFY(m_log->WaitFor(2));
        m_teams->Delete(99999);
        QVERIFY(m_log->WaitFor(3));
        QCOMPARE(m_log->Events(),
                 (QStringList{QStringLiteral("TeamCreateFailed:") +
                                  UI::Format(Texts::Error::Teams_CreateFailed(), QStringLiteral("The team needs a name")),
                              QStringLiteral("TeamUpdateFailed:") +
                                  UI::Format(Texts::Error::Teams_UpdateFailed(), QStringLiteral("Team 99999 not found")),
                              QStringLiteral("TeamDeleteFailed:") +
                                  UI::Format(Texts::Error::Teams_DeleteFailed(), QStringLiteral("Team 99999 not found"))}));
    }

    void failureWithoutSubscriberIsSilent()
    {
        // A second model that m_log does not watch, so nothing is connected to its
        // TeamCreateFailed signal when the first creation is refused.
        TeamsModel quiet;
        QSignalSpy created(&quiet, &TeamsModel::TeamCreated);
        quiet.Create(Request(QString()));
        quiet.Create(Request(QStringLiteral("Lakeside")));
        // The wait ends on the good creation, which shows that the refused one before it did not
        // stop the model from working.
        QVERIFY(created.wait(5000));
        QCOMPARE(m_standin->Requests().size(), 2);
    }
};

// The guiless main makes a QCoreApplication: the tests need an event loop for the network, but no
// display.
QTEST_GUILESS_MAIN(TestSessionTeams)
#include "test_session_teams.moc"
