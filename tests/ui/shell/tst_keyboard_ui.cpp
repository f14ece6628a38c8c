// The client's own window from the keyboard, in a real X11 window, in the renderer the client picks
// there (Qt Quick's software renderer) and with OpenGL: every dialog opens with its first field or
// its primary button in focus, Enter does what the primary button does (and on a button, what that
// button does), Escape cancels; the sign-in page signs in by Enter from either box and from
// "Remember me"; the keyboard's place is drawn plainly on every control it can be on; the rows
// of an open drop-down are named by their text for assistive tools; every management page is run
// by Tab, Space and Enter (a whole soccer game among them) and a press of the mouse leaves no
// focus behind; the list pages select by the arrows and open by Enter or Space; the live list keeps
// the entry the keyboard is on in view; and the sign-in page opens in its login box.
#include "../../support/ClientWindow.h"

#include "../../support/QuickItems.h"

#include "client/commands/ICommand.h"
#include "client/entities/SportItem.h"
#include "client/model/GameModel.h"
#include "client/model/data/Championship.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/Game.h"
#include "client/model/data/League.h"
#include "client/model/data/Team.h"
#include "client/services/NavigationService.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationService;

namespace {

// How a dialog answered: whether it closed, was confirmed, and the value it gave.
struct Answer
{
    bool closed = false;
    bool confirmed = false;
    QString value;
    // A dialog opened without a record makes one, which its caller owns.
    bool ownsRecord = false;
    std::unique_ptr<QObject> record;
};

template <class T>
void Own(Answer &, const T &)
{
}
template <class T>
void Own(Answer &answer, const std::pair<bool, T *> &result)
{
    if (answer.ownsRecord)
        answer.record.reset(result.second);
}

QString Value(bool) { return {}; }
QString Value(const std::pair<bool, QString> &result) { return result.second; }
QString Value(const std::pair<bool, int> &result) { return QString::number(result.second); }
template <class T>
QString Value(const std::pair<bool, T *> &result)
{
    return result.second ? result.second->property("Name").toString() : QString();
}
bool Confirmed(bool result) { return result; }
template <class T>
bool Confirmed(const std::pair<bool, T> &result)
{
    return result.first;
}

// Starts the dialog; its answer lands in `answer` when it closes.
template <class T>
QCoro::Task<> Keep(QCoro::Task<T> task, std::shared_ptr<Answer> answer)
{
    const T result = co_await std::move(task);
    answer->confirmed = Confirmed(result);
    answer->value = Value(result);
    Own(*answer, result);
    answer->closed = true;
}

// Relative luminance, as the contrast of colours on the screen is measured.
qreal Luminance(QColor colour)
{
    const auto channel = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

qreal Contrast(QColor a, QColor b)
{
    const qreal la = Luminance(a);
    const qreal lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Types the text into the window's focused control, key by key.
void Type(QWindow *window, const QString &text)
{
    for (const QChar c : text) {
        const Qt::Key code = c == QLatin1Char(' ') ? Qt::Key_Space
                             : c.unicode() < 128 && c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode())
                                                                         : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, code, QString(c), Qt::NoModifier);
    }
}

QString RectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

enum class Kind {
    Message,
    CompleteGame,
    LeaveGame,
    PeriodEnd,
    GoalAfterTime,
    Delete,
    Warning,
    Ticker,
    TechMessage,
    TimeEditor,
    Colour,
    Team,
    NewTeam,
    League,
};

} // namespace

