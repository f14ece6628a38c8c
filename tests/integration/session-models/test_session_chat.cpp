#include "SessionStandin.h"

#include "client/model/ChatService.h"
#include "client/model/SessionContext.h"
#include "client/resources/Error.h"
#include "platform/ManualDispatcherTimerFactory.h"

using Kelvane::Client::Model::AccountModel;
using Kelvane::Client::Model::ChatService;
using Kelvane::Client::Model::SessionContext;
using Kelvane::Client::Model::Data::ChatMessage;
using Kelvane::Platform::ManualDispatcherTimer;
using Kelvane::Platform::ManualDispatcherTimerFactory;
namespace Texts = Kelvane::Client::Resources;

class TestSessionChat : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionStandin> m_standin;
    // Has to exist before ChatService is built, since the service takes its timers from it without
    // being handed it, and has to outlive the service.
    std::unique_ptr<ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<AccountModel> m_account;
    std::unique_ptr<ChatService> m_chat;
    std::unique_ptr<EventLog> m_log;

    // The index is the order in which ChatService creates its timers: 0 is the 3000 ms reload, 1
    // the 1000 ms countdown. Swapping them in the service would swap these two helpers; init
    // checks that there are exactly two.
    ManualDispatcherTimer *ReloadTimer() const { return m_timers->At(0); }
    ManualDispatcherTimer *LifetimeTimer() const { return m_timers->At(1); }

    // Gives ids in list order, which reloadMergesInPlace needs to show that known messages keep
    // their places.
    QList<qint64> Ids() const
    {
        QList<qint64> ids;
        for (int i = 0; i < m_chat->Messages()->Size(); ++i)
            ids << m_chat->Messages()->At(i)->ID();
        return ids;
    }

    // Fires one reload tick and waits for one more event than before, whether that is Updated or
    // UpdateFailed. The timer must be running, so a chat id has to be set first. A failed check
    // leaves only this helper, and the calling test goes on.
    void Reload()
    {
        const qsizetype before = m_log->Events().size();
        QVERIFY(ReloadTimer()->Fire());
        QVERIFY(m_log->WaitFor(before + 1));
    }

    void AddIncoming(qint64 chatId, const QString &text, int lifetime)
    {
        Standin::StandinServer::RawRequest request;
        request.method = QStringLiteral("POST");
        request.url = m_standin->Server().baseUrl().resolved(QUrl(QStringLiteral("_control/chat")));
        request.body = QJsonDocument(QJsonObject{{QStringLiteral("xchatId"), chatId},
                                                 {QStringLiteral("msg"), text},
                                                 {QStringLiteral("lifeTime"), lifetime},
                                                 {QStringLiteral("sender"), QStringLiteral("demo2")},
                                                 {QStringLiteral("to"), QStringLiteral("demo")}})
                           .toJson(QJsonDocument::Compact);
        request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
        // The request is answered by a direct call, so the message is stored when this returns and
        // no waiting is needed.
        const auto outcome = m_standin->Server().answer(request);
        // Integer division accepts any status from 200 to 299; the reply body is shown if the
        // check fails.
        QVERIFY2(outcome.reply.httpStatus / 100 == 2, outcome.reply.body.constData());
    }

