#include "../session-models/SessionStandin.h"
#include "../../unit/hockey/ActionLogCapture.h"

#include "client/model/ChatService.h"
#include "client/model/SessionContext.h"
#include "client/model/data/ChatMessage.h"
#include "client/viewmodels/chat/ChatViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QJsonArray>

#include <algorithm>
#include <QVariantMap>

using Kelvane::Client::Model::AccountModel;
using Kelvane::Client::Model::ChatService;
using Kelvane::Client::Model::SessionContext;
using Kelvane::Client::Model::Data::ChatMessage;
using Kelvane::Client::ViewModels::Chat::ChatViewModel;
using Kelvane::Platform::ManualDispatcherTimer;
using Kelvane::Platform::ManualDispatcherTimerFactory;

namespace {
// Above 2^53: a JavaScript number cannot hold it exactly.
constexpr qint64 HugeId = 9007199254740993LL;

// The built-in demo data with one more unread message in chat 7002, under an id above 2^53.
QJsonObject SeedWithHugeId()
{
    QJsonObject seed = Standin::SeedLoader::builtIn();
    // value() and toArray() give copies, so the extended array has to be put back into the seed
    // with insert() below; without that the extra message would be lost.
    QJsonArray chats = seed.value(QLatin1String("chats")).toArray();
    chats.append(QJsonObject{{QStringLiteral("Id"), 7002},
                             {QStringLiteral("Messages"),
                              QJsonArray{QJsonObject{{QStringLiteral("Id"), HugeId},
                                                     {QStringLiteral("Msg"), QStringLiteral("Big number")},
                                                     {QStringLiteral("LifeTime"), 600},
                                                     {QStringLiteral("Status"), 0},
                                                     {QStringLiteral("SenderId"), 2},
                                                     {QStringLiteral("OperatorId"), 1},
                                                     {QStringLiteral("AgeSeconds"), 1}}}}});
    seed.insert(QStringLiteral("chats"), chats);
    return seed;
}
} // namespace

// The chat panel's view model over the real chat service, the stand-in behind it and the chat's
// timers by hand.
class TestChatViewModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionStandin> m_standin;
    std::unique_ptr<ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<AccountModel> m_account;
    std::unique_ptr<ChatService> m_chat;
    std::unique_ptr<ChatViewModel> m_vm;
    std::unique_ptr<EventLog> m_events;

    // The two accessors rest on the order in which the timers were created: index 0 triggers a
    // reload, index 1 takes time off the messages. Creating another timer ahead of them would
    // shift both.
    ManualDispatcherTimer *ReloadTimer() const { return m_timers->At(0); }
    ManualDispatcherTimer *LifetimeTimer() const { return m_timers->At(1); }

    // The rows as "id:text".
    QStringList Rows() const
    {
        QStringList rows;
        for (const QVariant &row : m_vm->MessageModels()) {
            auto *message = qobject_cast<ChatMessage *>(row.toMap().value(QStringLiteral("Message")).value<QObject *>());
            // A row without a ChatMessage still yields an entry, so the row counts that the tests
            // compare stay right and the "?" shows up in the failure output.
            rows << (message ? QStringLiteral("%1:%2").arg(message->ID()).arg(message->Message()) : QStringLiteral("?"));
        }
        return rows;
    }

    // Gives the first row whose text matches exactly, or null when there is none, so callers check
    // the result before using it.
    ChatMessage *Row(const QString &text) const
    {
        for (const QVariant &row : m_vm->MessageModels()) {
            auto *message = qobject_cast<ChatMessage *>(row.toMap().value(QStringLiteral("Message")).value<QObject *>());
            if (message && message->Message() == text)
                return message;
        }
        return nullptr;
    }

    void Reload()
    {
        // WaitFor takes a total since the last Clear, not a number of further events. With 2
        // events recorded, the reload is done once there are 3. The count is taken before firing
        // so that an event raised during Fire() is not missed.
        const qsizetype before = m_events->Events().size();
        QVERIFY(ReloadTimer()->Fire());
        QVERIFY(m_events->WaitFor(before + 1));
    }

    // Puts a message from demo2 into chat 7002 by handing the request straight to the server
    // object. The service under test learns of it only with its next reload, so tests follow this
    // with Reload().
    void FromOtherOperator(const QString &text)
    {
        Standin::StandinServer::RawRequest request;
        request.method = QStringLiteral("POST");
        request.url = m_standin->Server().baseUrl().resolved(QUrl(QStringLiteral("_control/chat")));
        request.body = QJsonDocument(QJsonObject{{QStringLiteral("xchatId"), 7002},
                                                 {QStringLiteral("msg"), text},
                                                 {QStringLiteral("lifeTime"), 40},
                                                 {QStringLiteral("sender"), QStringLiteral("demo2")},
                                                 {QStringLiteral("to"), QStringLiteral("demo")}})
                           .toJson(QJsonDocument::Compact);
        request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
        // The integer division accepts the whole success range: 200 and 204 both give 2, while 404
        // gives 4.
        QVERIFY(m_standin->Server().answer(request).reply.httpStatus / 100 == 2);
    }

    // The bodies of the requests to the route since the mark.
    QList<QJsonObject> Bodies(const QString &route)
    {
        QList<QJsonObject> bodies;
        for (const auto &entry : m_standin->Server().journal().toJson(0)) {
            const QJsonObject o = entry.toObject();
            // Matching on the end of the path makes the host and any prefix irrelevant. A body
            // that is not a JSON object still adds an empty entry, so the size of the list is the
            // number of requests made.
            if (o.value(QLatin1String("path")).toString().endsWith(route))
                bodies << QJsonDocument::fromJson(o.value(QLatin1String("body")).toString().toUtf8()).object();
        }
        return bodies;
    }