class TestKeyboardUi : public QObject, protected ClientWindow
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(StartClient(QStringLiteral("ru")));
        m_renderer = m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
                         ? QStringLiteral("software")
                         : QStringLiteral("OpenGL");
        const QString wanted = qEnvironmentVariable("KELVANE_EXPECTED_RENDERER");
        if (!wanted.isEmpty())
            QCOMPARE(m_renderer, wanted);
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|\\.qml|TypeError|ReferenceError|[Bb]inding loop")));
    }

    void cleanupTestCase() { StopClient(); }

    void cleanup()
    {
        CloseDialogs();
        if (m_window->size() != QSize(1280, 800))
            m_window->resize(1280, 800);
    }

    // The operator types at once: on the client's first page, and again after signing out.
    void signInOpensInTheLoginBox()
    {
        QVERIFY(ComesToPage(NavigationService::AuthView));
        QTRY_VERIFY2(InsideOf(m_window->activeFocusItem(), QStringLiteral("loginBox")), qPrintable(FocusText()));
        QVERIFY(Reach(NavigationService::AvailableGamesView));
        QVERIFY(NavigationService::GoAuthPage(true));
        QVERIFY(ComesToPage(NavigationService::AuthView));
        QTRY_VERIFY2(InsideOf(m_window->activeFocusItem(), QStringLiteral("loginBox")), qPrintable(FocusText()));
    }

    void dialogAnswersTheKeyboard_data()
    {
        QTest::addColumn<int>("kind");
        // The control that has the focus as the dialog opens.
        QTest::addColumn<QString>("focused");
        // Typed into it, then: the control the keyboard is moved to ("" stays), and the key pressed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("moveTo");
        QTest::addColumn<int>("key");
        // "open" when the key leaves the dialog open; else "closed", with "confirmed" and the value.
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("value");
        const int enter = Qt::Key_Return;
        const int keypad = Qt::Key_Enter;
        const int escape = Qt::Key_Escape;
        const auto add = [](const char *tag, Kind kind, const char *focused, const char *typed, const char *moveTo,
                            int key, const char *outcome, const char *value = "") {
            QTest::newRow(tag) << int(kind) << QString::fromUtf8(focused) << QString::fromUtf8(typed)
                               << QString::fromUtf8(moveTo) << key << QString::fromLatin1(outcome) << QString::fromUtf8(value);
        };
        add("message, Enter", Kind::Message, "closeButton", "", "", enter, "closed");
        add("complete game, Enter", Kind::CompleteGame, "primaryButton", "", "", enter, "confirmed");
        add("complete game, keypad Enter", Kind::CompleteGame, "primaryButton", "", "", keypad, "confirmed");
        add("complete game, Escape", Kind::CompleteGame, "primaryButton", "", "", escape, "closed");
        add("complete game, Enter on its cancel button", Kind::CompleteGame, "primaryButton", "", "closeButton", enter,
            "closed");
        add("leave game, Enter", Kind::LeaveGame, "primaryButton", "", "", enter, "confirmed");
        add("period end, Enter", Kind::PeriodEnd, "primaryButton", "", "", enter, "confirmed");
        add("goal after time, Enter", Kind::GoalAfterTime, "primaryButton", "", "", enter, "confirmed");
        add("delete, Enter", Kind::Delete, "primaryButton", "", "", enter, "confirmed");
        add("delete, Escape", Kind::Delete, "primaryButton", "", "", escape, "closed");
        add("active game warning, Enter", Kind::Warning, "closeButton", "", "", enter, "closed");
        add("ticker, Enter in the box", Kind::Ticker, "dialogTextBox", " и счёт", "", enter, "confirmed",
            "Бегущая строка и счёт");
        add("ticker, Escape in the box", Kind::Ticker, "dialogTextBox", " и счёт", "", escape, "closed",
            "Бегущая строка и счёт");
        add("ticker, Enter on its cancel button", Kind::Ticker, "dialogTextBox", "", "secondaryButton", enter, "closed",
            "Бегущая строка");
        add("technical message, blank, Enter", Kind::TechMessage, "dialogTextBox", "  ", "", enter, "open");
        add("technical message, Enter in the box", Kind::TechMessage, "dialogTextBox", " Нет связи ", "", enter,
            "confirmed", "Нет связи");
        add("time editor, Enter in the minutes", Kind::TimeEditor, "minutesBox", "5", "", enter, "confirmed", "7534");
        add("time editor, Enter in the seconds", Kind::TimeEditor, "minutesBox", "", "secondsBox", keypad, "confirmed",
            "754");
        add("time editor, Escape", Kind::TimeEditor, "minutesBox", "", "", escape, "closed", "754");
        add("colour, Enter in the box", Kind::Colour, "colorBox", "", "", enter, "confirmed", "#0050FF");
        add("team, Enter in the name", Kind::Team, "NameBox", " FC", "", enter, "confirmed", "Северный FC");
        add("team, Enter in the short name", Kind::Team, "NameBox", "", "ShortNameBox", enter, "confirmed", "Северный");
        add("team, Enter in the sport box", Kind::Team, "NameBox", "", "SportBox", enter, "confirmed", "Северный");
        add("new team without a sport, Enter", Kind::NewTeam, "NameBox", "Лоси", "", enter, "open");
        add("league, Enter in the name", Kind::League, "RootText", "Кубок", "", enter, "confirmed", "Кубок");
        add("league, Enter in the English name", Kind::League, "RootText", "Кубок", "AdditionalNameText", enter,
            "confirmed", "Кубок");
        add("league, Escape", Kind::League, "RootText", "Кубок", "", escape, "closed");
    }

    void dialogAnswersTheKeyboard()
    {
        QFETCH(int, kind);
        QFETCH(QString, focused);
        QFETCH(QString, typed);
        QFETCH(QString, moveTo);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        QFETCH(QString, value);
        QVERIFY(Reach(NavigationService::AuthView));

        auto answer = std::make_shared<Answer>();
        Kelvane::Client::Model::Data::Team team;
        team.setID(7);
        team.setName(QStringLiteral("Северный"));
        team.setShortName(QStringLiteral("СЕВ"));
        team.setSport(Kelvane::Client::Entities::SportItem::All().constFirst());
        Kelvane::Client::Model::Data::League league;
        switch (Kind(kind)) {
        case Kind::Message: DialogService::ShowErrorDialogAsync(QStringLiteral("Связь с сервером потеряна")); break;
        case Kind::CompleteGame: Keep(DialogService::ShowCompleteConfirmDialogAsync(), answer); break;
        case Kind::LeaveGame: Keep(DialogService::ShowNavigateToGamesListConfirmDialogAsync(), answer); break;
        case Kind::PeriodEnd: Keep(DialogService::ShowPeriodCompleteConfirmDialog(), answer); break;
        case Kind::GoalAfterTime: Keep(DialogService::ShowGoalCongfirmDialogAsync(), answer); break;
        case Kind::Delete:
            Keep(DialogService::ShowDeleteConfirmDialogAsync(QStringLiteral("команду"), QStringLiteral("#7. Северный")),
                 answer);
            break;
        case Kind::Warning: Keep(DialogService::ShowActiveGameWarningDialogAsync(), answer); break;
        case Kind::Ticker: Keep(DialogService::ShowTickerTextUpdateDialogAsync(QStringLiteral("Бегущая строка")), answer); break;
        case Kind::TechMessage: Keep(DialogService::ShowTechMessageDialogAsync(), answer); break;
        case Kind::TimeEditor: Keep(DialogService::ShowTimeEditorDialogAsync(754), answer); break;
        case Kind::Colour:
            Keep(DialogService::ShowColorEditorDialogAsync(QStringLiteral("Хозяева"), QStringLiteral("#0050FF")), answer);
            break;
        case Kind::Team: Keep(DialogService::ShowTeamDetailsDialog(&team, true), answer); break;
        case Kind::NewTeam:
            answer->ownsRecord = true;
            Keep(DialogService::ShowTeamDetailsDialog(nullptr, true), answer);
            break;
        case Kind::League: Keep(DialogService::ShowLeagueDetailsDialog(&league), answer); break;
        }
        QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("dialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());

        const auto focusName = [this] {
            QQuickItem *item = m_window->activeFocusItem();
            // A box's own text input holds the focus inside it.
            while (item && item->objectName().isEmpty())
                item = item->parentItem();
            return item ? item->objectName() : QStringLiteral("(nothing)");
        };
        QTRY_COMPARE(focusName(), focused);
        if (!typed.isEmpty())
            Type(m_window, typed);
        if (!moveTo.isEmpty()) {
            QQuickItem *target = Find(moveTo);
            QVERIFY2(target, qPrintable(moveTo));
            target->forceActiveFocus(Qt::TabFocusReason);
            QTRY_COMPARE(focusName(), moveTo);
        }
        QTest::keyClick(m_window, Qt::Key(key));

        if (outcome == QLatin1String("open")) {
            QTest::qWait(200);
            QVERIFY2(dialog->property("opened").toBool(), "the key closed a dialog that could not be confirmed");
            QVERIFY(DialogService::Instance()->Current());
            return;
        }
        QTRY_VERIFY(!DialogService::Instance()->Current());
        QTRY_VERIFY(!dialog->property("visible").toBool());
        if (Kind(kind) == Kind::Message)
            return;
        QTRY_VERIFY(answer->closed);
        QCOMPARE(answer->confirmed, outcome == QLatin1String("confirmed"));
        if (!value.isEmpty())
            QCOMPARE(answer->value, value);
    }

    void signInByEnter_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::newRow("login box") << QStringLiteral("loginBox") << int(Qt::Key_Return);
        QTest::newRow("password box") << QStringLiteral("passwordBox") << int(Qt::Key_Return);
        QTest::newRow("password box, keypad Enter") << QStringLiteral("passwordBox") << int(Qt::Key_Enter);
        QTest::newRow("remember me") << QStringLiteral("rememberBox") << int(Qt::Key_Return);
    }

    void signInByEnter()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QVERIFY(Reach(NavigationService::AuthView));
        QQuickItem *login = Find(QStringLiteral("loginBox"));
        QQuickItem *password = Find(QStringLiteral("passwordBox"));
        QVERIFY(login && password);
        // Typed, as the operator types them: the page reads the boxes when it signs in.
        login->forceActiveFocus(Qt::TabFocusReason);
        login->setProperty("text", QString());
        Type(m_window, QStringLiteral("demo"));
        password->forceActiveFocus(Qt::TabFocusReason);
        password->setProperty("text", QString());
        Type(m_window, QStringLiteral("demo"));
        Find(from)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window, Qt::Key(key));
        QVERIFY2(ComesToPage(QStringLiteral("AvailableGamesView")), qPrintable(from));
    }

    // The keyboard's place stands out: inside the control's box, at least a line of pixels all
    // round it changes, by 3:1 at least against the same pixels without the focus.
    void focusIsDrawnPlainly_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("name");
        const QString signIn = NavigationService::AuthView;
        const QString games = NavigationService::AvailableGamesView;
        const int none = -1;
        QTest::newRow("sign-in button") << signIn << none << QStringLiteral("loginButton");
        QTest::newRow("remember me") << signIn << none << QStringLiteral("rememberBox");
        QTest::newRow("language box") << signIn << none << QStringLiteral("languageBox");
        QTest::newRow("confirmation's primary button") << signIn << int(Kind::CompleteGame) << QStringLiteral("primaryButton");
        QTest::newRow("confirmation's cancel button") << signIn << int(Kind::CompleteGame) << QStringLiteral("closeButton");
        QTest::newRow("text dialog's cancel button") << signIn << int(Kind::Ticker) << QStringLiteral("secondaryButton");
        QTest::newRow("message's button") << signIn << int(Kind::Message) << QStringLiteral("closeButton");
        QTest::newRow("live list row") << games << none << QStringLiteral("liveGame");
        QTest::newRow("refresh") << games << none << QStringLiteral("refreshButton");
    }

    void focusIsDrawnPlainly()
    {
        QFETCH(QString, page);
        QFETCH(int, dialog);
        QFETCH(QString, name);
        QVERIFY(Reach(page));
        auto answer = std::make_shared<Answer>();
        if (dialog == int(Kind::CompleteGame))
            Keep(DialogService::ShowCompleteConfirmDialogAsync(), answer);
        else if (dialog == int(Kind::Ticker))
            Keep(DialogService::ShowTickerTextUpdateDialogAsync(QStringLiteral("Бегущая строка")), answer);
        else if (dialog == int(Kind::Message))
            DialogService::ShowErrorDialogAsync(QStringLiteral("Связь с сервером потеряна"));
        if (dialog >= 0) {
            QObject *host = m_window->findChild<QObject *>(QStringLiteral("dialog"));
            QTRY_VERIFY(host && host->property("opened").toBool());
        }
        QQuickItem *control = Find(name);
        QVERIFY2(control && control->isVisible() && control->isEnabled(), qPrintable(name));
        const QRect box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height())).toAlignedRect();

        // At rest: nothing hovered, the keyboard elsewhere.
        QTest::mouseMove(m_window, QPoint(2, m_window->height() - 2));
        if (QQuickItem *focused = m_window->activeFocusItem())
            focused->setFocus(false);
        QTRY_VERIFY(!control->property("visualFocus").toBool());
        QTest::qWait(Settle);
        const QImage before = m_window->grabWindow();
        control->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->property("visualFocus").toBool());
        QTest::qWait(Settle);
        const QImage lit = m_window->grabWindow();

        int plain = 0;
        qreal strongest = 1;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const qreal contrast = Contrast(lit.pixelColor(x, y), before.pixelColor(x, y));
                strongest = std::max(strongest, contrast);
                if (contrast >= 3)
                    ++plain;
            }
        }
        const int perimeter = 2 * (box.width() + box.height());
        QVERIFY2(plain >= perimeter,
                 qPrintable(QStringLiteral("%1 (%2 renderer): the focus changes %3 pixels of the box %4 by 3:1, fewer than its "
                                           "perimeter of %5; the strongest change is %6:1")
                                .arg(QLatin1String(QTest::currentDataTag()), m_renderer)
                                .arg(plain)
                                .arg(RectText(box))
                                .arg(perimeter)
                                .arg(strongest, 0, 'f', 2)));
    }

    void dropDownRowsAreNamedByTheirText_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("form's drop-down") << QStringLiteral("ChoiceBox");
        QTest::newRow("plain drop-down") << QStringLiteral("ComboBox");
    }

    void dropDownRowsAreNamedByTheirText()
    {
        QFETCH(QString, type);
        QVERIFY(Reach(NavigationService::AuthView));
        QQmlComponent component(m_engine.get());
        component.setData(QStringLiteral(R"(
import QtQuick
import QtQuick.Controls
import Kelvane.Client
import "Controls/Common"
%1 {
    objectName: "probe"
    x: 200
    y: 200
    width: 300
    model: ["Хоккей", "Мини-футбол", "Баскетбол"]
}
)")
                              .arg(type)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/Kelvane/DropDownProbe.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> made(component.create(m_engine->rootContext()));
        auto *box = qobject_cast<QQuickItem *>(made.get());
        QVERIFY2(box, qPrintable(component.errorString()));
        box->setParentItem(m_window->contentItem());
        QObject *popup = box->property("popup").value<QObject *>();
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());

        QList<QQuickItem *> rows;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->inherits("QQuickAbstractButton")) {
                rows.append(item);
                return;
            }
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                collect(child);
        };
        const auto shownRows = [&] {
            rows.clear();
            collect(popup->property("contentItem").value<QQuickItem *>());
            return rows.size();
        };
        QTRY_COMPARE(shownRows(), 3);
        // A row's own text is the name the controls give assistive tools once they are on; a row
        // that only draws a label of its own has none.
        QStringList names;
        for (QQuickItem *row : std::as_const(rows))
            names << row->property("text").toString();
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
        made.reset();
        QCOMPARE(names, (QStringList{QStringLiteral("Хоккей"), QStringLiteral("Мини-футбол"), QStringLiteral("Баскетбол")}));
    }

    // Each management page by Tab alone, from the window's start: every control the operator can
    // press now is reached once, in reading order (the top bar, the block above the sides, the left
    // side, the right side, the controls of both sides; each left to right, row by row), with the
    // focus and its ring, a name that is a word, and Space pressing it; and nothing else is reached.
    void managementPageByTab_data()
    {
        QTest::addColumn<int>("game");
        // The page's view model commands run first ("Command" or "Command:left").
        QTest::addColumn<QStringList>("steps");
        // The window's size; empty: the smallest the client allows, where the sides scroll.
        QTest::addColumn<QSize>("size");
        const QSize usual(1280, 800);
        const QList<std::pair<const char *, int>> sports{
            {"soccer", 101},     {"hockey", 102},  {"basketball", 103},  {"tennis", 104}, {"volleyball", 107},
            {"boxing", 111},     {"tabletennis", 112}, {"billiard", 114}, {"futsal", 115}, {"badminton", 116},
            {"darts", 117},      {"cricket", 118}, {"penalty", 120},     {"rounds", 123}, {"icebasketball", 124},
            {"kabaddi", 125}};
        for (const auto &[sport, game] : sports)
            QTest::newRow(qPrintable(QStringLiteral("%1, before the start").arg(QLatin1String(sport)))) << game << QStringList{} << usual;
        QTest::newRow("soccer, in play") << 101 << QStringList{"StartGameCommand"} << usual;
        QTest::newRow("soccer, paused, edit mode") << 101 << QStringList{"StartGameCommand", "PauseCommand", "ToggleEditModeCommand"} << usual;
        QTest::newRow("hockey, paused, edit mode") << 102 << QStringList{"StartGameCommand", "PauseGameCommand", "ToggleEditModeCommand"} << usual;
        QTest::newRow("basketball, in play") << 103 << QStringList{"StartGameCommand"} << usual;
        QTest::newRow("basketball, in play, smallest window") << 103 << QStringList{"StartGameCommand"} << QSize();
        QTest::newRow("kabaddi, in play, edit mode") << 125 << QStringList{"StartGameCommand", "ToggleEditModeCommand"} << usual;
        QTest::newRow("darts, in play") << 117 << QStringList{"ThrowCommand:left"} << usual;
    }

    void managementPageByTab()
    {
        QFETCH(int, game);
        QFETCH(QStringList, steps);
        QFETCH(QSize, size);
        QObject *vm = TakeOver(game);
        QVERIFY(vm);
        for (const QString &step : std::as_const(steps)) {
            RunStep(vm, step);
            if (QTest::currentTestFailed())
                return;
        }
        const QSize shown = size.isValid() ? size : m_window->minimumSize();
        m_window->resize(shown);
        QTRY_COMPARE(m_window->size(), shown);
        QVERIFY(QuickItems::LaidOut(m_window));
        // The top bar has followed the new width once its last button ends inside the window.
        QTRY_VERIFY(PageItem(QStringLiteral("ActionsButton"))
                    && SceneRect(PageItem(QStringLiteral("ActionsButton"))).right() <= m_window->width());
        QVERIFY(QuickItems::LaidOut(m_window));
        QQuickItem *page = ShownPage();
        QList<QQuickItem *> expected = PressableButtons(page);
        QVERIFY(!expected.isEmpty());

        // From the window's start, as after a click on the page's background.
        m_window->contentItem()->forceActiveFocus();
        QList<QQuickItem *> reached;
        QStringList findings;
        for (int press = 0; press < 200; ++press) {
            QTest::keyClick(m_window, Qt::Key_Tab);
            QQuickItem *focused = m_window->activeFocusItem();
            if (!focused || (!reached.isEmpty() && focused == reached.constFirst()))
                break;
            if (reached.contains(focused)) {
                findings << QStringLiteral("Tab comes back to %1 before the first control").arg(Describe(focused));
                break;
            }
            reached << focused;
            // A control may come with an answer that arrives during the walk (the chat's button).
            if (!expected.contains(focused) && PressableButtons(page).contains(focused))
                expected << focused;
            if (!expected.contains(focused)) {
                findings << QStringLiteral("Tab reaches %1, which is not a button the operator can press on the page").arg(Describe(focused));
                continue;
            }
            if (!focused->property("visualFocus").toBool() || !RingShown(focused))
                findings << QStringLiteral("%1 has the focus without its ring").arg(Describe(focused));
            QVERIFY(QuickItems::LaidOut(m_window));
            if (const QString hidden = OutOfView(focused); !hidden.isEmpty())
                findings << QStringLiteral("%1 has the focus out of view: %2").arg(Describe(focused), hidden);
            if (!AccessibleName(focused).contains(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]"))))
                findings << QStringLiteral("%1 has no name for assistive tools (\"%2\")").arg(Describe(focused), AccessibleName(focused));
            // Space presses it; the next Tab takes the focus on and the press is let go unfinished,
            // so the walk runs no command.
            QSignalSpy pressed(focused, SIGNAL(pressed()));
            QTest::keyPress(m_window, Qt::Key_Space);
            if (pressed.count() != 1 || !focused->property("down").toBool())
                findings << QStringLiteral("Space does not press %1").arg(Describe(focused));
        }
        // Those that stayed on the page all through the walk.
        QStringList missed;
        const QList<QQuickItem *> still = PressableButtons(page);
        for (QQuickItem *button : expected) {
            if (!reached.contains(button) && still.contains(button))
                missed << Describe(button);
        }
        if (!missed.isEmpty())
            findings << QStringLiteral("Tab never reaches %1 of %2 controls: %3").arg(missed.size()).arg(expected.size()).arg(missed.join(QStringLiteral(", ")));
        for (qsizetype i = 1; i < reached.size(); ++i) {
            if (!expected.contains(reached[i - 1]) || !expected.contains(reached[i]))
                continue;
            if (!ReadsAfter(reached[i - 1], reached[i]))
                findings << QStringLiteral("Tab goes from %1 to %2, against the reading order").arg(Describe(reached[i - 1]), Describe(reached[i]));
        }
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    }

    // A press of the mouse leaves no button with the focus, so that a key pressed afterwards
    // presses nothing again: the league hears of the press once.
    void mousePressLeavesNoFocus_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("button");
        const QStringList play{"StartGameCommand"};
        const QStringList edit{"StartGameCommand", "PauseCommand", "ToggleEditModeCommand"};
        QTest::newRow("goal button") << play << QStringLiteral("LeftSide") << QStringLiteral("GoalButton");
        QTest::newRow("card button") << play << QStringLiteral("RightSide") << QStringLiteral("YellowCardButton");
        QTest::newRow("flow button") << play << QString() << QStringLiteral("PauseActionButton");
        QTest::newRow("top bar's undo") << play << QString() << QStringLiteral("UndoButton");
        QTest::newRow("clock's edit button") << edit << QString() << QStringLiteral("TimeEditButton");
        QTest::newRow("team colour") << edit << QStringLiteral("LeftPlayerNamePanel") << QStringLiteral("EditColorButton");
    }

    void mousePressLeavesNoFocus()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, side);
        QFETCH(QString, button);
        QObject *vm = TakeOver(101);
        QVERIFY(vm);
        for (const QString &step : std::as_const(steps)) {
            RunStep(vm, step);
            if (QTest::currentTestFailed())
                return;
        }
        QQuickItem *scope = side.isEmpty() ? ShownPage() : PageItem(side);
        QVERIFY(scope);
        QQuickItem *target = QuickItems::FindItem(scope, button);
        QVERIFY2(target && target->isVisible() && target->isEnabled(), qPrintable(button));
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));

        const qsizetype before = SoccerRequests();
        QVERIFY(QuickItems::ClickInside(*m_window, target));
        // What the press does: a request of the game, or a dialog.
        QVERIFY2(QTest::qWaitFor([&] { return SoccerRequests() > before || DialogService::Instance()->Current(); }, 5000),
                 "the click did nothing");
        if (DialogService::Instance()->Current()) {
            QTRY_VERIFY(m_window->findChild<QObject *>(QStringLiteral("dialog"))->property("opened").toBool());
            QTest::keyClick(m_window, Qt::Key_Escape);
            QTRY_VERIFY(!DialogService::Instance()->Current());
            QTRY_VERIFY(!m_window->findChild<QObject *>(QStringLiteral("dialog"))->property("visible").toBool());
        }
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));
        const qsizetype after = SoccerRequests();
        QQuickItem *focused = m_window->activeFocusItem();
        QVERIFY2(!focused || !focused->inherits("QQuickAbstractButton"), qPrintable(Describe(focused)));

        QTest::keyClick(m_window, Qt::Key_Space);
        QTest::keyClick(m_window, Qt::Key_Return);
        // Long enough for a press to reach the stand-in and for a dialog to open.
        QTest::qWait(400);
        QCOMPARE(SoccerRequests(), after);
        QVERIFY(!DialogService::Instance()->Current());
    }

    // When the control the keyboard is on goes away, the keyboard goes on from the control that
    // takes its place, or the next one in order, with its ring: never from nowhere, where the next
    // Tab starts the page over at its back button. The control is reached by Tab and pressed by
    // Space; a control that only waits out the button lock gets the focus back.
    void focusGoesOnWhenItsControlGoes_data()
    {
        // The live game taken over, or the championship opened in edit mode.
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("champ");
        // The page's view model commands run first ("Command" or "Command:left").
        QTest::addColumn<QStringList>("steps");
        // "Name" or "Scope/Name" (the first shown control of that name); in a team list,
        // "List/Button#row" (the row's button, counted among the shown ones) and the team whose
        // button has the focus after: "@next" (the row after the pressed one) or "@previous".
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("after");
        const QStringList none;
        const QStringList start{"StartGameCommand"};
        const auto game = [](const char *tag, int id, const QStringList &steps, const char *pressed, const char *after) {
            QTest::newRow(tag) << id << 0 << steps << QString::fromLatin1(pressed) << QString::fromLatin1(after);
        };
        const auto champ = [](const char *tag, int id, const char *pressed, const char *after) {
            QTest::newRow(tag) << 0 << id << QStringList{} << QString::fromLatin1(pressed) << QString::fromLatin1(after);
        };
        game("soccer, Start game", 101, none, "StartGameActionButton", "PauseActionButton");
        game("soccer, Pause", 101, start, "PauseActionButton", "ResumeActionButton");
        game("soccer, Resume", 101, QStringList{"StartGameCommand", "PauseCommand"}, "ResumeActionButton", "PauseActionButton");
        game("soccer, Finish editing", 101, QStringList{"StartGameCommand", "PauseCommand", "ToggleEditModeCommand"},
             "FinishEditButton", "ChatButton");
        game("soccer, danger mode under the button lock", 101, start, "DangerActionButton", "DangerActionButton");
        game("hockey, Start game", 102, none, "StartGameActionButton", "PauseActionButton");
        game("hockey, Pause", 102, start, "PauseActionButton", "ResumeActionButton");
        game("hockey, Resume", 102, QStringList{"StartGameCommand", "PauseGameCommand"}, "ResumeActionButton", "PauseActionButton");
        game("hockey, Complete period", 102, QStringList{"StartGameCommand", "PauseGameCommand"}, "CompletePeriodActionButton",
             "StartPeriodActionButton");
        game("hockey, Finish editing", 102, QStringList{"StartGameCommand", "PauseGameCommand", "ToggleEditModeCommand"},
             "FinishEditButton", "ChatButton");
        game("basketball, Start game", 103, none, "StartGameActionButton", "PauseActionButton");
        game("tennis, Warm-up", 104, none, "WarmUpActionButton", "StartGameActionButton");
        game("volleyball, Start game", 107, none, "StartGameActionButton", "LeftSide/ServeButton");
        game("boxing, Start game", 111, none, "StartGameActionButton", "PauseActionButton");
        game("table tennis, Start game", 112, none, "StartGameActionButton", "StartSetActionButton");
        game("billiard, Hit", 114, none, "LeftSide/HitButton", "LeftSide/PointButton");
        game("futsal, Start game", 115, none, "StartGameActionButton", "PauseActionButton");
        game("badminton, Serve", 116, none, "LeftSide/ServeButton", "LeftSide/PointButton");
        game("badminton, Point", 116, QStringList{"ServeCommand:left"}, "LeftSide/PointButton", "LeftSide/ServeButton");
        game("darts, Throw", 117, none, "LeftTeamControlsSet/ThrowButton", "BothSides/PointButton");
        game("cricket, Start game", 118, none, "StartGameActionButton", "CompleteOverActionButton");
        game("penalty series, Start game", 120, none, "StartGameActionButton", "LeftSide/StartSeriesButton");
        game("rounds, Start game", 123, none, "StartGameActionButton", "BothSides/LeftTimeoutButton");
        game("ice basketball, Start game", 124, none, "StartGameActionButton", "PauseActionButton");
        game("kabaddi, Start game", 125, none, "StartGameActionButton", "CompletePeriodActionButton");
        champ("championship, + of a team", 3, "availableTeams/AddButton#0", "availableTeams/AddButton@next");
        champ("championship, + of the last team on offer", 3, "availableTeams/AddButton#-1", "availableTeams/AddButton@previous");
        champ("championship, − of a team", 3, "champTeams/RemoveButton#0", "champTeams/RemoveButton@next");
    }

    void focusGoesOnWhenItsControlGoes()
    {
        QFETCH(int, game);
        QFETCH(int, champ);
        QFETCH(QStringList, steps);
        QFETCH(QString, pressed);
        QFETCH(QString, after);
        QObject *vm = nullptr;
        if (game > 0) {
            vm = TakeOver(game);
            QVERIFY(vm);
            for (const QString &step : std::as_const(steps)) {
                RunStep(vm, step);
                if (QTest::currentTestFailed())
                    return;
            }
        } else {
            QVERIFY(OpenChampionshipToEdit(champ));
        }
        QVERIFY(QuickItems::LaidOut(m_window));

        // The control pressed and, in a team list, the team whose button is to have the focus after.
        QQuickItem *control = nullptr;
        int nextTeam = 0;
        if (pressed.contains(QLatin1Char('#'))) {
            const QString list = pressed.section(QLatin1Char('/'), 0, 0);
            const QString name = pressed.section(QLatin1Char('/'), 1).section(QLatin1Char('#'), 0, 0);
            const QList<QQuickItem *> buttons = ShownControls(list, name);
            QVERIFY2(buttons.size() >= 2, qPrintable(QStringLiteral("%1 shows %2 buttons").arg(list).arg(buttons.size())));
            int row = pressed.section(QLatin1Char('#'), 1).toInt();
            if (row < 0)
                row += int(buttons.size());
            control = buttons.value(row);
            const int neighbour = after.endsWith(QLatin1String("@next")) ? row + 1 : row - 1;
            nextTeam = TeamOf(buttons.value(neighbour));
            QVERIFY(nextTeam > 0);
        } else {
            control = ShownControl(pressed);
        }
        QVERIFY2(control, qPrintable(pressed));
        m_window->contentItem()->forceActiveFocus();
        QVERIFY2(TabToItem(control), qPrintable(QStringLiteral("Tab never reaches %1; %2").arg(pressed, FocusText())));

        // Pressed: the control goes away, or the button lock takes it for a moment.
        std::unique_ptr<QSignalSpy> lock;
        if (vm)
            lock = std::make_unique<QSignalSpy>(vm, SIGNAL(IsButtonsEnabledChanged()));
        const qsizetype writes = m_server->journal().toJson().size();
        QTest::keyClick(m_window, Qt::Key_Space);
        // A question first (ending a period early): answered yes by Enter.
        if (QTest::qWaitFor([] { return DialogService::Instance()->Current() != nullptr; }, 300)) {
            QTRY_VERIFY(m_window->findChild<QObject *>(QStringLiteral("dialog"))->property("opened").toBool());
            QTest::keyClick(m_window, Qt::Key_Return);
            QTRY_VERIFY(!DialogService::Instance()->Current());
        }
        QVERIFY2(QTest::qWaitFor([&] { return m_server->journal().toJson().size() > writes || !Reachable(control); }, 10000),
                 "the press did nothing");
        if (vm)
            QVERIFY(QTest::qWaitFor([&] { return !lock->isEmpty() || !Reachable(control); }, 10000));
        QTest::qWait(300);
        if (vm)
            QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));
        QVERIFY(QuickItems::LaidOut(m_window));

        const auto onExpected = [&] {
            QQuickItem *focused = m_window->activeFocusItem();
            if (!focused || !focused->property("visualFocus").toBool())
                return false;
            if (nextTeam > 0) {
                const QString list = after.section(QLatin1Char('/'), 0, 0);
                const QString name = after.section(QLatin1Char('/'), 1).section(QLatin1Char('@'), 0, 0);
                return focused->objectName() == name && InsideOf(focused, list) && TeamOf(focused) == nextTeam;
            }
            return focused == ShownControl(after);
        };
        QVERIFY2(QTest::qWaitFor(onExpected, 3000),
                 qPrintable(QStringLiteral("after %1, the focus stands on %2 (ring %3), not on %4%5")
                                .arg(pressed, Describe(m_window->activeFocusItem()),
                                     m_window->activeFocusItem() && m_window->activeFocusItem()->property("visualFocus").toBool()
                                         ? QStringLiteral("shown") : QStringLiteral("not shown"),
                                     after, nextTeam > 0 ? QStringLiteral(" (team %1)").arg(nextTeam) : QString())));
    }

    // A soccer game from its take-over to its end by the keyboard alone: Tab to the flow buttons, the
    // sides' buttons and the top bar, Space and Enter to press them, the arrows and Enter in the
    // actions menu, Enter to confirm.
    void soccerGameByKeyboard()
    {
        QObject *vm = TakeOver(101);
        QVERIFY(vm);
        auto *game = vm->property("Game").value<QObject *>();
        QVERIFY(game);
        QVERIFY(QuickItems::LaidOut(m_window));
        m_window->contentItem()->forceActiveFocus();

        QVERIFY(TabTo(QStringLiteral("StartGameActionButton")));
        QTest::keyClick(m_window, Qt::Key_Space);
        QTRY_VERIFY(game->property("IsStarted").toBool());
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));

        QVERIFY(TabTo(QStringLiteral("GoalButton"), QStringLiteral("LeftSide")));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(vm->property("LeftPlayerScore").toString(), QStringLiteral("1"));
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));

        QVERIFY(TabTo(QStringLiteral("GoalButton"), QStringLiteral("RightSide")));
        QTest::keyClick(m_window, Qt::Key_Space);
        QTRY_COMPARE(vm->property("RightPlayerScore").toString(), QStringLiteral("1"));
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));

        // The focus stays where the last press left it; Tab goes on round to the top bar.
        QVERIFY(TabTo(QStringLiteral("ActionsButton")));
        QTest::keyClick(m_window, Qt::Key_Return);
        QObject *menu = ShownPage()->findChild<QObject *>(QStringLiteral("ActionsMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        bool onComplete = false;
        for (int press = 0; press < 20 && !onComplete; ++press) {
            QTest::keyClick(m_window, Qt::Key_Down);
            onComplete = InsideOf(m_window->activeFocusItem(), QStringLiteral("CompleteGameMenuItem"));
        }
        QVERIFY2(onComplete, qPrintable(FocusText()));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(DialogService::Instance()->Current());
        QTRY_VERIFY(m_window->findChild<QObject *>(QStringLiteral("dialog"))->property("opened").toBool());
        QTRY_VERIFY(InsideOf(m_window->activeFocusItem(), QStringLiteral("primaryButton")));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(game->property("IsComplete").toBool());
        QCOMPARE(vm->property("LeftPlayerScore").toString(), QStringLiteral("1"));
        QCOMPARE(vm->property("RightPlayerScore").toString(), QStringLiteral("1"));
    }

    // The championship, team and schedule lists: Tab reaches the list (never a row of it), the
    // arrows move the selection, which Edit and Delete follow, the keyboard's row is ringed, and
    // Enter or Space opens the selected row.
    void listPageByKeyboard_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QByteArray>("selection");
        QTest::addColumn<int>("key");
        // The page that opens, or "dialog".
        QTest::addColumn<QString>("opens");
        QTest::newRow("championships, Enter") << QStringLiteral("ChampsListView") << QStringLiteral("champsList") << QStringLiteral("champRow")
                                              << QByteArray("SelectedChamp") << int(Qt::Key_Return) << QStringLiteral("ChampDetailsView");
        QTest::newRow("championships, Space") << QStringLiteral("ChampsListView") << QStringLiteral("champsList") << QStringLiteral("champRow")
                                              << QByteArray("SelectedChamp") << int(Qt::Key_Space) << QStringLiteral("ChampDetailsView");
        QTest::newRow("teams, Enter") << QStringLiteral("TeamsListView") << QStringLiteral("teamList") << QStringLiteral("teamRow")
                                      << QByteArray("SelectedTeam") << int(Qt::Key_Return) << QStringLiteral("dialog");
        QTest::newRow("schedule, Enter") << QStringLiteral("ScheduleEditorView") << QStringLiteral("gamesList") << QStringLiteral("scheduledGame")
                                         << QByteArray("SelectedGame") << int(Qt::Key_Enter) << QStringLiteral("ScheduleGameDetailsView");
        QTest::newRow("schedule, Space") << QStringLiteral("ScheduleEditorView") << QStringLiteral("gamesList") << QStringLiteral("scheduledGame")
                                         << QByteArray("SelectedGame") << int(Qt::Key_Space) << QStringLiteral("ScheduleGameDetailsView");
    }

    void listPageByKeyboard()
    {
        QFETCH(QString, page);
        QFETCH(QString, list);
        QFETCH(QString, row);
        QFETCH(QByteArray, selection);
        QFETCH(int, key);
        QFETCH(QString, opens);
        QVERIFY(Reach(NavigationService::AvailableGamesView));
        if (page == QLatin1String("ChampsListView"))
            QVERIFY(NavigationService::GoChampsListPage());
        else if (page == QLatin1String("TeamsListView"))
            QVERIFY(NavigationService::GoTeamsListPage());
        else
            QVERIFY(NavigationService::GoScheduleGamesListPage());
        QVERIFY(ComesToPage(page));
        QObject *vm = PageViewModel();
        if (page == QLatin1String("ScheduleEditorView")) {
            // The championship with several scheduled games.
            auto *champs = vm->property("Championships").value<Kelvane::Client::Model::Data::RecordListModel *>();
            QTRY_VERIFY(champs && champs->Count() > 0);
            for (int i = 0; i < champs->Count(); ++i) {
                auto *champ = qobject_cast<Kelvane::Client::Model::Data::Championship *>(champs->Get(i));
                if (champ && champ->ID() == 1)
                    vm->setProperty("SelectedChampionship", QVariant::fromValue(champ));
            }
        }
        QQuickItem *view = nullptr;
        QTRY_VERIFY((view = PageItem(list)) && view->property("count").toInt() >= 2);
        QVERIFY(QuickItems::LaidOut(m_window));
        vm->setProperty(selection.constData(), QVariant::fromValue<QObject *>(nullptr));
        QTest::mouseMove(m_window, QPoint(2, m_window->height() - 2));
        m_window->contentItem()->forceActiveFocus();
        QTest::qWait(Settle);
        const QImage unfocused = m_window->grabWindow();

        bool onList = false;
        for (int press = 0; press < 40 && !onList; ++press) {
            QTest::keyClick(m_window, Qt::Key_Tab);
            QQuickItem *focused = m_window->activeFocusItem();
            QVERIFY2(!InsideOf(focused, row), qPrintable(QStringLiteral("Tab reaches a row: %1").arg(Describe(focused))));
            onList = focused == view;
        }
        QVERIFY2(onList, "Tab never reaches the list");
        QTest::qWait(Settle);
        QQuickItem *current = view->property("currentItem").value<QQuickItem *>();
        QVERIFY(current);
        QVERIFY2(RingDrawn(unfocused, m_window->grabWindow(), current), "the keyboard's row has no ring");

        QTest::keyClick(m_window, Qt::Key_Down);
        QCOMPARE(view->property("currentIndex").toInt(), 1);
        QCOMPARE(m_window->activeFocusItem(), view);
        QObject *chosen = vm->property(selection.constData()).value<QObject *>();
        QVERIFY2(chosen, "Down selects nothing");
        QTRY_VERIFY(PageItem(QStringLiteral("editButton"))->isEnabled());
        QVERIFY(PageItem(QStringLiteral("deleteButton"))->isEnabled());
        QTest::keyClick(m_window, Qt::Key_Up);
        QCOMPARE(view->property("currentIndex").toInt(), 0);
        QObject *first = vm->property(selection.constData()).value<QObject *>();
        QVERIFY(first && first != chosen);
        QTest::keyClick(m_window, Qt::Key_Down);
        QCOMPARE(vm->property(selection.constData()).value<QObject *>(), chosen);

        QTest::keyClick(m_window, Qt::Key(key));
        if (opens == QLatin1String("dialog")) {
            QTRY_VERIFY(DialogService::Instance()->Current());
            QCOMPARE(DialogService::Instance()->Current()->DialogKind(), DialogRequest::Kind::TeamDetails);
            QTest::keyClick(m_window, Qt::Key_Escape);
            QTRY_VERIFY(!DialogService::Instance()->Current());
        } else {
            QVERIFY(ComesToPage(opens));
        }
    }

    // The live list: Tab brings the entry it lands on into view, the arrows move on from that
    // entry, and the entry the keyboard is on is ringed however it came there.
    void liveListByKeyboard()
    {
        QVERIFY(Reach(NavigationService::AvailableGamesView));
        QQuickItem *view = PageItem(QStringLiteral("gamesList"));
        QVERIFY(view);
        QTRY_VERIFY(view->property("count").toInt() > 8);
        QVERIFY(QuickItems::LaidOut(m_window));
        view->setProperty("contentY", view->property("originY"));
        m_window->contentItem()->forceActiveFocus();
        QStringList findings;
        const auto check = [&](const QString &how) {
            QQuickItem *entry = m_window->activeFocusItem();
            if (!InsideOf(entry, QStringLiteral("liveGame"))) {
                findings << QStringLiteral("%1: the focus is on %2, not an entry").arg(how, Describe(entry));
                return -1;
            }
            QTest::qWait(50);
            const QRectF box = entry->mapRectToItem(view, QRectF(0, 0, entry->width(), entry->height()));
            if (box.top() < -0.5 || box.bottom() > view->height() + 0.5)
                findings << QStringLiteral("%1: entry %2 is out of view, at %3..%4 of the list's 0..%5")
                                .arg(how, entry->property("index").toString()).arg(box.top()).arg(box.bottom()).arg(view->height());
            auto *border = entry->property("background").value<QQuickItem *>()->property("border").value<QObject *>();
            if (!border || border->property("width").toReal() <= 0)
                findings << QStringLiteral("%1: entry %2 has no ring").arg(how, entry->property("index").toString());
            return entry->property("index").toInt();
        };
        int index = -1;
        for (int press = 0; press < 40 && index < 7; ++press) {
            QTest::keyClick(m_window, Qt::Key_Tab);
            if (InsideOf(m_window->activeFocusItem(), QStringLiteral("liveGame")))
                index = check(QStringLiteral("Tab"));
        }
        QVERIFY2(index >= 7, qPrintable(findings.join(QLatin1Char('\n'))));
        QTest::keyClick(m_window, Qt::Key_Down);
        const int down = check(QStringLiteral("Down"));
        if (down != index + 1)
            findings << QStringLiteral("Down from entry %1 goes to entry %2").arg(index).arg(down);
        QTest::keyClick(m_window, Qt::Key_Up);
        QTest::keyClick(m_window, Qt::Key_Up);
        const int up = check(QStringLiteral("Up"));
        if (up != index - 1)
            findings << QStringLiteral("Up twice from entry %1 goes to entry %2").arg(index + 1).arg(up);
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    }

    // The live list as any list: Home and End go to its first and last entry, Page Down and Page Up
    // a page of entries on and back (as many as its view shows), each entry brought into view and
    // ringed, the arrows going on from it.
    void liveListHomeEndAndPages_data()
    {
        // The entry the keyboard is on first (from the end when negative), the key, and the entry
        // it goes to: a number, or "first" / "last" / "page on" / "page back".
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("End from the first") << 0 << int(Qt::Key_End) << QStringLiteral("last");
        QTest::newRow("Home from the middle") << 12 << int(Qt::Key_Home) << QStringLiteral("first");
        QTest::newRow("Home from the last") << -1 << int(Qt::Key_Home) << QStringLiteral("first");
        QTest::newRow("Page Down from the first") << 0 << int(Qt::Key_PageDown) << QStringLiteral("page on");
        QTest::newRow("Page Down near the end") << -2 << int(Qt::Key_PageDown) << QStringLiteral("last");
        QTest::newRow("Page Up from the last") << -1 << int(Qt::Key_PageUp) << QStringLiteral("page back");
        QTest::newRow("Page Up near the start") << 1 << int(Qt::Key_PageUp) << QStringLiteral("first");
    }

    void liveListHomeEndAndPages()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QVERIFY(Reach(NavigationService::AvailableGamesView));
        QQuickItem *view = PageItem(QStringLiteral("gamesList"));
        QVERIFY(view);
        QTRY_VERIFY(view->property("count").toInt() > 20);
        QVERIFY(QuickItems::LaidOut(m_window));
        const int count = view->property("count").toInt();
        view->setProperty("contentY", view->property("originY"));
        m_window->contentItem()->forceActiveFocus();
        const auto entryIndex = [this] {
            QQuickItem *focused = m_window->activeFocusItem();
            return InsideOf(focused, QStringLiteral("liveGame")) ? focused->property("index").toInt() : -1;
        };
        for (int press = 0; press < 40 && entryIndex() < 0; ++press)
            QTest::keyClick(m_window, Qt::Key_Tab);
        QVERIFY2(entryIndex() >= 0, qPrintable(FocusText()));
        // On from the entry Tab came to, by the arrows.
        const int start = from < 0 ? count + from : from;
        for (int at = entryIndex(); at != start; at += at < start ? 1 : -1)
            QTest::keyClick(m_window, at < start ? Qt::Key_Down : Qt::Key_Up);
        QTRY_COMPARE(entryIndex(), start);
        QVERIFY(QuickItems::LaidOut(m_window));

        // A page: the entries the view shows at once.
        QQuickItem *entry = m_window->activeFocusItem();
        const qreal spacing = view->property("spacing").toReal();
        const int page = std::max(1, int((view->height() + spacing) / (entry->height() + spacing)));
        const int wanted = to == QLatin1String("first")       ? 0
                           : to == QLatin1String("last")      ? count - 1
                           : to == QLatin1String("page on")   ? std::min(count - 1, start + page)
                           : to == QLatin1String("page back") ? std::max(0, start - page)
                                                              : to.toInt();
        QTest::keyClick(m_window, Qt::Key(key));
        QVERIFY2(QTest::qWaitFor([&] { return entryIndex() == wanted; }, 2000),
                 qPrintable(QStringLiteral("from entry %1 of %2 (a page of %3), the key leaves the keyboard on %4, not on entry %5")
                                .arg(start).arg(count).arg(page).arg(FocusText()).arg(wanted)));
        QTest::qWait(100);
        entry = m_window->activeFocusItem();
        const QRectF box = entry->mapRectToItem(view, QRectF(0, 0, entry->width(), entry->height()));
        QVERIFY2(box.top() >= -0.5 && box.bottom() <= view->height() + 0.5,
                 qPrintable(QStringLiteral("entry %1 is out of view, at %2..%3 of the list's 0..%4")
                                .arg(wanted).arg(box.top()).arg(box.bottom()).arg(view->height())));
        auto *border = entry->property("background").value<QQuickItem *>()->property("border").value<QObject *>();
        QVERIFY2(border && border->property("width").toReal() > 0, "the entry has no ring");
        QCOMPARE(view->property("currentIndex").toInt(), wanted);
        // The arrows go on from there.
        QTest::keyClick(m_window, wanted == count - 1 ? Qt::Key_Up : Qt::Key_Down);
        QTRY_COMPARE(entryIndex(), wanted == count - 1 ? wanted - 1 : wanted + 1);
    }

    // The actions menu takes the arrows as soon as it opens, by Space or by Enter, in play, before
    // the start and in edit mode: the first Down lights its first item that shows, the next Down
    // the one after, and Enter takes the lit one.
    void actionsMenuByKeys_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("key");
        // The items that the first and the second Down light.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QStringList edit{"StartGameCommand", "PauseGameCommand", "ToggleEditModeCommand"};
        QTest::newRow("hockey, edit mode, Space") << 102 << edit << int(Qt::Key_Space) << QStringLiteral("EditModeMenuItem")
                                                  << QStringLiteral("TechMessageMenuItem");
        QTest::newRow("hockey, edit mode, Enter") << 102 << edit << int(Qt::Key_Return) << QStringLiteral("EditModeMenuItem")
                                                  << QStringLiteral("TechMessageMenuItem");
        QTest::newRow("hockey, in play, Space") << 102 << QStringList{"StartGameCommand"} << int(Qt::Key_Space)
                                                << QStringLiteral("PauseTimeMenuItem") << QStringLiteral("EditModeMenuItem");
        QTest::newRow("soccer, before the start, Space") << 101 << QStringList{} << int(Qt::Key_Space)
                                                         << QStringLiteral("EditModeMenuItem") << QStringLiteral("TechMessageMenuItem");
        QTest::newRow("billiard, edit mode, Space") << 114 << QStringList{"ToggleEditModeCommand"} << int(Qt::Key_Space)
                                                    << QStringLiteral("EditModeMenuItem") << QStringLiteral("TechMessageMenuItem");
    }

    void actionsMenuByKeys()
    {
        QFETCH(int, game);
        QFETCH(QStringList, steps);
        QFETCH(int, key);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QObject *vm = TakeOver(game);
        QVERIFY(vm);
        for (const QString &step : std::as_const(steps)) {
            RunStep(vm, step);
            if (QTest::currentTestFailed())
                return;
        }
        const bool editMode = vm->property("IsEditMode").toBool();
        m_window->contentItem()->forceActiveFocus();
        QVERIFY(TabTo(QStringLiteral("ActionsButton")));
        QTest::keyClick(m_window, Qt::Key(key));
        QObject *menu = ShownPage()->findChild<QObject *>(QStringLiteral("ActionsMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        const auto lit = [this] {
            QQuickItem *focused = m_window->activeFocusItem();
            for (QQuickItem *up = focused; up; up = up->parentItem()) {
                if (up->objectName().endsWith(QLatin1String("MenuItem")))
                    return up->property("highlighted").toBool() && up->property("visualFocus").toBool() ? up->objectName()
                                                                                                           : up->objectName() + QStringLiteral(" (not lit)");
            }
            return QStringLiteral("nothing: ") + FocusText();
        };
        QTest::keyClick(m_window, Qt::Key_Down);
        QCOMPARE(lit(), first);
        QTest::keyClick(m_window, Qt::Key_Down);
        QCOMPARE(lit(), second);
        QTest::keyClick(m_window, Qt::Key_Up);
        QCOMPARE(lit(), first);
        if (first == QLatin1String("EditModeMenuItem")) {
            // Enter takes it: the edit mode turns over, and the menu closes.
            QTest::keyClick(m_window, Qt::Key_Return);
            QTRY_COMPARE(vm->property("IsEditMode").toBool(), !editMode);
        } else {
            QTest::keyClick(m_window, Qt::Key_Escape);
        }
        QTRY_VERIFY(!menu->property("visible").toBool());
    }

    // A dialog, a menu or the chat panel that the keyboard opened gives the focus back, ringed, to
    // the control that opened it, however it closes; a dialog opened so shows the ring on its
    // first control at once, also when a menu's row opened it.
    void popupGivesTheFocusBackRinged_data()
    {
        QTest::addColumn<QString>("opener");
        // Where the opener stands ("" the page) and the rows of the actions menu walked to ("" none).
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("menuRow");
        // What opens: "dialog", "menu" or "chat"; and the key that closes it.
        QTest::addColumn<QString>("opens");
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<QString>("picture");
        const int escape = Qt::Key_Escape;
        const int enter = Qt::Key_Return;
        QTest::newRow("time editor, Escape") << "TimeEditButton" << "" << "" << "dialog" << escape << "focus-after-time-editor";
        QTest::newRow("time editor, Enter") << "TimeEditButton" << "" << "" << "dialog" << enter << "";
        QTest::newRow("team colour, Escape") << "EditColorButton" << "LeftPlayerNamePanel" << "" << "dialog" << escape << "";
        QTest::newRow("actions menu, Escape") << "ActionsButton" << "" << "" << "menu" << escape << "";
        QTest::newRow("ticker from the actions menu, Escape") << "ActionsButton" << "" << "TickerMenuItem" << "dialog" << escape << "";
        QTest::newRow("complete game from the actions menu, Escape") << "ActionsButton" << "" << "CompleteGameMenuItem" << "dialog"
                                                                    << escape << "";
        QTest::newRow("chat panel, Escape") << "ChatButton" << "" << "" << "chat" << escape << "";
    }

    void popupGivesTheFocusBackRinged()
    {
        QFETCH(QString, opener);
        QFETCH(QString, scope);
        QFETCH(QString, menuRow);
        QFETCH(QString, opens);
        QFETCH(int, closeKey);
        QFETCH(QString, picture);
        // Hockey, paused, in edit mode: the clock's edit button and the team colours are offered.
        QObject *vm = TakeOver(102);
        QVERIFY(vm);
        for (const char *step : {"StartGameCommand", "PauseGameCommand", "ToggleEditModeCommand"}) {
            RunStep(vm, QLatin1String(step));
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(QuickItems::LaidOut(m_window));
        QTRY_VERIFY(PageItem(opener) && PageItem(opener)->isVisible());
        m_window->contentItem()->forceActiveFocus();
        QVERIFY2(TabTo(opener, scope), qPrintable(FocusText()));
        QQuickItem *control = m_window->activeFocusItem();
        QTest::keyClick(m_window, Qt::Key_Space);

        QObject *popup = nullptr;
        if (!menuRow.isEmpty() || opens == QLatin1String("menu")) {
            popup = ShownPage()->findChild<QObject *>(QStringLiteral("ActionsMenu"));
            QVERIFY(popup);
            QTRY_VERIFY(popup->property("opened").toBool());
            bool onRow = menuRow.isEmpty();
            for (int press = 0; press < 20 && !onRow; ++press) {
                QTest::keyClick(m_window, Qt::Key_Down);
                onRow = InsideOf(m_window->activeFocusItem(), menuRow);
            }
            QVERIFY2(onRow, qPrintable(FocusText()));
            if (!menuRow.isEmpty())
                QTest::keyClick(m_window, Qt::Key_Return);
        }
        if (opens == QLatin1String("dialog")) {
            popup = m_window->findChild<QObject *>(QStringLiteral("dialog"));
            QTRY_VERIFY(DialogService::Instance()->Current());
            QTRY_VERIFY(popup->property("opened").toBool());
            // The menu that opened it has gone by now.
            QTest::qWait(Settle);
            QQuickItem *first = m_window->activeFocusItem();
            QVERIFY2(first && InPopup(first), qPrintable(FocusText()));
            if (first->inherits("QQuickAbstractButton"))
                QVERIFY2(first->property("visualFocus").toBool() && RingShown(first),
                         qPrintable(QStringLiteral("the dialog opened by the keyboard shows no ring on %1").arg(Describe(first))));
        } else if (opens == QLatin1String("chat")) {
            popup = m_window->findChild<QObject *>(QStringLiteral("chatDrawer"));
            QVERIFY(popup);
            QTRY_VERIFY(popup->property("opened").toBool());
        }
        QTest::keyClick(m_window, Qt::Key(closeKey));
        QTRY_VERIFY(!popup->property("visible").toBool());
        QTRY_VERIFY(!DialogService::Instance()->Current());
        QTest::qWait(Settle);
        if (!picture.isEmpty())
            Save(picture);
        QQuickItem *focused = m_window->activeFocusItem();
        QVERIFY2(focused == control, qPrintable(FocusText()));
        QVERIFY2(focused->property("visualFocus").toBool() && RingShown(focused),
                 qPrintable(QStringLiteral("%1 has the focus back without its ring").arg(Describe(focused))));
    }

    // Each dialog opened while the keyboard is on the page shows the ring on its first button at
    // once, without a Tab.
    void keyboardDialogRingsItsFirstButton_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("complete game") << int(Kind::CompleteGame);
        QTest::newRow("goal after time") << int(Kind::GoalAfterTime);
        QTest::newRow("period end") << int(Kind::PeriodEnd);
        QTest::newRow("leave game") << int(Kind::LeaveGame);
        QTest::newRow("delete") << int(Kind::Delete);
        QTest::newRow("message") << int(Kind::Message);
    }

    void keyboardDialogRingsItsFirstButton()
    {
        QFETCH(int, kind);
        QVERIFY(Reach(NavigationService::AvailableGamesView));
        QQuickItem *refresh = PageItem(QStringLiteral("refreshButton"));
        QVERIFY(refresh);
        refresh->forceActiveFocus(Qt::TabFocusReason);
        auto answer = std::make_shared<Answer>();
        switch (Kind(kind)) {
        case Kind::CompleteGame: Keep(DialogService::ShowCompleteConfirmDialogAsync(), answer); break;
        case Kind::GoalAfterTime: Keep(DialogService::ShowGoalCongfirmDialogAsync(), answer); break;
        case Kind::PeriodEnd: Keep(DialogService::ShowPeriodCompleteConfirmDialog(), answer); break;
        case Kind::LeaveGame: Keep(DialogService::ShowNavigateToGamesListConfirmDialogAsync(), answer); break;
        case Kind::Delete:
            Keep(DialogService::ShowDeleteConfirmDialogAsync(QStringLiteral("команду"), QStringLiteral("#7. Северный")), answer);
            break;
        default: DialogService::ShowErrorDialogAsync(QStringLiteral("Связь с сервером потеряна")); break;
        }
        QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("dialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTest::qWait(Settle);
        QQuickItem *first = m_window->activeFocusItem();
        QVERIFY2(first && first->inherits("QQuickAbstractButton") && InPopup(first), qPrintable(FocusText()));
        QVERIFY2(first->property("visualFocus").toBool() && RingShown(first),
                 qPrintable(QStringLiteral("%1 has the focus without its ring").arg(Describe(first))));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!DialogService::Instance()->Current());
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_VERIFY2(m_window->activeFocusItem() == refresh && refresh->property("visualFocus").toBool(), qPrintable(FocusText()));
    }

    // The focus ring stands out from what lies round it, 3:1 at least, on every kind of button:
    // measured in the window's pixels between the ring's own colour and the colours on both of its
    // sides (just outside it and just inside it), side by side.
    void focusRingContrast_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("scope");
        QTest::newRow("sign-in (primary, yellow)") << "signIn" << "loginButton" << "";
        QTest::newRow("remember me (check box)") << "signIn" << "rememberBox" << "";
        QTest::newRow("language (drop-down)") << "signIn" << "languageBox" << "";
        QTest::newRow("dialog's primary (yellow)") << "dialog" << "primaryButton" << "";
        QTest::newRow("dialog's cancel (plain)") << "dialog" << "closeButton" << "";
        QTest::newRow("top bar (flat)") << "list" << "refreshButton" << "";
        QTest::newRow("create (primary, yellow)") << "create" << "createButton" << "";
        QTest::newRow("home colour") << "create" << "player1ColorButton" << "";
        QTest::newRow("away colour") << "create" << "player2ColorButton" << "";
        QTest::newRow("colour dialog's palette") << "colour" << "palette" << "";
        QTest::newRow("flow button") << "game" << "PauseActionButton" << "";
        QTest::newRow("side's button") << "game" << "GoalButton" << "LeftSide";
        QTest::newRow("game's top bar (flat)") << "game" << "ActionsButton" << "";
        QTest::newRow("clock's edit (yellow)") << "edit" << "TimeEditButton" << "";
        QTest::newRow("team colour") << "edit" << "EditColorButton" << "LeftPlayerNamePanel";
        QTest::newRow("finish editing (primary, yellow)") << "edit" << "FinishEditButton" << "";
    }

    void focusRingContrast()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(QString, scope);
        auto answer = std::make_shared<Answer>();
        if (where == QLatin1String("game") || where == QLatin1String("edit")) {
            QObject *vm = TakeOver(101);
            QVERIFY(vm);
            const QStringList steps = where == QLatin1String("game")
                                          ? QStringList{QStringLiteral("StartGameCommand")}
                                          : QStringList{QStringLiteral("StartGameCommand"), QStringLiteral("PauseCommand"),
                                                        QStringLiteral("ToggleEditModeCommand")};
            for (const QString &step : steps) {
                RunStep(vm, step);
                if (QTest::currentTestFailed())
                    return;
            }
        } else if (where == QLatin1String("signIn")) {
            QVERIFY(Reach(NavigationService::AuthView));
        } else {
            QVERIFY(Reach(NavigationService::AvailableGamesView));
            if (where == QLatin1String("create")) {
                QVERIFY(QMetaObject::invokeMethod(PageItem(QStringLiteral("createButton")), "clicked"));
                QVERIFY(ComesToPage(QStringLiteral("GameCreateView")));
            } else if (where == QLatin1String("dialog")) {
                Keep(DialogService::ShowCompleteConfirmDialogAsync(), answer);
            } else if (where == QLatin1String("colour")) {
                Keep(DialogService::ShowColorEditorDialogAsync(QStringLiteral("Хозяева"), QStringLiteral("#0050FF")), answer);
            }
            if (DialogService::Instance()->Current())
                QTRY_VERIFY(m_window->findChild<QObject *>(QStringLiteral("dialog"))->property("opened").toBool());
        }
        QVERIFY(QuickItems::LaidOut(m_window));
        QQuickItem *control = nullptr;
        QTRY_VERIFY(control = scope.isEmpty() ? Find(name) : QuickItems::FindItem(PageItem(scope), name));
        QVERIFY2(control->isVisible() && control->isEnabled(), qPrintable(name));
        QTest::mouseMove(m_window, QPoint(2, m_window->height() - 2));
        control->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasActiveFocus());
        QTest::qWait(Settle);
        const QImage lit = m_window->grabWindow();
        QQuickItem *ring = ShownRing(control);
        QVERIFY2(ring, qPrintable(QStringLiteral("%1 draws no focus ring").arg(Describe(control))));
        const QRectF box = SceneRect(ring);
        const qreal width = std::max<qreal>(1, ring->property("border").value<QObject *>()->property("width").toReal());
        // The middle of each side: the ring's own pixel, and the pixels two beyond it outwards and
        // inwards (clear of the smoothing of its edges).
        struct Probe
        {
            QPoint on, out, in;
        };
        const auto at = [](qreal x, qreal y) { return QPoint(int(std::floor(x)), int(std::floor(y))); };
        const qreal cx = box.center().x();
        const qreal cy = box.center().y();
        const QList<Probe> probes{
            {at(cx, box.top() + width / 2), at(cx, box.top() - 2), at(cx, box.top() + width + 2)},
            {at(cx, box.bottom() - width / 2), at(cx, box.bottom() + 2), at(cx, box.bottom() - width - 2)},
            {at(box.left() + width / 2, cy), at(box.left() - 2, cy), at(box.left() + width + 2, cy)},
            {at(box.right() - width / 2, cy), at(box.right() + 2, cy), at(box.right() - width - 2, cy)},
        };
        qreal weakest = 100;
        QString weakestSeen;
        QStringList seen;
        for (const Probe &probe : probes) {
            const QColor on = lit.pixelColor(probe.on);
            const qreal outside = Contrast(on, lit.pixelColor(probe.out));
            const qreal inside = Contrast(on, lit.pixelColor(probe.in));
            const qreal here = std::min(outside, inside);
            seen << QStringLiteral("%1 against %2 outside (%3:1) and %4 inside (%5:1)")
                        .arg(on.name(), lit.pixelColor(probe.out).name())
                        .arg(outside, 0, 'f', 2)
                        .arg(lit.pixelColor(probe.in).name())
                        .arg(inside, 0, 'f', 2);
            if (here < weakest) {
                weakest = here;
                weakestSeen = seen.constLast();
            }
        }
        qInfo("%s: the ring's weakest contrast %.2f:1 (%s)", QTest::currentDataTag(), weakest, qPrintable(weakestSeen));
        QVERIFY2(weakest >= 3, qPrintable(QStringLiteral("%1: the ring stands out by %2:1 only; %3")
                                              .arg(Describe(control))
                                              .arg(weakest, 0, 'f', 2)
                                              .arg(seen.join(QStringLiteral("; ")))));
    }

    // Only the focus wears the focus ring: a list's selected or current row that the keyboard has
    // left shows no ring (no pixel of the ring's yellow), yet still looks unlike the other rows.
    void selectedRowIsNotRinged_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("picture");
        QTest::newRow("schedule, focus on Delete") << "ScheduleEditorView" << "schedule-selected-row-focus-on-delete";
        QTest::newRow("championship edit mode, focus on another team's + or −") << "ChampDetailsView" << "";
    }

    void selectedRowIsNotRinged()
    {
        QFETCH(QString, page);
        QFETCH(QString, picture);
        QVERIFY(Reach(NavigationService::AvailableGamesView));
        QQuickItem *marked = nullptr;
        QQuickItem *other = nullptr;
        QQuickItem *target = nullptr;
        if (page == QLatin1String("ScheduleEditorView")) {
            QVERIFY(NavigationService::GoScheduleGamesListPage());
            QVERIFY(ComesToPage(page));
            QObject *vm = PageViewModel();
            auto *champs = vm->property("Championships").value<Kelvane::Client::Model::Data::RecordListModel *>();
            QTRY_VERIFY(champs && champs->Count() > 0);
            for (int i = 0; i < champs->Count(); ++i) {
                auto *champ = qobject_cast<Kelvane::Client::Model::Data::Championship *>(champs->Get(i));
                if (champ && champ->ID() == 1)
                    vm->setProperty("SelectedChampionship", QVariant::fromValue(champ));
            }
            QQuickItem *view = nullptr;
            QTRY_VERIFY((view = PageItem(QStringLiteral("gamesList"))) && view->property("count").toInt() >= 2);
            QVERIFY(QuickItems::LaidOut(m_window));
            // The keyboard selects the second row, then goes on to Delete.
            view->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(m_window, Qt::Key_Down);
            QTest::keyClick(m_window, Qt::Key_Down);
            QTRY_VERIFY(PageItem(QStringLiteral("deleteButton"))->isEnabled());
            marked = view->property("currentItem").value<QQuickItem *>();
            QList<QQuickItem *> rows;
            CollectItems(view, QStringLiteral("scheduledGame"), rows);
            for (QQuickItem *row : std::as_const(rows)) {
                if (row != marked && row->isVisible())
                    other = row;
            }
            target = PageItem(QStringLiteral("deleteButton"));
        } else {
            QVERIFY(NavigationService::GoChampsListPage());
            QVERIFY(ComesToPage(QStringLiteral("ChampsListView")));
            QQuickItem *champs = nullptr;
            QTRY_VERIFY((champs = PageItem(QStringLiteral("champsList"))) && champs->property("count").toInt() > 0);
            champs->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(m_window, Qt::Key_Down);
            QTest::keyClick(m_window, Qt::Key_Return);
            QVERIFY(ComesToPage(page));
            QTRY_VERIFY(PageItem(QStringLiteral("editButton")) && PageItem(QStringLiteral("editButton"))->isVisible());
            QVERIFY(QMetaObject::invokeMethod(PageItem(QStringLiteral("editButton")), "clicked"));
            // The teams offered for adding ("+"), or else the championship's own ("−").
            QQuickItem *teams = nullptr;
            QString button = QStringLiteral("AddButton");
            QTRY_VERIFY(PageItem(QStringLiteral("availableTeams")) && PageItem(QStringLiteral("champTeams"))
                        && PageItem(QStringLiteral("champTeams"))->property("count").toInt() >= 2);
            QTest::qWait(Settle);
            teams = PageItem(QStringLiteral("availableTeams"));
            if (teams->property("count").toInt() < 2) {
                teams = PageItem(QStringLiteral("champTeams"));
                button = QStringLiteral("RemoveButton");
            }
            QQuickItem *list = QuickItems::FindItem(teams, QStringLiteral("teamList"));
            QVERIFY(list);
            QVERIFY(QuickItems::LaidOut(m_window));
            // The keyboard on the list's first row, then on the second row's "+".
            list->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(list->property("currentItem").value<QQuickItem *>());
            marked = list->property("currentItem").value<QQuickItem *>();
            QList<QQuickItem *> rows;
            CollectItems(list, QStringLiteral("teamRow"), rows);
            for (QQuickItem *row : std::as_const(rows)) {
                if (row != marked && row->isVisible() && !other)
                    other = row;
            }
            QVERIFY(other);
            target = QuickItems::FindItem(other, button);
        }
        QVERIFY(marked && other && target);
        QTest::mouseMove(m_window, QPoint(2, m_window->height() - 2));
        target->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_window->activeFocusItem() && InsideOf(m_window->activeFocusItem(), target->objectName()));
        QTest::qWait(Settle);
        if (!picture.isEmpty())
            Save(picture);
        const QImage shown = m_window->grabWindow();
        const auto ringPixels = [&](QQuickItem *row) {
            const QRect box = SceneRect(row).toAlignedRect().intersected(shown.rect());
            int count = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    // The ring's yellow: the style's accent (#FFE082) or the rows' (#FFC107).
                    if (c.red() > 220 && c.green() > 160 && c.blue() < 150)
                        ++count;
                }
            }
            return count;
        };
        // A ring runs all round the row; a stray pixel of a glyph's smoothing is no ring.
        const QRect markedBox = SceneRect(marked).toAlignedRect();
        QVERIFY2(ringPixels(marked) < (markedBox.width() + markedBox.height()) / 5,
                 qPrintable(QStringLiteral("the row the keyboard left still wears the ring's yellow (%1 pixels) while the focus is on %2")
                                .arg(ringPixels(marked))
                                .arg(Describe(m_window->activeFocusItem()))));
        if (page == QLatin1String("ScheduleEditorView")) {
            // The selection shows, another way: along its left edge, ahead of its texts, the
            // selected row differs by 3:1 from another row over a good part of its height.
            const QRect mine = SceneRect(marked).toAlignedRect();
            const QRect theirs = SceneRect(other).toAlignedRect();
            int differing = 0;
            for (int y = 0; y < mine.height() && y < theirs.height(); ++y) {
                for (int x = 0; x < 12; ++x) {
                    if (Contrast(shown.pixelColor(mine.left() + x, mine.top() + y), shown.pixelColor(theirs.left() + x, theirs.top() + y)) >= 3)
                        ++differing;
                }
            }
            QVERIFY2(differing >= mine.height(),
                     qPrintable(QStringLiteral("the selected row looks like the others along its edge (%1 pixels differ)").arg(differing)));
            // Delete asks first, and is held back while it asks: Escape gives the focus back to it,
            // ringed, once it can be pressed again.
            QTest::keyClick(m_window, Qt::Key_Space);
            QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("dialog"));
            QTRY_VERIFY(DialogService::Instance()->Current() && dialog->property("opened").toBool());
            QTest::keyClick(m_window, Qt::Key_Escape);
            QTRY_VERIFY(!DialogService::Instance()->Current());
            QTRY_VERIFY2(m_window->activeFocusItem() == target && target->property("visualFocus").toBool() && RingShown(target),
                         qPrintable(FocusText()));
        }
    }

    // A switch of the creation form is named by what it switches (its row's caption), not by its
    // state; the buttons that show a glyph alone carry a name.
    void controlsAreNamed()
    {
        QVERIFY(Reach(NavigationService::AvailableGamesView));
        QVERIFY(QMetaObject::invokeMethod(PageItem(QStringLiteral("createButton")), "clicked"));
        QVERIFY(ComesToPage(QStringLiteral("GameCreateView")));
        QStringList findings;
        int switches = 0;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->inherits("QQuickSwitch")) {
                ++switches;
                const QString name = AccessibleName(item);
                if (name.isEmpty() || name == item->property("text").toString())
                    findings << QStringLiteral("%1 is named \"%2\"").arg(Describe(item), name);
            } else if (item->inherits("QQuickAbstractButton")
                       && !AccessibleName(item).contains(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]")))) {
                findings << QStringLiteral("%1 is named \"%2\"").arg(Describe(item), AccessibleName(item));
            }
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                walk(child);
        };
        walk(ShownPage());
        QVERIFY(switches > 0);
        QVERIFY(Reach(NavigationService::AvailableGamesView));
        walk(ShownPage());
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    }

