/*
 * Runs QML dialogs, controls and one settings page in real windows and compares what they show and
 * answer with the C++ services behind them. One engine and one main window serve the whole run, so
 * what a test leaves behind reaches the next one; cleanup therefore closes the dialogs and
 * restores English. A dialog test starts a DialogService call through Keep or KeepShared, waits
 * for the dialog to open, drives its boxes by object name, presses a button and then waits for the
 * optional to be filled. Items are reached through Find, or through the QuickItems helpers where
 * the visual tree or a real mouse press matters.
 */
#include "../../support/QuickItems.h"

#include "client/converters/FontAwesome.h"
#include "client/entities/SportItem.h"
#include "client/model/data/League.h"
#include "client/model/data/Team.h"
#include "client/resources/PopupDialog.h"
#include "client/resources/StringService.h"
#include "client/services/DialogService.h"
#include "client/services/NotificationService.h"
#include "client/composition/QmlTypes.h"
#include "client/services/TextLookup.h"
#include "client/viewmodels/AppSettingsViewModel.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <memory>
#include <optional>

// A statically linked QML plugin has to be named in the program, otherwise the linker may drop it
// and the import of Kelvane.Client in the scenes finds no module.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::Entities::SportItem;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::TextLookup;
using Kelvane::Client::Model::Data::League;
using Kelvane::Client::Model::Data::Team;
using Kelvane::Client::Resources::PopupDialog;
using Kelvane::Client::Services::StringService;

namespace {

// A QCoro task starts running as soon as it is called, so the dialog request is already made when
// this returns, and the returned task can be dropped while the coroutine goes on waiting. The
// optional stays empty until the answer arrives, which is what the tests poll for. The pointer is
// written at that later moment, so the caller's variable has to live until the dialog is answered.
template <class T>
QCoro::Task<> Keep(QCoro::Task<T> task, std::optional<T> *out)
{
    *out = co_await std::move(task);
}

// As Keep, into an answer that outlives a test that stops early (a dialog still open then answers
// after the test's own variables are gone).
template <class T>
QCoro::Task<> KeepShared(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out)
{
    *out = co_await std::move(task);
}

// The dialog host and the shared controls in one window, as the main window holds them.
constexpr const char *Scene = R"(
import QtQuick
import QtQuick.Controls
import Kelvane.Client
import "qrc:/Kelvane/Dialogs"
import "qrc:/Kelvane/Controls/Common"

ApplicationWindow {
    id: scene
    width: 1024
    height: 900
    visible: true
    DialogHost { anchors.fill: parent }
    FAIcon { objectName: "icon" }
    TemplatedTextBlock { objectName: "templated"; text: "<b>5:3</b>" }
}
)";

// The window's toast over a button that fills the window, as the toast lies over a page.
constexpr const char *ToastScene = R"(
import QtQuick
import QtQuick.Controls
import Kelvane.Client
import "qrc:/Kelvane/Controls"

Window {
    id: scene
    width: 1024
    height: 640
    visible: true
    property int clicks: 0
    Button { objectName: "under"; anchors.fill: parent; onClicked: scene.clicks++ }
    ToastHost { objectName: "toast"; anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top }
}
)";

} // namespace

// The shell's QML against its C++: the details dialogs through the host, the shared controls and
// pages that follow the interface language.
class ShellQmlTest : public QObject
{
    Q_OBJECT

    Kelvane::Platform::ScopedLocalSettingsFile m_settings;
    // Declared before the window, so that member destruction, which runs in reverse order, takes
    // the window down first even if cleanupTestCase did not run.
    std::unique_ptr<QQmlEngine> m_engine;
    // Owned here, since an object made by QQmlComponent::create belongs to the caller.
    std::unique_ptr<QQuickWindow> m_window;

    // Searches the QObject tree below the window and gives null when nothing has the name. Items
    // whose QObject parent lies elsewhere are not found this way, hence QuickItems::FindItem from
    // the content item for the swatches. An object that is not an item needs T = QObject, as for
    // "dialog".
    template <class T = QQuickItem>
    T *Find(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }

    // A box edited the way the operator does it: the text changes and the edit is signalled.
    void Type(const QString &box, const QString &text)
    {
        // Writing the text property does not emit textEdited, which Qt Quick keeps for input by
        // the user, so the signal is emitted by hand. Handlers run before this returns, and tests
        // can compare straight afterwards. A failed QVERIFY here leaves only this helper; the
        // calling test carries on, already marked as failed.
        QQuickItem *item = Find(box);
        QVERIFY2(item, qPrintable(box));
        item->setProperty("text", text);
        QVERIFY(QMetaObject::invokeMethod(item, "textEdited"));
    }

