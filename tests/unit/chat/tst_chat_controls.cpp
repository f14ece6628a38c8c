/*
 * Loads one window with a chat message row and a games list, hands records to them through two
 * properties of the window and reads back what the items inside show. The converters for colour,
 * icon and alignment are tested on their own, without the scene. The window is built once and
 * shared, so a test that passes in records of its own takes them out again before they go out of
 * scope. Changes are made through a record's setters, and the texts must follow without the row
 * being built anew.
 */
#include "client/converters/chat/ChatMessageAlignmentConverter.h"
#include "client/converters/chat/ChatMessageStatusToIconConverter.h"
#include "client/converters/chat/ProgressToBrushConverter.h"
#include "client/model/data/ChatMessage.h"
#include "client/model/data/CommonGame.h"
#include "client/resources/StringService.h"
#include "client/composition/QmlTypes.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// The QML module is linked in statically; this reference keeps its plugin in the program and
// registers it, so that the scene can import the module.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Api::Enums::GameStatus;
using Kelvane::Client::Converters::Chat::ChatMessageAlignmentConverter;
using Kelvane::Client::Converters::Chat::ChatMessageStatusToIconConverter;
using Kelvane::Client::Converters::Chat::ProgressToBrushConverter;
using Kelvane::Client::Model::Data::ChatMessage;
using Kelvane::Client::Model::Data::CommonGame;

namespace {

constexpr const char *Scene = R"(
import QtQuick
import QtQuick.Controls
import Kelvane.Client
import "qrc:/Kelvane/Controls"
import "qrc:/Kelvane/Controls/Chat"

Window {
    width: 900
    height: 600
    visible: true
    property alias message: row.message
    property alias games: list.model
    Column {
        anchors.fill: parent
        ChatMessageListItem { id: row; objectName: "row"; width: 500 }
        GamesListView { id: list; objectName: "list"; width: 900; height: 400 }
    }
}
)";

} // namespace

class ChatControlsTest : public QObject
{
    Q_OBJECT

    Kelvane::Platform::ScopedLocalSettingsFile m_settings;
    // Members are destroyed in reverse order, so the window, declared after the engine, goes
    // before it.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem *Find(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }

    // Finds a list row by its name and index, since the content item can hold other children and
    // promises no order. Returns null until the view has made the row, which lets a caller poll
    // for it.
    QQuickItem *GameRow(int index) const
    {
        auto *list = Find(QStringLiteral("list"));
        auto *content = list->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *item : content->childItems()) {
            if (item->objectName() == QLatin1String("GamesListViewRow") && item->property("index").toInt() == index)
                return item;
        }
        return nullptr;
    }

    static QString Cell(QQuickItem *row, const char *name)
    {
        auto *cell = row->findChild<QQuickItem *>(QLatin1String(name));
        // A missing cell must not pass for an empty one, because some checks expect an empty text.
        return cell ? cell->property("text").toString() : QStringLiteral("<none>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
        // The style has to be chosen before any Qt Quick Controls are loaded, and the types
        // registered before a scene that may use them is created.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Kelvane::Client::Helpers::QmlTypes::Register();
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        component.setData(Scene, QUrl(QStringLiteral("qrc:/scene.qml")));
        QObject *root = component.create();
        QVERIFY2(root, qPrintable(component.errorString()));
        m_window.reset(qobject_cast<QQuickWindow *>(root));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void init()
    {
        // The pattern matches every warning, so a QML binding that fails during a test fails that
        // test. It is set per test because Qt Test forgets it when a test function ends.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
    }

    void lifetimeColour_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("brush");
        // The rows sit on both sides of each limit: 31 is high and 30 medium, 16 is medium and 15
        // low. Smaller values stay low, negative ones too.
        QTest::newRow("31") << QVariant(31) << "high";
        QTest::newRow("30") << QVariant(30) << "medium";
        QTest::newRow("16") << QVariant(16) << "medium";
        QTest::newRow("15") << QVariant(15) << "low";
        QTest::newRow("0") << QVariant(0) << "low";
        QTest::newRow("negative") << QVariant(-4) << "low";
        // What is not a number gets the high brush. The text is not converted: as the number 10 it
        // would be low.
        QTest::newRow("nothing") << QVariant() << "high";
        QTest::newRow("text") << QVariant(QStringLiteral("10")) << "high";
    }

    void lifetimeColour()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, brush);
        ProgressToBrushConverter converter;
        converter.SetHighThresholdBrush(QColor(Qt::green));
        converter.SetMediumThresholdBrush(QColor(Qt::yellow));
        converter.SetLowThresholdBrush(QColor(Qt::red));
        const QHash<QString, QColor> brushes{{QStringLiteral("high"), Qt::green}, {QStringLiteral("medium"), Qt::yellow},
                                            {QStringLiteral("low"), Qt::red}};
        QCOMPARE(converter.Convert(value).value<QColor>(), brushes.value(brush));
        QCOMPARE(converter.ConvertBack(QColor(Qt::red)).toInt(), 0);
    }

    void statusIconAndAlignment_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("alignment");
        // One value goes to both converters. Numbers mean something to the icon only, so the
        // alignment is centred; booleans only to the alignment, so there is no icon.
        QTest::newRow("read") << QVariant(1) << "read" << int(Qt::AlignHCenter);
        QTest::newRow("sent") << QVariant(0) << "sent" << int(Qt::AlignHCenter);
        QTest::newRow("another status") << QVariant(2) << "sent" << int(Qt::AlignHCenter);
        QTest::newRow("status as text") << QVariant(QStringLiteral("1")) << "" << int(Qt::AlignHCenter);
        QTest::newRow("nothing") << QVariant() << "" << int(Qt::AlignHCenter);
        QTest::newRow("outgoing") << QVariant(true) << "" << int(Qt::AlignRight);
        QTest::newRow("incoming") << QVariant(false) << "" << int(Qt::AlignLeft);
    }

    void statusIconAndAlignment()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, icon);
        QFETCH(int, alignment);
        ChatMessageStatusToIconConverter icons;
        icons.SetSentStatusIcon(QStringLiteral("sent"));
        icons.SetReadedStatusIcon(QStringLiteral("read"));
        QCOMPARE(icons.Convert(value).toString(), icon);
        QCOMPARE(ChatMessageAlignmentConverter().Convert(value).toInt(), alignment);
    }

    void messageRowFollowsItsMessage()
    {
        ChatMessage message;
        // The ID is 2^53 + 1, the first positive whole number that a double, and so a QML number,
        // cannot hold exactly.
        message.setID(Q_INT64_C(9007199254740993));
        message.setMessage(QStringLiteral("<b>plain</b>"));
        message.setSender(2);
        message.setLifetime(40);
        message.setSentAt(QDateTime(QDate(2030, 1, 2), QTime(10, 15)));
        m_window->setProperty("message", QVariant::fromValue(static_cast<QObject *>(&message)));
        auto *row = Find(QStringLiteral("row"));
        QCOMPARE(Cell(row, "MessageText"), QStringLiteral("<b>plain</b>"));
        QCOMPARE(row->findChild<QQuickItem *>(QStringLiteral("MessageText"))->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(Cell(row, "SentAtText"), QStringLiteral("10:15"));
        auto *icon = row->findChild<QQuickItem *>(QStringLiteral("StatusIcon"));
        // The first glyph and colour are only remembered and later compared for a change, so the
        // test does not depend on which ones the control uses.
        const QString sentGlyph = icon->property("glyph").toString();
        const QColor sentColour = icon->property("color").value<QColor>();
        auto *markButton = row->findChild<QQuickItem *>(QStringLiteral("MarkAsReadButton"));
        QVERIFY(markButton->isVisible());
        auto *bar = row->findChild<QQuickItem *>(QStringLiteral("LifetimeBar"));
        QCOMPARE(bar->property("to").toDouble(), 60.0);
        QCOMPARE(bar->property("value").toDouble(), 40.0);

        // Read by the other side: icon and colour switch, the button goes, the row stays the same.
        message.setStatus(1);
        // No waiting is needed: the bindings are run while setStatus raises its change.
        QVERIFY(icon->property("glyph").toString() != sentGlyph);
        QVERIFY(icon->property("color").value<QColor>() != sentColour);
        QVERIFY(!markButton->isVisible());
        message.setLifetime(12);
        QCOMPARE(bar->property("value").toDouble(), 12.0);
        QCOMPARE(row->findChild<QQuickItem *>(QStringLiteral("StatusIcon")), icon);
        // The message is local and is about to be destroyed, while the window lives on.
        m_window->setProperty("message", QVariant());
    }

    void gamesListShowsPlainTextsAndFollowsTheRecord()
    {
        CommonGame game;
        game.setID(42);
        game.setOpponentHome(QStringLiteral("Home <i>side</i>"));
        game.setOpponentAway(QStringLiteral("Away"));
        game.setScoreHome(QStringLiteral("2"));
        game.setStatus(GameStatus::Wait);
        game.setOperatorID(7);
        game.setIsActive(false);
        CommonGame other;
        other.setID(43);
        other.setStatus(static_cast<GameStatus>(9));
        m_window->setProperty("games", QVariant::fromValue(QList<QObject *>{&game, &other}));
        // The list makes its rows when it lays itself out, which can be after the model is set.
        QTRY_VERIFY(GameRow(0) && GameRow(1));
        QQuickItem *row = GameRow(0);
        QCOMPARE(Cell(row, "HomeTeam"), QStringLiteral("Home <i>side</i>"));
        QCOMPARE(Cell(row, "HomeScore"), QStringLiteral("2"));
        // Fields that were not set show as empty text, and the cells are still there, or Cell()
        // would return its marker for a missing one.
        QCOMPARE(Cell(row, "OperatorName"), QString());
        QCOMPARE(Cell(row, "ChampionshipName"), QString());
        QCOMPARE(Cell(row, "Status"), QStringLiteral("Wait"));
        QCOMPARE(Cell(row, "GameID"), QStringLiteral("42"));
        QCOMPARE(Cell(row, "OperatorID"), QStringLiteral("7"));
        // The second record's status 9 appears as a number, where Wait above appears by its name.
        QCOMPARE(Cell(GameRow(1), "Status"), QStringLiteral("9"));
        const QList<QQuickItem *> cells = row->findChildren<QQuickItem *>();
        for (QQuickItem *cell : cells) {
            // QQuickText is not a public class, so it is recognised by name. Each text in the row
            // has to be plain, not only the home team with its tags.
            if (cell->inherits("QQuickText"))
                QCOMPARE(cell->property("textFormat").toInt(), int(Qt::PlainText));
        }
        auto *background = row->findChild<QQuickItem *>(QStringLiteral("RowBackground"));
        QVERIFY(background);
        const QColor inactive = background->property("color").value<QColor>();

        game.setStatus(GameStatus::Playing);
        QCOMPARE(Cell(row, "Status"), QStringLiteral("Playing"));
        game.setOperatorName(QStringLiteral("demo"));
        QCOMPARE(Cell(row, "OperatorName"), QStringLiteral("demo"));
        // The background keeps what it had when the row was made.
        game.setIsActive(true);
        QCOMPARE(background->property("color").value<QColor>(), inactive);
        // Both records are local, so the list must let go of them first.
        m_window->setProperty("games", QVariant());
    }
};

QTEST_MAIN(ChatControlsTest)
#include "tst_chat_controls.moc"