private:
    // Long enough for a ring or tint to settle and the window to draw it.
    static constexpr int Settle = 300;

    // The game taken over from the live list, its page shown and standing still, from the league's
    // seed and a fresh sign-in; the page's view model, or null.
    QObject *TakeOver(int id)
    {
        if (!Reach(NavigationService::AuthView))
            return nullptr;
        m_server->resetToSeed();
        if (!Reach(NavigationService::AvailableGamesView))
            return nullptr;
        Kelvane::Client::Model::GameModel::GamePtr record;
        for (const auto &listed : App::Games()->Games()) {
            if (listed->ID() == id)
                record = listed;
        }
        if (!record)
            return nullptr;
        App::Games()->ManageGame(record, false);
        QObject *vm = nullptr;
        const bool managed = QTest::qWaitFor([&] {
            vm = NavigationService::RootFrame()->CurrentPage() != NavigationService::AvailableGamesView ? PageViewModel() : nullptr;
            auto *game = vm ? vm->property("Game").value<QObject *>() : nullptr;
            return game && game->property("IsActive").toBool();
        }, 10000);
        if (!managed || !ComesToPage(ShownPage()->objectName()))
            return nullptr;
        return vm;
    }

    // Runs a command of the page's view model ("Name" or "Name:left" / "Name:right") once the
    // buttons' lock allows it and waits for its answer; a question it asks is answered yes.
    void RunStep(QObject *vm, const QString &step)
    {
        const QString name = step.section(QLatin1Char(':'), 0, 0);
        const QString side = step.section(QLatin1Char(':'), 1);
        QVariant parameter;
        if (!side.isEmpty())
            parameter = vm->property(side == QLatin1String("left") ? "LeftPlayer" : "RightPlayer");
        auto *command = vm->property(name.toLatin1().constData()).value<ICommand *>();
        QVERIFY2(command, qPrintable(name));
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));
        QVERIFY2(command->CanExecute(parameter), qPrintable(name));
        command->Execute(parameter);
        if (QTest::qWaitFor([] { return DialogService::Instance()->Current() != nullptr; }, 300))
            DialogService::Instance()->Current()->Close(DialogRequest::Result::Primary);
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));
        QVERIFY2(vm->property("ErrorNotice").toString().isEmpty(), qPrintable(vm->property("ErrorNotice").toString()));
        QVERIFY(QuickItems::LaidOut(m_window));
    }

    // The buttons below `root` the operator can press now: shown, enabled, with a size.
    static QList<QQuickItem *> PressableButtons(QQuickItem *root)
    {
        QList<QQuickItem *> found;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0)
                return;
            if (item->inherits("QQuickAbstractButton") && item->width() > 0 && item->height() > 0)
                found.append(item);
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                collect(child);
        };
        collect(root);
        return found;
    }

    // Where an item stands on a management page, in reading order: the top bar, the block above
    // the sides, the left side, the right side, the controls of both sides.
    static int Region(const QQuickItem *item)
    {
        const QStringList regions{QStringLiteral("TopPanel"), QString(), QStringLiteral("LeftSide"), QStringLiteral("RightSide"),
                                  QStringLiteral("BothSides")};
        for (const QQuickItem *up = item; up; up = up->parentItem()) {
            const qsizetype region = up->objectName().isEmpty() ? -1 : regions.indexOf(up->objectName());
            if (region >= 0)
                return int(region);
        }
        return 1;
    }

    static QRectF SceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // The darts pad's column of one number that holds the item, or null.
    static const QQuickItem *DartsNumber(const QQuickItem *item)
    {
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (QLatin1String(up->metaObject()->className()).startsWith(QLatin1String("DartsPointsButtonSet")))
                return up;
        }
        return nullptr;
    }

    // Whether the item stands in a row laid out from right to left: the right side, the mirror of
    // the left one.
    static bool Mirrored(const QQuickItem *item)
    {
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            const QVariant direction = up->property("layoutDirection");
            if (direction.isValid() && direction.toInt() == Qt::RightToLeft)
                return true;
        }
        return false;
    }

    // Whether `next` comes after `before` as a page is read: a later block, or in the same block a
    // lower row, or the same row further on (to the right; to the left in a mirrored row, which
    // is read from the middle of the page out, as its mirror on the left side is).
    static bool ReadsAfter(const QQuickItem *before, const QQuickItem *next)
    {
        if (Region(next) != Region(before))
            return Region(next) > Region(before);
        // The darts pad reads number by number: a number's single, double and triple stand in a
        // column, and the columns follow each other.
        const QQuickItem *beforeSet = DartsNumber(before);
        const QQuickItem *nextSet = DartsNumber(next);
        if (beforeSet && nextSet && beforeSet != nextSet) {
            before = beforeSet;
            next = nextSet;
        }
        const QRectF a = SceneRect(before);
        const QRectF b = SceneRect(next);
        if (b.top() >= a.bottom() - 2)
            return true;
        const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
        if (Mirrored(before) && Mirrored(next))
            return sameRow && b.right() <= a.left() + 2;
        return sameRow && b.left() >= a.right() - 2;
    }

    // What hides part of the item: the window's edge or an item above it that clips; empty when
    // the whole item shows.
    QString OutOfView(const QQuickItem *item) const
    {
        const QRectF box = SceneRect(item).adjusted(1, 1, -1, -1);
        if (!QRectF(0, 0, m_window->width(), m_window->height()).contains(box))
            return QStringLiteral("the window of %1x%2").arg(m_window->width()).arg(m_window->height());
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (up->clip() && !SceneRect(up).contains(box))
                return Describe(up);
        }
        return {};
    }

    // The style's focus ring inside the control, shown.
    static bool RingShown(QQuickItem *control)
    {
        const std::function<bool(QQuickItem *)> find = [&](QQuickItem *item) {
            if (QLatin1String(item->metaObject()->className()).startsWith(QLatin1String("FocusRing")) && item->isVisible())
                return true;
            const QList<QQuickItem *> children = item->childItems();
            return std::any_of(children.cbegin(), children.cend(), find);
        };
        return find(control);
    }

    // The control's focus ring as drawn now (the first shown one inside it), or null.
    static QQuickItem *ShownRing(QQuickItem *control)
    {
        if (QLatin1String(control->metaObject()->className()).startsWith(QLatin1String("FocusRing")) && control->isVisible())
            return control;
        const QList<QQuickItem *> children = control->childItems();
        for (QQuickItem *child : children) {
            if (!child->isVisible())
                continue;
            if (QQuickItem *ring = ShownRing(child))
                return ring;
        }
        return nullptr;
    }

    // What assistive tools read for the control: its accessible name, else its caption.
    static QString AccessibleName(QQuickItem *item)
    {
        const QObjectList children = item->children();
        for (QObject *child : children) {
            if (child->inherits("QQuickAccessibleAttached")) {
                const QString name = child->property("name").toString();
                if (!name.isEmpty())
                    return name;
            }
        }
        return item->property("text").toString();
    }

    static QString Describe(const QQuickItem *item)
    {
        if (!item)
            return QStringLiteral("(nothing)");
        QString name = item->objectName();
        for (const QQuickItem *up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
            name = up->objectName().isEmpty() ? QString() : QStringLiteral("an item in ") + up->objectName();
        const QRect box = SceneRect(item).toRect();
        return QStringLiteral("%1 \"%2\" %3%4").arg(name.isEmpty() ? QLatin1String(item->metaObject()->className()) : name,
                                                    item->property("text").toString(), RectText(box),
                                                    !item->isVisible() ? QStringLiteral(", hidden")
                                                    : !item->isEnabled() ? QStringLiteral(", disabled") : QString());
    }

    QString FocusText() const { return QStringLiteral("the focus is on ") + Describe(m_window->activeFocusItem()); }

    // Whether the item stands in one of the window's popups (a dialog, a menu, a drawer).
    static bool InPopup(const QQuickItem *item)
    {
        for (; item; item = item->parentItem()) {
            if (item->inherits("QQuickOverlay"))
                return true;
        }
        return false;
    }

    // Whether `item` is the one named `name` or lies inside it.
    static bool InsideOf(const QQuickItem *item, const QString &name)
    {
        for (; item; item = item->parentItem()) {
            if (item->objectName() == name)
                return true;
        }
        return false;
    }

    // The championship, from the championships list by its Edit button, in edit mode with its teams.
    bool OpenChampionshipToEdit(int id)
    {
        if (!Reach(NavigationService::AuthView))
            return false;
        m_server->resetToSeed();
        if (!Reach(NavigationService::AvailableGamesView))
            return false;
        if (!NavigationService::GoChampsListPage() || !ComesToPage(QStringLiteral("ChampsListView")))
            return false;
        QObject *vm = PageViewModel();
        Kelvane::Client::Model::Data::Championship *found = nullptr;
        const bool listed = QTest::qWaitFor([&] {
            auto *champs = vm->property("Championships").value<Kelvane::Client::Model::Data::RecordListModel *>();
            for (int i = 0; champs && i < champs->Count(); ++i) {
                auto *each = qobject_cast<Kelvane::Client::Model::Data::Championship *>(champs->Get(i));
                if (each && each->ID() == id)
                    found = each;
            }
            return found != nullptr;
        }, 10000);
        if (!listed)
            return false;
        vm->setProperty("SelectedChamp", QVariant::fromValue<QObject *>(found));
        QQuickItem *edit = PageItem(QStringLiteral("editButton"));
        if (!edit || !QTest::qWaitFor([edit] { return edit->isEnabled(); }, 5000))
            return false;
        QMetaObject::invokeMethod(edit, "clicked");
        return ComesToPage(QStringLiteral("ChampDetailsView")) && QTest::qWaitFor([this] {
            return ShownControls(QStringLiteral("availableTeams"), QStringLiteral("AddButton")).size() >= 3
                   && ShownControls(QStringLiteral("champTeams"), QStringLiteral("RemoveButton")).size() >= 2;
        }, 10000);
    }

    // The controls of that name below the page's item `scope` that are shown, in tree order.
    QList<QQuickItem *> ShownControls(const QString &scope, const QString &name) const
    {
        QList<QQuickItem *> found;
        QList<QQuickItem *> shown;
        if (QQuickItem *root = scope.isEmpty() ? ShownPage() : PageItem(scope))
            CollectItems(root, name, found);
        for (QQuickItem *item : std::as_const(found)) {
            if (item->isVisible())
                shown << item;
        }
        return shown;
    }

    // "Name" or "Scope/Name": the first shown control of that name.
    QQuickItem *ShownControl(const QString &spec) const
    {
        const bool scoped = spec.contains(QLatin1Char('/'));
        return ShownControls(scoped ? spec.section(QLatin1Char('/'), 0, 0) : QString(), spec.section(QLatin1Char('/'), -1)).value(0);
    }

    // Whether the keyboard could be on the control: shown, enabled, not see-through.
    static bool Reachable(const QQuickItem *item)
    {
        if (!item || !item->isVisible() || !item->isEnabled())
            return false;
        for (const QQuickItem *up = item; up; up = up->parentItem()) {
            if (up->opacity() <= 0)
                return false;
        }
        return true;
    }

    // The id of the team in the row that holds the item; 0 outside a team row.
    static int TeamOf(const QQuickItem *item)
    {
        for (const QQuickItem *up = item; up; up = up->parentItem()) {
            if (up->objectName() == QLatin1String("teamRow")) {
                auto *team = up->property("team").value<QObject *>();
                return team ? team->property("ID").toInt() : 0;
            }
        }
        return 0;
    }

    // Tab until the focus is on that control; false when a round of the page never reaches it.
    bool TabToItem(const QQuickItem *target)
    {
        for (int press = 0; press < 120; ++press) {
            QTest::keyClick(m_window, Qt::Key_Tab);
            if (m_window->activeFocusItem() == target)
                return target->property("visualFocus").toBool();
        }
        return false;
    }

    // Tab until the focus is on the control of that name (inside `scope` when given); false when a
    // round of the page never reaches it.
    bool TabTo(const QString &name, const QString &scope = QString())
    {
        for (int press = 0; press < 80; ++press) {
            QTest::keyClick(m_window, Qt::Key_Tab);
            QQuickItem *focused = m_window->activeFocusItem();
            if (focused && focused->objectName() == name && (scope.isEmpty() || InsideOf(focused, scope)))
                return focused->property("visualFocus").toBool();
        }
        qWarning("Tab never reached %s %s; %s", qPrintable(scope), qPrintable(name), qPrintable(FocusText()));
        return false;
    }

    // The presses of a soccer game the stand-in has answered so far: its commands and undo.
    qsizetype SoccerRequests() const
    {
        static const QRegularExpression press(QStringLiteral("(^|/)soccer/|undo"), QRegularExpression::CaseInsensitiveOption);
        qsizetype count = 0;
        for (const QJsonValue &entry : m_server->journal().toJson()) {
            if (entry.toObject().value(QStringLiteral("status")).toInt() != 0
                && entry.toObject().value(QStringLiteral("path")).toString().contains(press))
                ++count;
        }
        return count;
    }

    // A ring round `item` between two pictures of the window: at least its perimeter's worth of
    // pixels inside its box changed by 3:1.
    static bool RingDrawn(const QImage &before, const QImage &after, const QQuickItem *item)
    {
        const QRect box = SceneRect(item).toAlignedRect().intersected(before.rect());
        int plain = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (Contrast(after.pixelColor(x, y), before.pixelColor(x, y)) >= 3)
                    ++plain;
            }
        }
        return plain >= 2 * (box.width() + box.height());
    }

    // The sign-in page, or the live games list signed in as the demo operator, standing still.
    bool Reach(const QString &page)
    {
        auto *frame = NavigationService::RootFrame();
        if (page == NavigationService::AuthView) {
            if (frame->CurrentPage() != NavigationService::AuthView)
                NavigationService::GoAuthPage(false);
            return ComesToPage(NavigationService::AuthView);
        }
        if (frame->CurrentPage() == NavigationService::AuthView) {
            if (!ComesToPage(NavigationService::AuthView))
                return false;
            Find(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
            Find(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
            QMetaObject::invokeMethod(Find(QStringLiteral("loginButton")), "clicked");
        } else if (frame->CurrentPage() != NavigationService::AvailableGamesView) {
            NavigationService::GoGamesListPage();
        }
        return ComesToPage(QStringLiteral("AvailableGamesView"))
               && QTest::qWaitFor([this] { return Find(QStringLiteral("liveGame")) != nullptr; });
    }

    // By object name, also among the items that have no object parent (a list's rows, a dialog's
    // content); the first shown one where there are several.
    QQuickItem *Find(const QString &name) const
    {
        QList<QQuickItem *> found;
        CollectItems(m_window->contentItem(), name, found);
        for (QQuickItem *item : std::as_const(found)) {
            if (item->isVisible())
                return item;
        }
        if (auto *item = m_window->findChild<QQuickItem *>(name))
            return item;
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    QString m_renderer;
};

QTEST_MAIN(TestKeyboardUi)
#include "tst_keyboard_ui.moc"