    // Emits the button's signal without any mouse event, so position and overlap play no part. A
    // signal emitted this way would also run the handler of a disabled button, and the check of
    // isEnabled is what keeps a test from confirming a dialog that the operator could not confirm.
    void Click(const QString &name)
    {
        QQuickItem *button = Find(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY(button->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    }

    // Matches the whole text, not a part of it, and looks at text items at any depth. Visibility
    // is not considered, so a hidden text counts as shown too. The class is compared by its C++
    // name, which also holds for QML types derived from Text.
    static bool Shows(QQuickItem *page, const QString &text)
    {
        const auto items = page->findChildren<QQuickItem *>();
        return std::any_of(items.cbegin(), items.cend(), [&text](QQuickItem *item) {
            return item->inherits("QQuickText") && item->property("text").toString() == text;
        });
    }

    // The property "opened" turns true only after the opening transition, later than "visible", so
    // the boxes are ready to be driven once this returns. QTRY_VERIFY runs the event loop while it
    // waits, which the opening needs.
    void WaitOpen()
    {
        auto *dialog = Find<QObject>(QStringLiteral("dialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
    }

private Q_SLOTS:
    // The order matters: the style has to be chosen before the first import of Qt Quick Controls,
    // and the C++ types have to be registered before a scene that uses them is compiled. English
    // is set first because tests compare some captions literally.
    void initTestCase()
    {
        StringService::SetLanguageCode(QStringLiteral("en"));
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Kelvane::Client::Helpers::QmlTypes::Register();
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        // The source comes from the string; the URL serves as the base for relative references and
        // as the name in error messages, and nothing is read from it.
        component.setData(Scene, QUrl(QStringLiteral("qrc:/Kelvane/ShellQmlTest.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The cast gives null when the root is not a window or the creation failed, and the next
        // check then stops the run.
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY(m_window);
        // Focus, key events and layout need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Runs after each test and each data row, also after one that stopped halfway. Such a test can
    // leave a dialog open or the interface in Russian.
    void cleanup()
    {
        // Closing a request can bring the next one to the front, so the loop goes on until there
        // is no current one. It relies on Close taking the request out of Current; otherwise it
        // would not end. A coroutine still waiting gets its answer here, after the test's locals
        // are gone, which is the case KeepShared covers.
        while (DialogService::Instance()->Current())
            DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
        // The popup stays visible during its closing transition. Without this wait the next test
        // could find the old dialog still open and drive its boxes.
        QTRY_VERIFY(!Find<QObject>(QStringLiteral("dialog"))->property("visible").toBool());
        StringService::SetLanguageCode(QStringLiteral("en"));
    }

    // The window goes before the engine because its QML objects and bindings depend on the engine
    // that made them.
    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
    }

    // Edits an existing team: the record stays as it was while the dialog is open and is written
    // on confirm from what the boxes hold at that moment.
    void teamConfirmReadsEveryBoxAsItStands()
    {
        Team team;
        team.Reset();
        team.setID(12);
        team.setName(QStringLiteral("Torpedo"));
        team.setShortName(QStringLiteral("TOR"));
        team.setSport(SportItem::Find(Kelvane::Api::Enums::Sport::Hockey));
        // Filled later through its address, so it must stay in scope until the dialog has
        // answered.
        std::optional<DialogService::TeamResult> answer;
        Keep(DialogService::ShowTeamDetailsDialog(&team, false), &answer);
        WaitOpen();
        QCOMPARE(Find(QStringLiteral("NameBox"))->property("text").toString(), QStringLiteral("Torpedo"));
        // The sport of an existing team is shown but cannot be changed;
        // newTeamFollowsTheOperatorsTyping has the opposite case.
        QVERIFY(!Find(QStringLiteral("SportBox"))->isEnabled());
        QCOMPARE(Find(QStringLiteral("SportBox"))->property("currentIndex").toInt(),
                 int(SportItem::All().indexOf(SportItem::Find(Kelvane::Api::Enums::Sport::Hockey))));
        // Set without an edit signal, as a box whose focus was never lost: still read on confirm.
        Find(QStringLiteral("NameBox"))->setProperty("text", QStringLiteral("Torpedo Nizhny"));
        // An emptied short name falls back to the full name on confirm, so both names are expected
        // to read "Torpedo Nizhny".
        Find(QStringLiteral("ShortNameBox"))->setProperty("text", QStringLiteral(""));
        // Guards against a box writing straight into the record, which would make cancelling
        // impossible.
        QCOMPARE(team.Name(), QStringLiteral("Torpedo"));
        Click(QStringLiteral("primaryButton"));
        QTRY_VERIFY(answer);
        // The answer carries the same pointer that was passed in, not a copy of the team.
        QCOMPARE(*answer, DialogService::TeamResult(true, &team));
        QCOMPARE(team.Name(), QStringLiteral("Torpedo Nizhny"));
        QCOMPARE(team.ShortName(), QStringLiteral("Torpedo Nizhny"));
    }

    // With no team passed in, the dialog makes one itself. The create button needs both a name and
    // a sport, so the test supplies them one by one and looks at the button after each.
    void newTeamFollowsTheOperatorsTyping()
    {
        std::optional<DialogService::TeamResult> answer;
        Keep(DialogService::ShowTeamDetailsDialog(nullptr, true), &answer);
        WaitOpen();
        QQuickItem *primary = Find(QStringLiteral("primaryButton"));
        QCOMPARE(primary->property("text").toString(), PopupDialog::DialogAction_Create());
        QVERIFY(!primary->isEnabled());
        // Stands in the empty short-name box and shows what the short name would become: a general
        // hint at first, then the typed name. It disappears as soon as the short name has its own
        // text.
        QQuickItem *hint = Find(QStringLiteral("ShortNamePlaceholder"));
        QCOMPARE(hint->property("text").toString(), PopupDialog::TeamDetails_DisplayNamePlaceholder());
        QVERIFY(hint->isVisible());
        Type(QStringLiteral("NameBox"), QStringLiteral("Dynamo"));
        QCOMPARE(hint->property("text").toString(), QStringLiteral("Dynamo"));
        // A name alone is not enough, the sport is still missing.
        QVERIFY(!primary->isEnabled());
        QQuickItem *sports = Find(QStringLiteral("SportBox"));
        QVERIFY(sports->isEnabled());
        // No sport is preselected, so the box shows its placeholder instead of the first entry.
        QCOMPARE(sports->property("displayText").toString(), PopupDialog::TeamDetails_SportPlaceholder());
        // Setting the index from code does not emit activated, the signal a combo box keeps for a
        // choice by the user, so both steps are needed to imitate the pick.
        sports->setProperty("currentIndex", 0);
        QVERIFY(QMetaObject::invokeMethod(sports, "activated", Q_ARG(int, 0)));
        QVERIFY(primary->isEnabled());
        Type(QStringLiteral("ShortNameBox"), QStringLiteral("DYN"));
        QVERIFY(!hint->isVisible());
        Click(QStringLiteral("primaryButton"));
        QTRY_VERIFY(answer);
        QVERIFY(answer->first);
        // The dialog hands over a team that nobody else owns; the smart pointer frees it when the
        // test ends, also after a failed comparison.
        const std::unique_ptr<Team> made(answer->second);
        QCOMPARE(made->Name(), QStringLiteral("Dynamo"));
        QCOMPARE(made->ShortName(), QStringLiteral("DYN"));
        QCOMPARE(made->Sport(), SportItem::All().constFirst());
    }

    // Cancelling has to drop the typed texts. The first name is required, so emptying it disables
    // the confirm button and typing again brings it back.
    void leagueCancelLeavesTheRecord()
    {
        League league;
        league.setID(3);
        league.setName(QStringLiteral("Higher"));
        std::optional<DialogService::LeagueResult> answer;
        Keep(DialogService::ShowLeagueDetailsDialog(&league), &answer);
        WaitOpen();
        QQuickItem *primary = Find(QStringLiteral("primaryButton"));
        QVERIFY(primary->isEnabled());
        Type(QStringLiteral("RootText"), QStringLiteral(""));
        QVERIFY(!primary->isEnabled());
        Type(QStringLiteral("RootText"), QStringLiteral("Typed"));
        Type(QStringLiteral("AdditionalNameText"), QStringLiteral("Typed EN"));
        QVERIFY(primary->isEnabled());
        Click(QStringLiteral("closeButton"));
        QTRY_VERIFY(answer);
        // A cancelled dialog still answers, with false and the league it was given, so a caller
        // has to look at the flag and not at the pointer.
        QCOMPARE(*answer, DialogService::LeagueResult(false, &league));
        QCOMPARE(league.Name(), QStringLiteral("Higher"));
        QCOMPARE(league.NameEN(), QStringLiteral(""));
    }

    void leagueConfirmReadsTheBoxes()
    {
        League league;
        league.setID(3);
        league.setName(QStringLiteral("Higher"));
        std::optional<DialogService::LeagueResult> answer;
        Keep(DialogService::ShowLeagueDetailsDialog(&league), &answer);
        WaitOpen();
        // Set without textEdited, so the value can only reach the league if confirming reads the
        // box itself.
        Find(QStringLiteral("AdditionalNameText"))->setProperty("text", QStringLiteral("Premier"));
        Click(QStringLiteral("primaryButton"));
        QTRY_VERIFY(answer);
        QCOMPARE(*answer, DialogService::LeagueResult(true, &league));
        QCOMPARE(league.NameEN(), QStringLiteral("Premier"));
    }

    // The text dialog confirms only an acceptable text: a technical message must hold a character
    // other than white space, a ticker may be emptied.
    void textDialogConfirmsOnlyAnAcceptableText()
    {
        std::optional<DialogService::TextResult> answer;
        Keep(DialogService::ShowTechMessageDialogAsync(), &answer);
        WaitOpen();
        QQuickItem *primary = Find(QStringLiteral("primaryButton"));
        QCOMPARE(Find(QStringLiteral("dialogTextBox"))->property("text").toString(), QString());
        QVERIFY(!primary->isEnabled());
        // Three spaces are not empty, yet they hold nothing to send, so the button has to stay
        // disabled.
        Type(QStringLiteral("dialogTextBox"), QStringLiteral("   "));
        QVERIFY(!primary->isEnabled());
        Type(QStringLiteral("dialogTextBox"), QStringLiteral("Pitch check"));
        Click(QStringLiteral("primaryButton"));
        QTRY_VERIFY(answer);
        QCOMPARE(*answer, DialogService::TextResult(true, QStringLiteral("Pitch check")));

        // The first answer would otherwise still be there, and the wait after the second dialog
        // would pass at once with the old text.
        answer.reset();
        Keep(DialogService::ShowTickerTextUpdateDialogAsync(QStringLiteral("Half time")), &answer);
        WaitOpen();
        QCOMPARE(Find(QStringLiteral("dialogTextBox"))->property("text").toString(), QStringLiteral("Half time"));
        // The button follows the rule as soon as the rule changes, with the text as it stands.
        Type(QStringLiteral("dialogTextBox"), QStringLiteral(" \t "));
        // The button looked up during the first dialog is used again here: the host shows both
        // requests with the same controls.
        QVERIFY(primary->isEnabled());
        // Changes the rule on the open request without touching the text. White space alone is
        // then refused, and accepted again when the rule is lifted.
        DialogService::Instance()->Current()->SetCanBeEmpty(false);
        QVERIFY(!primary->isEnabled());
        DialogService::Instance()->Current()->SetCanBeEmpty(true);
        QVERIFY(primary->isEnabled());
        Type(QStringLiteral("dialogTextBox"), QString());
        Click(QStringLiteral("primaryButton"));
        QTRY_VERIFY(answer);
        QCOMPARE(*answer, DialogService::TextResult(true, QString()));
    }

    // The time editor starts at the given time and keeps its last allowed text when an edit is
    // refused: at most four digits of minutes, seconds up to 59.
    void timeEditorYieldsWhatItsBoxesAllow()
    {
        // 125 seconds are 2 * 60 + 5, so the boxes start with "02" and "05", each padded to two
        // digits.
        std::optional<DialogService::TimeResult> answer;
        Keep(DialogService::ShowTimeEditorDialogAsync(125), &answer);
        WaitOpen();
        const auto text = [this](const char *box) { return Find(QLatin1String(box))->property("text").toString(); };
        QCOMPARE(text("minutesBox"), QStringLiteral("02"));
        QCOMPARE(text("secondsBox"), QStringLiteral("05"));
        // 75 is above 59, so the box goes back to "05" during the edit signal; the comparison
        // follows without waiting.
        Type(QStringLiteral("secondsBox"), QStringLiteral("75"));
        QCOMPARE(text("secondsBox"), QStringLiteral("05"));
        // Five digits are one too many, and the whole edit is refused, not cut to "1234".
        Type(QStringLiteral("minutesBox"), QStringLiteral("12345"));
        QCOMPARE(text("minutesBox"), QStringLiteral("02"));
        Type(QStringLiteral("minutesBox"), QStringLiteral("10"));
        Type(QStringLiteral("secondsBox"), QStringLiteral("30"));
        Click(QStringLiteral("primaryButton"));
        QTRY_VERIFY(answer);
        // 10 minutes and 30 seconds give 10 * 60 + 30 = 630 seconds.
        QCOMPARE(*answer, DialogService::TimeResult(true, 630));
    }

    // The colour comes back as it went in unless the operator changes it, so a stored colour with
    // alpha or a named colour survives an untouched confirm; a palette pick or a typed colour comes
    // back in the seven-character form.
    void colorDialogChangesTheColourOnlyOnTheOperatorsChange_data()
    {
        // The untouched rows have no steps and expect the start text letter for letter. The others
        // lose the alpha part: "#80FF0000" with a tap on FF0000 gives "#FF0000", and a typed
        // "#00ff00" comes back in capitals.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps"); // "tap:<swatch>" or "type:<text>", in order
        QTest::addColumn<QString>("expected");
        QTest::newRow("alpha, untouched") << "#80FF0000" << QStringList{} << "#80FF0000";
        QTest::newRow("named, untouched") << "red" << QStringList{} << "red";
        QTest::newRow("the default, untouched") << "#FFF000" << QStringList{} << "#FFF000";
        QTest::newRow("palette red") << "#80FF0000" << QStringList{QStringLiteral("tap:FF0000")} << "#FF0000";
        QTest::newRow("typed") << "#80FF0000" << QStringList{QStringLiteral("type:#00ff00")} << "#00FF00";
        // A text that is no colour must not block the dialog for good: the colour typed after it
        // counts.
        QTest::newRow("typed, then a colour again") << "#80FF0000"
                                                    << QStringList{QStringLiteral("type:green-ish"), QStringLiteral("type:#00ff00")}
                                                    << "#00FF00";
    }

    void colorDialogChangesTheColourOnlyOnTheOperatorsChange()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        std::optional<DialogService::TextResult> answer;
        Keep(DialogService::ShowColorEditorDialogAsync(QStringLiteral("Home"), start), &answer);
        WaitOpen();
        QCOMPARE(Find(QStringLiteral("colorBox"))->property("text").toString(), start);
        for (const QString &step : std::as_const(steps)) {
            // Takes what follows the first colon: "tap:FF0000" gives "FF0000" and "type:#00ff00"
            // gives "#00ff00".
            const QString value = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("tap:"))) {
                // Searched from the content item down the visual tree, and pressed with a real
                // click inside its area, so a swatch that is covered or has no size fails here.
                QQuickItem *swatch = QuickItems::FindItem(m_window->contentItem(), QStringLiteral("swatch") + value);
                QVERIFY2(swatch, qPrintable(value));
                QVERIFY(QuickItems::ClickInside(*m_window, swatch));
                // The swatch names leave out the "#" that the request's colour carries. Waiting
                // for the pick also keeps the next step from overtaking it.
                QTRY_COMPARE(DialogService::Instance()->Current()->Color(), QLatin1Char('#') + value);
            } else {
                Type(QStringLiteral("colorBox"), value);
            }
        }
        Click(QStringLiteral("primaryButton"));
        QTRY_VERIFY(answer);
        QVERIFY(answer->first);
        QCOMPARE(answer->second, expected);
    }

    // A text typed into the colour box, keystroke by keystroke: what the preview shows, whether OK
    // can be pressed, and what OK gives (the colour as the league's records hold it without alpha,
    // "#RRGGBB"). A text that is no colour is refused where it is typed: the box is marked, the
    // preview shows no colour and neither OK nor Enter confirms, also after a keystroke on the way
    // made a colour ("#123" on the way to "#12345G").
    void colorDialogTakesOnlyColours_data()
    {
        // Colours are accepted by name, in short form, with surrounding spaces or with alpha, and
        // come out as six digits: "#FFF" is stored as "#FFFFFF" and "#80FF0000" as "#FF0000". The
        // preview is opaque for each accepted text, so its alpha reads FF even when the typed one
        // was 80.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("preview"); // "#AARRGGBB" of the preview, "" for no colour
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("stored"); // what OK gives; "" when it cannot be pressed
        QTest::newRow("#12345G") << "#12345G" << "" << false << "";
        QTest::newRow("#GG12") << "#GG12" << "" << false << "";
        QTest::newRow("red") << "red" << "#FFFF0000" << true << "#FF0000";
        QTest::newRow("#FFF") << "#FFF" << "#FFFFFFFF" << true << "#FFFFFF";
        QTest::newRow("#80FF0000") << "#80FF0000" << "#FFFF0000" << true << "#FF0000";
        QTest::newRow("empty") << "" << "" << false << "";
        QTest::newRow(" #112233 ") << " #112233 " << "#FF112233" << true << "#112233";
        QTest::newRow("#0x12") << "#0x12" << "" << false << "";
        // On the way to this text the box holds "green", a valid name, so an accepted prefix must
        // not linger once the text goes on.
        QTest::newRow("green-ish") << "green-ish" << "" << false << "";
    }

    void colorDialogTakesOnlyColours()
    {
        QFETCH(QString, typed);
        QFETCH(QString, preview);
        QFETCH(bool, okEnabled);
        QFETCH(QString, stored);
        // Shared with the coroutine, because a failed comparison below returns while the dialog is
        // open and cleanup then delivers the answer.
        auto answer = std::make_shared<std::optional<DialogService::TextResult>>();
        KeepShared(DialogService::ShowColorEditorDialogAsync(QStringLiteral("Home"), QStringLiteral("#0050FF")), answer);
        WaitOpen();
        // Types the growing beginnings of the text: "red" goes in as "r", "re" and "red". For the
        // empty row the loop runs once and types "#1", so that the emptying that follows is an
        // edit of a box that already holds a typed text.
        for (qsizetype length = typed.isEmpty() ? 0 : 1; length <= typed.size(); ++length)
            Type(QStringLiteral("colorBox"), length == 0 ? QStringLiteral("#1") : typed.left(length));
        if (typed.isEmpty())
            Type(QStringLiteral("colorBox"), QString());
        QQuickItem *box = Find(QStringLiteral("colorBox"));
        const QColor shown = QuickItems::FindItem(m_window->contentItem(), QStringLiteral("chosenColour"))->property("color").value<QColor>();
        // A fully transparent preview stands for no colour and is compared as an empty string.
        // QColor names are in lower case, hence toUpper.
        QCOMPARE(shown.alpha() == 0 ? QString() : shown.name(QColor::HexArgb).toUpper(), preview);
        QCOMPARE(Find(QStringLiteral("primaryButton"))->isEnabled(), okEnabled);
        // The mark on the box and the button have to agree: a text is either marked or can be
        // confirmed.
        QCOMPARE(box->property("refused").toBool(), !okEnabled);
        // Enter in the box confirms only a colour.
        box->forceActiveFocus();
        // The key goes to the window, which passes it to the item with the focus, so the colour
        // box must have been given the focus first.
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        if (okEnabled) {
            QTRY_VERIFY(*answer);
            QVERIFY((*answer)->first);
            QCOMPARE((*answer)->second, stored);
        } else {
            // Nothing signals that a confirm did not happen, so the events get a fixed time to run
            // before the answer is checked to be still empty.
            QTest::qWait(100);
            QVERIFY2(!*answer, "Enter confirmed a text that is no colour");
            // Ends the dialog as a cancel, which shows that the request was still waiting and
            // answers with false.
            DialogService::Instance()->Current()->Close(DialogRequest::Result::Secondary);
            QTRY_VERIFY(*answer);
            QVERIFY(!(*answer)->first);
        }
    }

    // The palette is one stop of Tab: the arrows move along its swatches and Space or Enter takes
    // the one the keyboard is on, which the box and the preview show; OK gives it.
    void colorDialogPaletteByKeyboard()
    {
        auto answer = std::make_shared<std::optional<DialogService::TextResult>>();
        KeepShared(DialogService::ShowColorEditorDialogAsync(QStringLiteral("Home"), QStringLiteral("#0050FF")), answer);
        WaitOpen();
        QQuickItem *palette = nullptr;
        // Looks at the focus before each Tab, so a palette that has the focus from the start is
        // found with no press. Six presses are the limit, which keeps a palette outside the Tab
        // chain from looping for ever.
        for (int press = 0; press < 6 && !palette; ++press) {
            QQuickItem *focused = m_window->activeFocusItem();
            // The focus may be on something inside the palette, so the parents are climbed until
            // one carries the name.
            for (QQuickItem *up = focused; up && !palette; up = up->parentItem()) {
                if (up->objectName() == QLatin1String("palette"))
                    palette = up;
            }
            if (!palette)
                QTest::keyClick(m_window.get(), Qt::Key_Tab);
        }
        QVERIFY2(palette, "Tab never reaches the palette");
        // The keyboard starts on the swatch of the colour the dialog was opened with, not on the
        // first one.
        QCOMPARE(palette->property("currentColour").toString(), QStringLiteral("#0050FF"));
        QTest::keyClick(m_window.get(), Qt::Key_Right);
        QCOMPARE(palette->property("currentColour").toString(), QStringLiteral("#FFF000"));
        QTest::keyClick(m_window.get(), Qt::Key_Space);
        QTRY_COMPARE(DialogService::Instance()->Current()->Color(), QStringLiteral("#FFF000"));
        QCOMPARE(Find(QStringLiteral("colorBox"))->property("text").toString(), QStringLiteral("#FFF000"));
        // The expected moves fit rows of eight in the order listed in
        // colorDialogShowsEveryColourAfterAnotherDialog: FFF000 is at index 5, Down leads to 13
        // (600000) and Right to 14 (006020).
        QTest::keyClick(m_window.get(), Qt::Key_Down);
        QTest::keyClick(m_window.get(), Qt::Key_Right);
        QCOMPARE(palette->property("currentColour").toString(), QStringLiteral("#006020"));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_COMPARE(DialogService::Instance()->Current()->Color(), QStringLiteral("#006020"));
        QCOMPARE(QuickItems::FindItem(m_window->contentItem(), QStringLiteral("chosenColour"))->property("color").value<QColor>(), QColor(0x00, 0x60, 0x20));
        // Return on a swatch takes the colour but must not travel on to the dialog and confirm it;
        // confirming is a separate press.
        QVERIFY(DialogService::Instance()->Current()->IsOpen());
        Click(QStringLiteral("primaryButton"));
        QTRY_VERIFY(*answer);
        QCOMPARE(**answer, DialogService::TextResult(true, QStringLiteral("#006020")));
    }

    // Every colour of the palette and the swatch of the chosen colour are shown at their size, also
    // when another kind of dialog was shown before (the boxes it hid were laid out at no size).
    void colorDialogShowsEveryColourAfterAnotherDialog()
    {
        std::optional<DialogService::TextResult> text;
        Keep(DialogService::ShowTechMessageDialogAsync(), &text);
        WaitOpen();
        DialogService::Instance()->Current()->Close(DialogRequest::Result::Secondary);
        QTRY_VERIFY(text);
        // The first dialog has to be gone from the screen, otherwise WaitOpen below could be
        // satisfied by the one that is closing.
        QTRY_VERIFY(!Find<QObject>(QStringLiteral("dialog"))->property("visible").toBool());

        std::optional<DialogService::TextResult> answer;
        Keep(DialogService::ShowColorEditorDialogAsync(QStringLiteral("Home"), QStringLiteral("#0050FF")), &answer);
        WaitOpen();
        // Sizes are read below without retrying, so the pending layout has to be finished first.
        QVERIFY(QuickItems::LaidOut(m_window.get()));
        QStringList names{QStringLiteral("chosenColour")};
        for (const char *colour : {"FFFFFF", "000000", "FF0000", "00A000", "0050FF", "FFF000", "FF8000", "800080", "00C0C0",
                                   "FF69B4", "8B4513", "808080", "002060", "600000", "006020", "C0C0C0"})
            names << QStringLiteral("swatch") + QLatin1String(colour);
        // The colour box sets the measure: each swatch is a square with the box's height as its
        // side. A height of zero is ruled out, since collapsed swatches would then match it.
        const qreal side = QuickItems::FindItem(m_window->contentItem(), QStringLiteral("colorBox"))->height();
        QVERIFY(side > 0);
        for (const QString &name : std::as_const(names)) {
            QQuickItem *swatch = QuickItems::FindItem(m_window->contentItem(), name);
            QVERIFY2(swatch, qPrintable(name));
            QVERIFY2(swatch->isVisible() && swatch->width() == side && swatch->height() == side,
                     qPrintable(QStringLiteral("%1: %2x%3").arg(name).arg(swatch->width()).arg(swatch->height())));
        }
        DialogService::Instance()->Current()->Close(DialogRequest::Result::Secondary);
        QTRY_VERIFY(answer);
    }

    // Text typed by the operator may contain markup, and a text item left to detect the format
    // would render it. The typed "<i>x</i>" must therefore appear with its tags, under PlainText.
    void dialogTextsArePlain()
    {
        Team team;
        team.setName(QStringLiteral("<b>Bold</b>"));
        std::optional<DialogService::TeamResult> answer;
        Keep(DialogService::ShowTeamDetailsDialog(&team, true), &answer);
        WaitOpen();
        const QString typed = QStringLiteral("<i>x</i>");
        Type(QStringLiteral("NameBox"), typed);
        // The short-name hint shows the typed name: wherever the operator's text is drawn, it is plain.
        int shown = 0;
        // The name box itself is a text input and not a QQuickText, so the match expected here is
        // the short-name hint repeating the typed name.
        for (QQuickItem *item : Find(QStringLiteral("NameBox"))->parentItem()->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickText") && item->property("text").toString() == typed) {
                ++shown;
                QCOMPARE(item->property("textFormat").toInt(), int(Qt::PlainText));
            }
        }
        // Without the count the loop would also pass if no item showed the text at all.
        QCOMPARE(shown, 1);
        QCOMPARE(Find(QStringLiteral("templated"))->property("textFormat").toInt(), int(Qt::PlainText));
        Click(QStringLiteral("closeButton"));
        QTRY_VERIFY(answer);
    }

    // The icon can be given by a hexadecimal code or directly by a glyph, and both end in the same
    // shown text.
    void iconTakesItsCodeOrGlyph()
    {
        QQuickItem *icon = Find(QStringLiteral("icon"));
        QVERIFY(icon);
        // "f00c" is read as a hexadecimal number and becomes the character U+F00C.
        icon->setProperty("icon", QStringLiteral("f00c"));
        QCOMPARE(icon->property("glyph").toString(), QString(QChar(0xF00C)));
        const bool fontPresent = !Kelvane::Client::Converters::FontAwesome::FontFile().isEmpty();
        // The font file can be absent on the machine that runs the test, so the expectation
        // follows FontFile. Without the font the character would have no picture, and the check
        // mark U+2713 is shown in its place.
        QTRY_COMPARE(icon->property("hasIconFont").toBool(), fontPresent);
        QCOMPARE(icon->property("shownText").toString(), fontPresent ? QString(QChar(0xF00C)) : QString(QChar(0x2713)));
        icon->setProperty("glyph", QStringLiteral("x")); // the last one set wins
        QCOMPARE(icon->property("shownText").toString(), QStringLiteral("x"));
        // An invalid variant clears the icon, and the glyph set just before goes with it.
        icon->setProperty("icon", QVariant());
        QCOMPARE(icon->property("glyph").toString(), QString());
        QVERIFY(!icon->property("isRegular").toBool());
        icon->setProperty("iconStyle", 1);
        QVERIFY(icon->property("isRegular").toBool());
        // The icon belongs to the scene shared by the tests, so its style is put back.
        icon->setProperty("iconStyle", 0);
    }

    void textsFollowTheLanguageAtOnce()
    {
        // Created before the first call, so that a signal sent for an unchanged language would be
        // counted.
        QSignalSpy changed(TextLookup::Notifier(), &TextLookup::LanguageChanged);
        StringService::SetLanguageCode(QStringLiteral("en")); // no change: no signal
        QCOMPARE(changed.count(), 0);

        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Kelvane/Views/AppSettingsView.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY(page);
        // Sets the visual parent only. The smart pointer remains the owner and, being declared
        // after the component, is destroyed before it.
        page->setParentItem(m_window->contentItem());
        // Looks the caption up at the time of the call, so the same check holds before and after
        // the switch, each time against the current language.
        const auto title = [&page] {
            for (QQuickItem *item : page->findChildren<QQuickItem *>()) {
                if (item->inherits("QQuickText") && item->property("text").toString() == StringService::Text(QStringLiteral("Resources"), QStringLiteral("Settings_PageTitle")))
                    return true;
            }
            return false;
        };
        auto *english = page->findChild<QQuickItem *>(QStringLiteral("englishButton"));
        auto *russian = page->findChild<QQuickItem *>(QStringLiteral("russianButton"));
        auto *modes = page->findChild<QQuickItem *>(QStringLiteral("teamNameModeBox"));
        QVERIFY(english && russian && modes);
        const QString englishCaption = english->property("text").toString();
        const QString englishMode = modes->property("displayText").toString();
        QVERIFY(title());
        QVERIFY(Shows(page.get(), QStringLiteral("Interface language")));

        // The handler runs inside this call, and the checks below do not wait: language, signal
        // and texts all have to be updated by the time it returns.
        QVERIFY(QMetaObject::invokeMethod(russian, "clicked"));
        QCOMPARE(StringService::LanguageCode(), QStringLiteral("ru"));
        QCOMPARE(changed.count(), 1);
        // No new page: the same items show the other language.
        QVERIFY(title());
        QVERIFY(Shows(page.get(), QStringLiteral("Язык интерфейса")));
        QVERIFY(!Shows(page.get(), QStringLiteral("Interface language")));
        QCOMPARE(english->property("text").toString(), englishCaption); // the same in both languages
        QVERIFY(modes->property("displayText").toString() != englishMode);
        // The translated entries must not cost the box its selection; an index of -1 would mean
        // that no mode is chosen.
        QVERIFY(modes->property("currentIndex").toInt() >= 0);

        QVERIFY(QMetaObject::invokeMethod(english, "clicked"));
        QVERIFY(Shows(page.get(), QStringLiteral("Interface language")));
        QCOMPARE(modes->property("displayText").toString(), englishMode);
    }

    // A notice the desktop did not show is the window's toast: at the top, a few seconds long, and
    // a press on it reaches the control under it, which the first press used to miss.
    void toastIsShortAndTakesNoClick()
    {
        QQmlComponent component(m_engine.get());
        component.setData(ToastScene, QUrl(QStringLiteral("qrc:/Kelvane/ToastTest.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *toast = window->findChild<QQuickItem *>(QStringLiteral("toast"));
        QVERIFY(toast);

        using Kelvane::Client::Helpers::NotificationService;
        // Stands in for the desktop and reports at once that the notice was not shown, which makes
        // Show fall back to the toast in the window.
        NotificationService::SetDesktopSender(
            [](const QString &, const QString &, int, NotificationService::Done done) { done(false); });
        QSignalSpy shown(NotificationService::Instance(), &NotificationService::inWindowToast);
        NotificationService::Show(QStringLiteral("Message sent"), QStringLiteral("To the league"));
        // The sender is shared by the whole process, so it is taken out again right after use. The
        // signal count on the next line is compared without waiting, so the fallback has to happen
        // within Show.
        NotificationService::SetDesktopSender({});
        QCOMPARE(shown.count(), 1);
        QTRY_VERIFY(toast->isVisible());
        auto *card = window->findChild<QQuickItem *>(QStringLiteral("toastCard"));
        QVERIFY(card);
        QVERIFY(QuickItems::LaidOut(window.get()));
        // Brought into window coordinates, because the card's own position is relative to its
        // parent.
        const QRectF placed = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        // In the middle of the window's top, where the pages keep their titles.
        QVERIFY2(placed.top() < 40 && placed.height() < 120, qPrintable(QStringLiteral("%1 %2").arg(placed.top()).arg(placed.height())));
        // One pixel of tolerance covers rounding when the card is centred. At a window width of
        // 1024 the centre has to lie at about 512, and the card may be at most 512 wide.
        QVERIFY(qAbs(placed.center().x() - window->width() / 2.0) <= 1);
        QVERIFY(placed.width() <= window->width() / 2.0);
        // Shown for a few seconds, not for minutes.
        const int displayMs = shown.at(0).at(2).toInt();
        QVERIFY2(displayMs >= 2000 && displayMs <= 10000, qPrintable(QString::number(displayMs)));

        // A real mouse event, unlike the emitted signal in Click: what is tested is which item the
        // window delivers the press to. The point is the middle of the card, with the button that
        // counts clicks beneath it.
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, placed.center().toPoint());
        QTRY_COMPARE(window->property("clicks").toInt(), 1);
        QVERIFY(toast->isVisible()); // the press did not go to the toast

        // It goes by itself once its time is over.
        QVERIFY(QMetaObject::invokeMethod(toast, "show", Q_ARG(QVariant, QStringLiteral("Again")),
                                          Q_ARG(QVariant, QString()), Q_ARG(QVariant, 50)));
        QVERIFY(toast->isVisible());
        QTRY_VERIFY(!toast->isVisible());
    }
};

// Supplies a main function that creates the application object, which windows need, and runs the
// private slots one after another. The moc output is included below because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(ShellQmlTest)
#include "tst_shell_qml.moc"