private Q_SLOTS:
    void init()
    {
        m_standin = std::make_unique<SessionStandin>();
        QVERIFY(m_standin->IsListening());
        m_account = std::make_unique<AccountModel>();
        QVERIFY(m_standin->SignIn(*m_account));
        // The user belongs to the account, so cleanup sets it back to null before the account is
        // destroyed.
        SessionContext::SetUser(m_account->User());
        m_timers = std::make_unique<ManualDispatcherTimerFactory>();
        m_chat = std::make_unique<ChatService>();
        QCOMPARE(m_timers->Count(), 2);
        m_log = std::make_unique<EventLog>();
        m_log->Watch(m_chat.get(), &ChatService::Updated, QStringLiteral("Updated"));
        m_log->Watch(m_chat.get(), &ChatService::UpdateFailed, QStringLiteral("UpdateFailed"));
        m_log->Watch(m_chat.get(), &ChatService::MessageSent, QStringLiteral("MessageSent"));
        m_log->Watch(m_chat.get(), &ChatService::SendMessageFailed, QStringLiteral("SendMessageFailed"));
        m_log->Watch(m_chat.get(), &ChatService::MessageMarkedAsRead, QStringLiteral("MessageMarkedAsRead"));
        m_log->Watch(m_chat.get(), &ChatService::MarkMessageAsReadFailed, QStringLiteral("MarkMessageAsReadFailed"));
        // Starts the request list afresh after the sign-in, so that Requests() holds only what a
        // test causes itself.
        m_standin->Mark();
    }

    void cleanup()
    {
        m_log.reset();
        m_chat.reset();
        m_timers.reset();
        SessionContext::SetUser(nullptr);
        m_account.reset();
        m_standin.reset();
    }

    // Walks through the ids: 0 leaves the timers off, 7001 starts them, 7002 switches chats
    // without a restart, -5 does not stop them, and 0 does.
    void chatIdDrivesTheTimers()
    {
        QVERIFY(!m_chat->IsChatAvailable());
        m_chat->UpdateChatID(0);
        QVERIFY(!m_chat->IsUpdatesEnabled());
        m_chat->UpdateChatID(7001);
        QVERIFY(m_chat->IsChatAvailable());
        QVERIFY(ReloadTimer()->IsEnabled() && LifetimeTimer()->IsEnabled());
        QCOMPARE(ReloadTimer()->Interval(), std::chrono::milliseconds(3000));
        QCOMPARE(LifetimeTimer()->Interval(), std::chrono::milliseconds(1000));
        m_chat->UpdateChatID(7002);
        // Still one start after two ids: changing the chat while the timers run does not begin the
        // interval again.
        QCOMPARE(ReloadTimer()->StartCount(), 1);
        QCOMPARE(m_chat->ActiveChatId(), 7002);
        // No reload before the first tick.
        QTest::qWait(20);
        QVERIFY(m_standin->Requests().isEmpty());
        // Advance returns the number of ticks that fell due: none at 2999 ms, one at exactly 3000.
        QCOMPARE(ReloadTimer()->Advance(std::chrono::milliseconds(2999)), 0);
        QCOMPARE(ReloadTimer()->Advance(std::chrono::milliseconds(1)), 1);
        QVERIFY(m_log->WaitFor(1));
        QCOMPARE(m_standin->Requests(), QStringList{QStringLiteral("GET xchat/update")});
        m_chat->UpdateChatID(-5);
        QVERIFY(m_chat->IsUpdatesEnabled());
        m_chat->UpdateChatID(0);
        QVERIFY(!ReloadTimer()->IsEnabled() && !LifetimeTimer()->IsEnabled());
        // The messages stay until the next reload.
        QVERIFY(m_chat->Messages()->Size() > 0);
    }

    void reloadMergesInPlace()
    {
        m_chat->UpdateChatID(7001);
        Reload();
        QCOMPARE(m_log->Events(), QStringList{QStringLiteral("Updated")});
        const QList<qint64> first = Ids();
        QVERIFY(first.contains(1) && first.contains(2));
        // Remembers the object itself, not just its id. The comparison after the next reload shows
        // that a known message keeps its object, so pointers held by a view stay good.
        ChatMessage *kept = m_chat->Messages()->At(first.indexOf(1));
        // Seeded: message 1 from another operator, unread; message 2 our own.
        QCOMPARE(m_chat->UnreadMessagesCount(), 1);
        AddIncoming(7001, QStringLiteral("Second half soon"), 2);
        Reload();
        QCOMPARE(Ids().mid(0, first.size()), first);
        QCOMPARE(Ids().size(), first.size() + 1);
        QCOMPARE(m_chat->Messages()->At(first.indexOf(1)), kept);
        QCOMPARE(m_chat->UnreadMessagesCount(), 2);
        // New messages are appended, so the added one sits right behind the ones known before.
        ChatMessage *incoming = m_chat->Messages()->At(first.size());
        QVERIFY(incoming->IsIncoming());

        // Lifetimes count down once a second and stop at 0.
        QCOMPARE(incoming->Lifetime(), 2);
        // Starting from 2, three ticks give 1, 0 and 0. No reload runs in between, so the values
        // come from the countdown alone.
        QList<int> seen;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(LifetimeTimer()->Fire());
            seen << incoming->Lifetime();
        }
        QCOMPARE(seen, (QList<int>{1, 0, 0}));

        // A bad answer leaves the list as it was.
        m_standin->Fault(QStringLiteral("xchat/update"), 0, 5, QStringLiteral("Chat is resting"));
        Reload();
        QCOMPARE(m_log->Events().last(), QStringLiteral("UpdateFailed:Chat is resting"));
        QCOMPARE(Ids().size(), first.size() + 1);
    }

    void sendAndMarkAsRead()
    {
        m_chat->UpdateChatID(7001);
        m_chat->SendMessage(QStringLiteral("OK"));
        // Two events from one call: a successful send makes the service reload by itself, with no
        // timer tick.
        QVERIFY(m_log->WaitFor(2));
        QCOMPARE(m_log->Events(), (QStringList{QStringLiteral("MessageSent"), QStringLiteral("Updated")}));
        QCOMPARE(m_standin->Requests(), (QStringList{QStringLiteral("POST xchat/send"), QStringLiteral("GET xchat/update")}));
        // The id of the sent message is not known here, so it is looked up by text and direction.
        bool found = false;
        for (int i = 0; i < m_chat->Messages()->Size(); ++i)
            found = found || (m_chat->Messages()->At(i)->Message() == QStringLiteral("OK") &&
                              m_chat->Messages()->At(i)->IsOutgoing());
        QVERIFY(found);

        // Both the event count and the request list start again from nothing, which is why the
        // next wait is for 2 and not 4.
        m_log->Clear();
        m_standin->Mark();
        m_chat->MarkAsRead(1);
        QVERIFY(m_log->WaitFor(2));
        QCOMPARE(m_log->Events(), (QStringList{QStringLiteral("MessageMarkedAsRead:1"), QStringLiteral("Updated")}));
        QCOMPARE(m_standin->Requests().first(), QStringLiteral("POST xchat/markasread"));
        // Message 1 was the one unread message in the seed, and the reload after the post brings
        // the new count.
        QCOMPARE(m_chat->UnreadMessagesCount(), 0);
    }

    void refusedPostsDoNotReload()
    {
        m_chat->UpdateChatID(7001);
        // Blank text is not stopped on the client: the post goes out, as the request list shows,
        // and the refusal comes from the service.
        m_chat->SendMessage(QStringLiteral("   "));
        QVERIFY(m_log->WaitFor(1));
        m_chat->MarkAsRead(999);
        QVERIFY(m_log->WaitFor(2));
        // Leaves time for a reload that should not come; a third event or request would break the
        // comparisons below.
        QTest::qWait(50);
        QCOMPARE(m_log->Events(), (QStringList{QStringLiteral("SendMessageFailed:The message is empty"),
                                               QStringLiteral("MarkMessageAsReadFailed:Message 999 not found in chat 7001")}));
        QCOMPARE(m_standin->Requests(), (QStringList{QStringLiteral("POST xchat/send"), QStringLiteral("POST xchat/markasread")}));
    }

    void nothingIsSentWithoutAChat()
    {
        m_chat->SendMessage(QStringLiteral("OK"));
        m_chat->MarkAsRead(1);
        // Checked without waiting, because with no chat chosen both calls fail before they return.
        QCOMPARE(m_log->Events(), (QStringList{QStringLiteral("SendMessageFailed:") + Texts::Error::GameNotSelected(),
                                               QStringLiteral("MarkMessageAsReadFailed:") + Texts::Error::GameNotSelected()}));
        QTest::qWait(20);
        QVERIFY(m_standin->Requests().isEmpty());
        QCOMPARE(m_chat->FastAnswers(), QStringList{QStringLiteral("OK")});
    }
};

QTEST_GUILESS_MAIN(TestSessionChat)
#include "test_session_chat.moc"