private Q_SLOTS:
    void init()
    {
        m_standin = std::make_unique<SessionStandin>(SeedWithHugeId());
        QVERIFY(m_standin->IsListening());
        m_account = std::make_unique<AccountModel>();
        QVERIFY(m_standin->SignIn(*m_account));
        SessionContext::SetUser(m_account->User());
        // The factory comes before the service because the timers fetched by index are the ones
        // the service works with.
        m_timers = std::make_unique<ManualDispatcherTimerFactory>();
        m_chat = std::make_unique<ChatService>();
        m_events = std::make_unique<EventLog>();
        // The signals are watched before the chat is chosen and the view model built, so the first
        // load is already recorded.
        m_events->Watch(m_chat.get(), &ChatService::Updated, QStringLiteral("Updated"));
        m_events->Watch(m_chat.get(), &ChatService::MessageSent, QStringLiteral("MessageSent"));
        m_events->Watch(m_chat.get(), &ChatService::SendMessageFailed, QStringLiteral("SendMessageFailed"));
        m_events->Watch(m_chat.get(), &ChatService::MessageMarkedAsRead, QStringLiteral("MessageMarkedAsRead"));
        m_events->Watch(m_chat.get(), &ChatService::MarkMessageAsReadFailed, QStringLiteral("MarkMessageAsReadFailed"));
        m_chat->UpdateChatID(7002);
        // The panel's view model asks for the messages at once.
        m_vm = std::make_unique<ChatViewModel>(m_chat.get());
        // Waits out that first load and then empties the record, which lets every test count its
        // own events from zero.
        QVERIFY(m_events->WaitFor(1));
        m_events->Clear();
    }

    // Takes the chain down from its user end: the view model and the event recorder refer to the
    // service, so they go first. The session context is emptied before the account that supplied
    // its user is destroyed.
    void cleanup()
    {
        m_vm.reset();
        m_events.reset();
        m_chat.reset();
        m_timers.reset();
        SessionContext::SetUser(nullptr);
        m_account.reset();
        m_standin.reset();
    }

    void reloadsCountDownAndCountUnread()
    {
        const QStringList before = Rows();
        QVERIFY(before.contains(QStringLiteral("%1:Big number").arg(HugeId)));
        const int unread = m_chat->UnreadMessagesCount();
        // The spy is attached after the first load, so its count covers only the reloads made in
        // this test.
        QSignalSpy rowsChanged(m_vm.get(), &ChatViewModel::MessageModelsChanged);

        FromOtherOperator(QStringLiteral("Check the clock"));
        Reload();
        QCOMPARE(Rows().size(), before.size() + 1);
        // The earlier rows must keep their order and content, with the new message after them.
        QCOMPARE(Rows().mid(0, before.size()), before);
        QCOMPARE(rowsChanged.count(), 1);
        QCOMPARE(m_chat->UnreadMessagesCount(), unread + 1);
        ChatMessage *incoming = Row(QStringLiteral("Check the clock"));
        QVERIFY(incoming && incoming->IsIncoming() && !incoming->IsReaded());

        // The countdown changes the message, not the rows.
        const int life = incoming->Lifetime();
        // The message was posted with a lifetime of 40, so the bound leaves room for seconds that
        // pass on the way, and three ticks cannot bring it to zero.
        QVERIFY(life > 30);
        // Each tick takes one off, so a lifetime of 40 ends at 37.
        for (int i = 0; i < 3; ++i)
            QVERIFY(LifetimeTimer()->Fire());
        QCOMPARE(incoming->Lifetime(), life - 3);
        QCOMPARE(rowsChanged.count(), 1);
        // A reload that brings nothing new keeps the rows.
        Reload();
        QCOMPARE(rowsChanged.count(), 1);
    }

    void sendTrimsWaitsForTheServiceAndClears_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fastAnswer");
        QTest::addColumn<QString>("sent");
        QTest::newRow("typed with blanks") << QStringLiteral("  on my way \t") << false << QStringLiteral("on my way");
        // The fast answer sends its own text, "OK", and not the half-typed one, yet the typed text
        // is cleared afterwards all the same.
        QTest::newRow("fast answer over a typed text") << QStringLiteral("half a word") << true << QStringLiteral("OK");
    }

    void sendTrimsWaitsForTheServiceAndClears()
    {
        QFETCH(QString, typed);
        QFETCH(bool, fastAnswer);
        QFETCH(QString, sent);
        m_vm->setNewMessageText(typed);
        QVERIFY(m_vm->IsNewMessageValid());
        const auto press = [&] {
            if (fastAnswer) {
                // value(0) on an empty list gives an empty variant, so missing fast answers fail
                // the comparison below instead of reading out of bounds.
                const QVariantMap answer = m_vm->FastAnswers().value(0).toMap();
                QCOMPARE(answer.value(QStringLiteral("Message")).toString(), QStringLiteral("OK"));
                auto *command = qobject_cast<Kelvane::Client::Commands::ICommand *>(answer.value(QStringLiteral("SendCommand")).value<QObject *>());
                QVERIFY(command);
                command->Execute(answer.value(QStringLiteral("Message")));
            } else {
                m_vm->SendMessageCommand()->Execute({});
            }
        };
        press();
        // Pressed again while the first is on its way: not sent twice.
        press();
        // Checked before waiting for the answer: the typed text must stay in place until the
        // service confirms the message.
        QVERIFY(m_vm->IsSending());
        QCOMPARE(m_vm->NewMessageText(), typed);
        QVERIFY(m_events->WaitFor(2)); // MessageSent, then the reload
        QCOMPARE(m_events->Events().first(), QStringLiteral("MessageSent"));
        // One request for two presses shows that the second press was dropped while the first was
        // under way.
        QCOMPARE(Bodies(QStringLiteral("xchat/send")).size(), 1);
        QCOMPARE(Bodies(QStringLiteral("xchat/send")).first().value(QLatin1String("msg")).toString(), sent);
        QCOMPARE(Bodies(QStringLiteral("xchat/send")).first().value(QLatin1String("xchatId")).toInteger(), 7002);
        QCOMPARE(m_vm->NewMessageText(), QString());
        QVERIFY(!m_vm->IsNewMessageValid());
        QVERIFY(!m_vm->IsSending());
        ChatMessage *mine = Row(sent);
        QVERIFY(mine && mine->IsOutgoing());
    }

    void blankOrRejectedTextStays()
    {
        m_vm->setNewMessageText(QStringLiteral(" \t "));
        QVERIFY(!m_vm->IsNewMessageValid());
        // Calls the method directly and not through the command, so the refusal of blank text has
        // to hold in the method itself.
        m_vm->SendMessage();
        // Keeps the event loop running for a moment, so that a wrongly sent request would have
        // time to reach the journal.
        QTest::qWait(50);
        QVERIFY(Bodies(QStringLiteral("xchat/send")).isEmpty());

        m_standin->Fault(QStringLiteral("xchat/send"), 0, 4, QStringLiteral("refused"));
        m_vm->setNewMessageText(QStringLiteral("kept"));
        m_vm->SendMessage();
        QVERIFY(m_events->WaitFor(1));
        QVERIFY(m_events->Events().first().startsWith(QStringLiteral("SendMessageFailed")));
        QCOMPARE(m_vm->NewMessageText(), QStringLiteral("kept"));
        // The next press is sent again.
        QVERIFY(!m_vm->IsSending());
        m_vm->SendMessage();
        // Three in total: the failure from the first attempt, then MessageSent and the reload from
        // the second.
        QVERIFY(m_events->WaitFor(3));
        QCOMPARE(m_vm->NewMessageText(), QString());
    }

    void markAsReadSendsTheExactId()
    {
        ChatMessage *big = Row(QStringLiteral("Big number"));
        QVERIFY(big);
        QCOMPARE(big->ID(), HugeId);
        const int unread = m_chat->UnreadMessagesCount();
        // The row hands back the message itself, never its number.
        m_vm->MarkAsReadCommand()->Execute(QVariant::fromValue(static_cast<QObject *>(big)));
        QVERIFY2(m_events->WaitFor(2), qPrintable(m_events->Events().join(u' ')));
        QCOMPARE(m_events->Events().first(), QStringLiteral("MessageMarkedAsRead:%1").arg(HugeId));
        const QList<QJsonObject> bodies = Bodies(QStringLiteral("xchat/markasread"));
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value(QLatin1String("msgId")).toInteger(), HugeId);
        // The raw text too, in case a reader went through a double.
        bool exact = false;
        // The nearest double to 9007199254740993 is 9007199254740992, so an id that went through a
        // double would end in 2 and not be found here.
        for (const auto &entry : m_standin->Server().journal().toJson(0))
            exact = exact || entry.toObject().value(QLatin1String("body")).toString().contains(QStringLiteral("9007199254740993"));
        QVERIFY(exact);
        QVERIFY(big->IsReaded());
        QCOMPARE(m_chat->UnreadMessagesCount(), unread - 1);
        // A number given from markup is not taken.
        m_vm->MarkAsReadCommand()->Execute(QVariant(double(HugeId)));
        QTest::qWait(50);
        QCOMPARE(Bodies(QStringLiteral("xchat/markasread")).size(), 1);
    }

    void writesNoMessageTextToTheLog()
    {
        // Capturing starts before the second view model is built, so the log of its first load is
        // examined too.
        ActionLogCapture log;
        ChatViewModel another(m_chat.get());
        QVERIFY(m_events->WaitFor(1));
        FromOtherOperator(QStringLiteral("secret-incoming"));
        Reload();
        another.setNewMessageText(QStringLiteral("secret-outgoing"));
        another.SendMessage();
        // Four events: the first load of the new view model, the reload by hand, MessageSent, and
        // the reload after sending.
        QVERIFY(m_events->WaitFor(4));
        // The exchanges themselves are logged, without what was written.
        bool sendLogged = false;
        for (const QJsonObject &event : log.Events())
            sendLogged = sendLogged || event.value(QLatin1String("request")).toObject().value(QLatin1String("url")).toString() == QLatin1String("xchat/send");
        // Proves that the capture really holds the send exchange; with an empty log the loop below
        // would pass without checking anything.
        QVERIFY(sendLogged);
        for (const QJsonObject &event : log.Events()) {
            const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact);
            // Both test texts begin with "secret-", so one search over the whole serialised event
            // covers the incoming and the outgoing message.
            QVERIFY2(!line.contains("secret-"), line.constData());
        }
    }

    void destroyedWithThePanel()
    {
        auto panel = std::make_unique<ChatViewModel>(m_chat.get());
        QVERIFY(m_events->WaitFor(1));
        QSignalSpy rows(panel.get(), &ChatViewModel::MessageModelsChanged);
        // The panel object stays alive after Destroy(), so the spy can show that this call alone
        // ends its reaction to the service.
        panel->Destroy();
        FromOtherOperator(QStringLiteral("after"));
        m_events->Clear();
        Reload();
        QCOMPARE(rows.count(), 0);
        panel.reset();
        // The service goes on without it.
        FromOtherOperator(QStringLiteral("later"));
        Reload();
        // Row() reads the view model built in init, which shares the service and must still
        // receive updates.
        QVERIFY(Row(QStringLiteral("later")));
    }
};

// Supplies a main with a QCoreApplication, whose event loop the signals and network replies need,
// without requiring a display.
QTEST_GUILESS_MAIN(TestChatViewModel)
#include "test_chat_viewmodels.moc"
