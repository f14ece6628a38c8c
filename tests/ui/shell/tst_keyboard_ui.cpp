// The client's own window from the keyboard, in a real X11 window, in the renderer the client picks
// there (Qt Quick's software renderer) and with OpenGL: every dialog opens with its first field or
// its primary button in focus, Enter does what the primary button does (and on a button, what that
// button does), Escape cancels; the sign-in page signs in by Enter from either box and from
// "Remember me"; the keyboard's place is drawn plainly on every control it can be on; and the rows
// of an open drop-down are named by their text for assistive tools.
#include "../../support/ClientWindow.h"

#include "client/entities/SportItem.h"
#include "client/model/data/League.h"
#include "client/model/data/Team.h"
#include "client/services/NavigationService.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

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

    void cleanup() { CloseDialogs(); }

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

private:
    // Long enough for a ring or tint to settle and the window to draw it.
    static constexpr int Settle = 300;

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
