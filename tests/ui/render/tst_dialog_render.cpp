// The dialogs, lists and menus of the client's own window drawn whole in a real X11 window, in the
// renderer the client picks there (Qt Quick's software renderer, which draws no shader effect) and
// with OpenGL: the pixels along the inner edge of each dialog's and list's background are that
// background's colour, not the dimmed page below it.
#include "../../support/ClientWindow.h"
#include "client/commands/ICommand.h"
#include "client/model/AppModel.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/services/NavigationService.h"

#include "client/model/data/League.h"
#include "client/model/data/PenaltyResult.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/Team.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <cmath>
#include <optional>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::Helpers::DialogService;

namespace {

// Starts the dialog and drops its answer.
template <class T>
QCoro::Task<> Start(QCoro::Task<T> task)
{
    co_await std::move(task);
}

bool SameColour(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

// `top` laid over `below` with its alpha times `opacity`.
QColor Over(QColor top, QColor below, qreal opacity)
{
    const qreal a = top.alphaF() * opacity;
    return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)), float(top.greenF() * a + below.greenF() * (1 - a)),
                            float(top.blueF() * a + below.blueF() * (1 - a)));
}

// Relative luminance, as the contrast of text on its background is measured for the screen.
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

// The colour that the shown rectangles below `root` paint at `point` (in the window) before `until`
// is painted, over `base`: items in paint order, children below zero under their parent.
// Returns true once `until` is reached.
bool Paint(QQuickItem *item, QQuickItem *until, QPointF point, qreal opacity, QColor &colour)
{
    if (item == until)
        return true;
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    opacity *= item->opacity();
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    bool selfPainted = false;
    const auto paintSelf = [&] {
        selfPainted = true;
        if (item->inherits("QQuickRectangle")
            && item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).contains(point))
            colour = Over(item->property("color").value<QColor>(), colour, opacity);
    };
    for (QQuickItem *child : std::as_const(children)) {
        if (!selfPainted && child->z() >= 0)
            paintSelf();
        if (Paint(child, until, point, opacity, colour))
            return true;
    }
    if (!selfPainted)
        paintSelf();
    return false;
}

void CollectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
        texts.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        CollectTexts(child, texts);
}

} // namespace

class TestDialogRender : public QObject, protected ClientWindow
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(StartClient(QStringLiteral("ru")));
        m_renderer = m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
                         ? QStringLiteral("software")
                         : QStringLiteral("OpenGL");
        qInfo("renderer: %s", qPrintable(m_renderer));
        // The renderer this run was started for (the test is registered once for each).
        const QString wanted = qEnvironmentVariable("KELVANE_EXPECTED_RENDERER");
        if (!wanted.isEmpty())
            QCOMPARE(m_renderer, wanted);
    }

    void cleanupTestCase() { StopClient(); }

    void cleanup() { CloseDialogs(); }

    void dialogBodyIsDrawn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("message") << 0;
        QTest::newRow("confirm") << 1;
        QTest::newRow("text") << 2;
        QTest::newRow("time editor") << 3;
        QTest::newRow("colour") << 4;
        QTest::newRow("team") << 5;
        QTest::newRow("league") << 6;
    }

    void dialogBodyIsDrawn()
    {
        QFETCH(int, kind);
        Kelvane::Client::Model::Data::Team team;
        Kelvane::Client::Model::Data::League league;
        switch (kind) {
        case 0: DialogService::ShowErrorDialogAsync(QStringLiteral("Связь с сервером потеряна")); break;
        case 1: Start(DialogService::ShowNavigateToGamesListConfirmDialogAsync()); break;
        case 2: Start(DialogService::ShowTickerTextUpdateDialogAsync(QStringLiteral("Бегущая строка"))); break;
        case 3: Start(DialogService::ShowTimeEditorDialogAsync(754)); break;
        case 4: Start(DialogService::ShowColorEditorDialogAsync(QStringLiteral("Хозяева"), QStringLiteral("#0050FF"))); break;
        case 5: Start(DialogService::ShowTeamDetailsDialog(&team, true)); break;
        default: Start(DialogService::ShowLeagueDetailsDialog(&league)); break;
        }
        QObject *dialog = Popup(QStringLiteral("dialog"));
        QVERIFY(dialog);
        CheckDrawn(dialog, QTest::currentDataTag(), 0.9);
        CheckFramed(dialog, QTest::currentDataTag());

        if (kind == 5) {
            // The sport box's list, over the dialog.
            QObject *list = Find(QStringLiteral("SportBox"))->property("popup").value<QObject *>();
            QMetaObject::invokeMethod(list, "open");
            CheckDrawn(list, "team dialog's sport list", ListShare);
        }
    }

    // The sign-in page's language list, over the page.
    void pageListIsDrawn()
    {
        QQuickItem *box = Find(QStringLiteral("languageBox"));
        QVERIFY(box);
        QObject *list = box->property("popup").value<QObject *>();
        QMetaObject::invokeMethod(list, "open");
        CheckDrawn(list, "sign-in page's language list", ListShare);
        QMetaObject::invokeMethod(list, "close");
        QTRY_VERIFY(!list->property("visible").toBool());
    }

    // A management page's actions menu, over the page.
    void actionsMenuIsDrawn()
    {
        QVERIFY(Reach(Page::Management));
        QObject *menu = Popup(QStringLiteral("ActionsMenu"));
        QVERIFY(menu);
        QMetaObject::invokeMethod(menu, "open");
        CheckDrawn(menu, "management page's actions menu", ListShare);
        QMetaObject::invokeMethod(menu, "close");
        QTRY_VERIFY(!menu->property("visible").toBool());
        QVERIFY(Reach(Page::SignIn));
    }

    // A hovered or keyboard-focused control tints itself and nothing else: the window's pixels with
    // and without the highlight differ inside the control's box only, and do differ there.
    void highlightIsDrawnOnTheControl_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("how");
        const int signIn = int(Page::SignIn);
        const int games = int(Page::LiveGames);
        const int manage = int(Page::Management);
        const int chat = int(Page::Chat);
        const int hover = int(Lit::Hovered);
        const int focus = int(Lit::Focused);
        // In the order of the pages: each row goes on from where the last one left the window.
        QTest::newRow("sign in, hovered") << signIn << QStringLiteral("loginButton") << hover;
        QTest::newRow("sign in, focused") << signIn << QStringLiteral("loginButton") << focus;
        QTest::newRow("language box, hovered") << signIn << QStringLiteral("languageBox") << hover;
        QTest::newRow("language list row, hovered") << signIn << QStringLiteral("languageBox/English") << hover;
        QTest::newRow("remember me, hovered") << signIn << QStringLiteral("rememberBox") << hover;
        QTest::newRow("remember me, focused") << signIn << QStringLiteral("rememberBox") << focus;
        QTest::newRow("refresh, hovered") << games << QStringLiteral("refreshButton") << hover;
        QTest::newRow("refresh, focused") << games << QStringLiteral("refreshButton") << focus;
        QTest::newRow("top bar's settings, hovered") << games << QStringLiteral("goSettingsButton") << hover;
        QTest::newRow("top bar's edit, hovered") << manage << QStringLiteral("EditGameButton") << hover;
        QTest::newRow("top bar's actions, focused") << manage << QStringLiteral("ActionsButton") << focus;
        QTest::newRow("actions menu row, hovered") << manage << QStringLiteral("ActionsMenu/TechMessageMenuItem") << hover;
        QTest::newRow("chat's send, hovered") << chat << QStringLiteral("SendButton") << hover;
        QTest::newRow("chat's send, focused") << chat << QStringLiteral("SendButton") << focus;
    }

    void highlightIsDrawnOnTheControl()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(int, how);
        QVERIFY(Reach(Page(page)));
        // "owner/row": a row of the pop-up list of `owner` (a menu, or a box's list), by object name or text.
        const QString owner = name.section(QLatin1Char('/'), 0, 0);
        const QString row = name.section(QLatin1Char('/'), 1);
        QObject *list = nullptr;
        if (!row.isEmpty()) {
            list = Popup(owner);
            if (QQuickItem *box = Find(owner); box && box->property("popup").isValid())
                list = box->property("popup").value<QObject *>();
            QVERIFY2(list, qPrintable(owner));
        }
        const auto reopen = [&] {
            QMetaObject::invokeMethod(list, "close");
            QTRY_VERIFY(!list->property("visible").toBool());
            QMetaObject::invokeMethod(list, "open");
            QTRY_VERIFY(list->property("opened").toBool());
        };
        if (list)
            reopen();
        QQuickItem *control = list ? FindIn(list->property("contentItem").value<QQuickItem *>(), row) : Find(name);
        QVERIFY2(control && control->isVisible() && control->isEnabled(), qPrintable(name));
        const QRect box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height())).toAlignedRect();

        // Nothing hovered, nothing focused, no list row current (a list opened afresh).
        const QPoint aside(2, m_window->height() - 2);
        const auto rest = [&] {
            QTest::mouseMove(m_window, aside);
            if (list)
                reopen();
            else if (QQuickItem *focused = m_window->activeFocusItem())
                focused->setFocus(false);
            QTest::qWait(Settle);
        };
        rest();
        const QImage before = m_window->grabWindow();
        // A list's highlighted row goes where the pointer is: the row that held it may change too.
        QList<QRect> allowed{box.adjusted(-2, -2, 2, 2)};
        if (list) {
            const QList<QQuickItem *> rows = control->parentItem()->childItems();
            for (QQuickItem *other : rows) {
                if (other != control && other->property("highlighted").toBool())
                    allowed << other->mapRectToScene(QRectF(0, 0, other->width(), other->height())).toAlignedRect();
            }
        }
        switch (Lit(how)) {
        case Lit::Hovered: QTest::mouseMove(m_window, box.center()); break;
        case Lit::Focused: control->forceActiveFocus(Qt::TabFocusReason); break;
        }
        QTRY_VERIFY(Lit(how) == Lit::Hovered ? control->property("hovered").toBool()
                                             : control->property("visualFocus").toBool());
        QTest::qWait(Settle);
        const QImage lit = m_window->grabWindow();
        rest();
        const QImage after = m_window->grabWindow();
        if (list) {
            QMetaObject::invokeMethod(list, "close");
            QTRY_VERIFY(!list->property("visible").toBool());
        }

        // A pixel changed by the highlight differs from the window both before and after it (a
        // clock that ticks in between changes only one of them).
        int inside = 0;
        QRect outside;
        for (int y = 0; y < lit.height(); ++y) {
            for (int x = 0; x < lit.width(); ++x) {
                const QColor pixel = lit.pixelColor(x, y);
                if (SameColour(pixel, before.pixelColor(x, y)) || SameColour(pixel, after.pixelColor(x, y)))
                    continue;
                if (allowed.first().contains(x, y))
                    ++inside;
                else if (std::none_of(allowed.cbegin(), allowed.cend(), [x, y](const QRect &r) { return r.contains(x, y); }))
                    outside |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(outside.isEmpty(),
                 qPrintable(QStringLiteral("%1 (%2 renderer): highlight drawn at %3 outside the control at %4")
                                .arg(QLatin1String(QTest::currentDataTag()), m_renderer, RectText(outside), RectText(box))));
        QVERIFY2(inside > 0, qPrintable(QStringLiteral("%1 (%2 renderer): no highlight on the control at %3")
                                            .arg(QLatin1String(QTest::currentDataTag()), m_renderer, RectText(box))));
    }

    // Text on every filled control of the style and the pages (and every status colour they show)
    // can be read at a glance: 4.5:1 at least against what is painted below it, in both themes, at
    // rest, hovered and held down. The colours are the controls' own, as they paint them.
    void textOnFilledControlsIsReadable_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("properties");
        QTest::addColumn<bool>("light");
        QTest::addColumn<int>("state");
        const QList<std::tuple<const char *, const char *, QString>> kinds{
            {"accent", "Button", QStringLiteral("text: \"Sign in\"; highlighted: true")},
            {"accent with own labels", "IconButton", QStringLiteral("glyph: \"\\u2714\"; text: \"Finish editing\"; highlighted: true")},
            {"filled", "Button", QStringLiteral("text: \"Refresh\"")},
            {"flat", "IconButton", QStringLiteral("glyph: \"\\u2190\"; text: \"Back\"; flat: true")},
            {"filled, in the top bar", "ToolBar", QStringLiteral("width: 400; Button { anchors.centerIn: parent; text: \"Refresh\" }")},
            {"flat, in the top bar", "ToolBar", QStringLiteral("width: 400; IconButton { anchors.centerIn: parent; glyph: \"\\u2699\"; text: \"Settings\"; flat: true }")},
            {"game flow", "TextGameActionButton", QStringLiteral("text: \"Start\"")},
            {"danger toggle, off", "WarnGameActionButton", QStringLiteral("text: \"Danger\"")},
            {"danger toggle, on", "WarnGameActionButton", QStringLiteral("text: \"Danger\"; isActive: true")},
            {"event", "TextInGameButton", QStringLiteral("text: \"Goal\"")},
            {"event, active", "TextInGameButton", QStringLiteral("text: \"Possession\"; isActive: true")},
            {"event, double fault", "DoubleFaultInGameButton", QStringLiteral("text: \"Fault\"; isDoubleFault: true; doubleFaultText: \"Double fault\"")},
        };
        const QList<std::pair<const char *, int>> states{{"at rest", int(Held::No)}, {"hovered", int(Held::Hovered)}, {"held down", int(Held::Down)}};
        for (const bool light : {false, true}) {
            for (const auto &[kind, type, properties] : kinds) {
                for (const auto &[state, held] : states)
                    QTest::addRow("%s, %s, %s theme", kind, state, light ? "light" : "dark")
                        << QString::fromLatin1(type) << properties << light << held;
            }
            if (!light) {
                // As the page lays it out, in the window's theme.
                for (const auto &[state, held] : states)
                    QTest::addRow("accent on the sign-in page, %s, dark theme", state)
                        << QString() << QStringLiteral("loginButton") << light << held;
            }
            QTest::addRow("shoot-out marks, %s theme", light ? "light" : "dark")
                << QStringLiteral("ShootoutPanel") << QStringLiteral("resultsSource: host.attempts") << light << int(Held::No);
        }
    }

    void textOnFilledControlsIsReadable()
    {
        QFETCH(QString, type);
        QFETCH(QString, properties);
        QFETCH(bool, light);
        QFETCH(int, state);
        QVERIFY(Reach(Page::SignIn));
        // A goal, a miss and one not taken yet.
        Kelvane::Client::Model::Data::RecordList<Kelvane::Client::Model::Data::PenaltyResult> attempts;
        for (int i = 0; i < 3; ++i) {
            auto *attempt = new Kelvane::Client::Model::Data::PenaltyResult;
            attempt->setID(i);
            attempts.Append(attempt);
        }
        attempts.At(0)->setResult(Kelvane::Api::Enums::PenaltyShootResult::Goal);
        attempts.At(1)->setResult(Kelvane::Api::Enums::PenaltyShootResult::Miss);

        // A control of the sign-in page where it stands, or one made over the page, in the window's
        // own style and accent (the light theme set on the host).
        QQuickItem *root = m_window->contentItem();
        QColor base = m_window->color();
        QQuickItem *probe = nullptr;
        std::unique_ptr<QObject> made;
        if (type.isEmpty()) {
            probe = Find(properties);
        } else {
            QQmlComponent component(m_engine.get());
            component.setData(QStringLiteral(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import Kelvane.Client
import "Controls"
import "Controls/Common/Buttons"
import "Controls/InGame/Buttons"
import "Controls/InGame/GameAction"
Rectangle {
    id: host
    property QtObject attempts
    width: 1280
    height: 800
    %1
    color: M.Material.backgroundColor
    Item {
        x: 200
        y: 200
        width: 400
        height: 120
        %2 { objectName: "probe"; anchors.centerIn: parent; %3 }
    }
})")
                                  .arg(light ? QStringLiteral("M.Material.theme: M.Material.Light") : QString(), type, properties)
                                  .toUtf8(),
                              QUrl(QStringLiteral("qrc:/Kelvane/ContrastProbe.qml")));
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
            made.reset(component.createWithInitialProperties(
                {{QStringLiteral("attempts"), QVariant::fromValue<QObject *>(&attempts)}}, m_engine->rootContext()));
            auto *host = qobject_cast<QQuickItem *>(made.get());
            QVERIFY2(host, qPrintable(component.errorString()));
            host->setParentItem(m_window->contentItem());
            host->setZ(1000);
            root = host;
            base = host->property("color").value<QColor>();
            probe = host->findChild<QQuickItem *>(QStringLiteral("probe"));
        }
        QVERIFY(probe);
        const QPoint centre = probe->mapToScene(QPointF(probe->width() / 2, probe->height() / 2)).toPoint();
        QTest::mouseMove(m_window, Held(state) == Held::No ? QPoint(2, m_window->height() - 2) : centre);
        if (Held(state) == Held::Down)
            QTest::mousePress(m_window, Qt::LeftButton, {}, centre);
        if (Held(state) == Held::Hovered)
            QTRY_VERIFY(probe->property("hovered").toBool());
        QTest::qWait(Settle);

        QList<QQuickItem *> texts;
        CollectTexts(probe, texts);
        QVERIFY(!texts.isEmpty());
        QStringList seen;
        qreal lowest = 100;
        for (QQuickItem *text : std::as_const(texts)) {
            const QPointF middle = text->mapToScene(QPointF(text->width() / 2, text->height() / 2));
            QColor below = base;
            for (QQuickItem *child : root->childItems()) {
                if (Paint(child, text, middle, 1, below))
                    break;
            }
            qreal opacity = 1;
            for (QQuickItem *up = text; up && up != root; up = up->parentItem())
                opacity *= up->opacity();
            const QColor ink = Over(text->property("color").value<QColor>(), below, opacity);
            const qreal ratio = Contrast(ink, below);
            lowest = std::min(lowest, ratio);
            seen << QStringLiteral("\"%1\" %2 on %3: %4").arg(text->property("text").toString(), ink.name(), below.name())
                        .arg(ratio, 0, 'f', 2);
        }
        if (Held(state) == Held::Down)
            QTest::mouseRelease(m_window, Qt::LeftButton, {}, centre);
        QTest::mouseMove(m_window, QPoint(2, m_window->height() - 2));
        qInfo("contrast | %s | %s", QTest::currentDataTag(), qPrintable(seen.join(QStringLiteral("; "))));
        QVERIFY2(lowest >= 4.5, qPrintable(seen.join(QStringLiteral("; "))));
    }

private:
    // The pages the checks go through, in the order an operator reaches them.
    enum class Page { SignIn, LiveGames, Management, Chat };
    // How a control is lit: the pointer over it, or keyboard focus on it.
    enum class Lit { Hovered, Focused };
    // What the pointer does to a control whose text is read.
    enum class Held { No, Hovered, Down };

    // Goes on to `page`: signed in as the demo operator, a live game taken over as a press on its
    // row takes it, its chat opened; the sign-in page again from anywhere.
    bool Reach(Page page)
    {
        if (!ReachPage(page))
            return false;
        // Until the page has slid in: a control's place is where it stays.
        QQuickItem *pages = Find(QStringLiteral("pages"));
        const bool settled = QTest::qWaitFor([pages] { return !pages->property("busy").toBool(); });
        QTest::qWait(Settle);
        return settled;
    }

    bool ReachPage(Page page)
    {
        using Kelvane::Client::Helpers::NavigationService;
        auto *frame = NavigationService::RootFrame();
        if (page == Page::SignIn) {
            if (frame->CurrentPage() != NavigationService::AuthView)
                NavigationService::GoAuthPage(true);
            return QTest::qWaitFor([this] { return Find(QStringLiteral("loginBox")) != nullptr; });
        }
        if (frame->CurrentPage() == NavigationService::AuthView) {
            Find(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
            Find(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
            QMetaObject::invokeMethod(Find(QStringLiteral("loginButton")), "clicked");
            if (!QTest::qWaitFor([frame] { return frame->CurrentPage() == NavigationService::AvailableGamesView; }))
                return false;
        }
        Kelvane::Client::Model::GameModel *games = Kelvane::Client::App::Model()->Games();
        if (page == Page::LiveGames)
            return frame->CurrentPage() == NavigationService::AvailableGamesView
                   && QTest::qWaitFor([this] { return Find(QStringLiteral("liveGame")) != nullptr; });
        if (!Find(QStringLiteral("ActionsButton"))) {
            if (!QTest::qWaitFor([games] { return !games->Games().isEmpty(); }))
                return false;
            auto *shown = Find(QStringLiteral("pages"))->property("currentItem").value<QQuickItem *>();
            auto *list = shown->property("viewModel").value<QObject *>();
            auto *manage = list->property("ManageGameCommand").value<Kelvane::Client::Commands::ICommand *>();
            if (!manage)
                return false;
            manage->Execute(QVariant::fromValue<QObject *>(games->Games().constFirst().get()));
            if (!QTest::qWaitFor([this] { return Find(QStringLiteral("ActionsButton")) != nullptr; }))
                return false;
        }
        if (page == Page::Management)
            return true;
        QObject *drawer = Popup(QStringLiteral("chatDrawer"));
        if (!drawer || !drawer->property("opened").toBool()) {
            QMetaObject::invokeMethod(Find(QStringLiteral("ChatButton")), "clicked");
            if (!QTest::qWaitFor([this] { QObject *open = Popup(QStringLiteral("chatDrawer"));
                                          return open && open->property("opened").toBool(); }))
                return false;
        }
        // A message typed, so that the send button is enabled.
        if (!QTest::qWaitFor([this] { QQuickItem *input = Find(QStringLiteral("MessageInput"));
                                      return input && input->isVisible(); }))
            return false;
        Find(QStringLiteral("MessageInput"))->setProperty("text", QStringLiteral("Перерыв 5 минут"));
        return QTest::qWaitFor([this] { QQuickItem *send = Find(QStringLiteral("SendButton"));
                                        return send && send->isVisible() && send->isEnabled(); });
    }

    // Long enough for a highlight's colour to settle and a page to draw it.
    static constexpr int Settle = 300;

    static QString RectText(const QRect &r)
    {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // Below `item`, the first shown one with that object name or text.
    static QQuickItem *FindIn(QQuickItem *item, const QString &nameOrText)
    {
        if (!item || !item->isVisible())
            return nullptr;
        if (item->objectName() == nameOrText
            || (item->inherits("QQuickAbstractButton") && item->property("text").toString() == nameOrText))
            return item;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = FindIn(child, nameOrText))
                return found;
        }
        return nullptr;
    }

    // By object name, also among the items that have no object parent (a list's rows, a drawer's
    // content); the first shown one where there are several.
    QQuickItem *Find(const QString &name) const
    {
        if (auto *item = m_window->findChild<QQuickItem *>(name))
            return item;
        QList<QQuickItem *> found;
        CollectItems(m_window->contentItem(), name, found);
        for (QQuickItem *item : std::as_const(found)) {
            if (item->isVisible())
                return item;
        }
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    QObject *Popup(const QString &name) const { return m_window->findChild<QObject *>(name); }

    // A list's current row is tinted across its width: of a short list's edge, a third at least is
    // the list's own background (none of it when that is not drawn).
    static constexpr double ListShare = 0.3;

    // Once the pop-up has opened: at least `share` of its background's left and right inner edges,
    // from below its header to its bottom, in the background's own colour.
    void CheckDrawn(QObject *popup, const char *what, double share)
    {
        QTRY_VERIFY2(popup->property("opened").toBool(), what);
        auto *background = popup->property("background").value<QQuickItem *>();
        QVERIFY2(background, what);
        QTest::qWait(100);
        const QRectF box = background->mapRectToScene(QRectF(0, 0, background->width(), background->height()));
        qreal top = box.top() + 4;
        qreal bottom = box.bottom() - 4;
        if (auto *header = popup->property("header").value<QQuickItem *>(); header && header->isVisible())
            top = header->mapRectToScene(QRectF(0, 0, header->width(), header->height())).bottom() + 2;
        const QColor expected = background->property("color").value<QColor>();
        const QImage picture = m_window->grabWindow();
        int wrong = 0;
        int looked = 0;
        QColor seen;
        for (const qreal x : {box.left() + 4, box.right() - 4}) {
            for (qreal y = top; y < bottom; y += 3) {
                ++looked;
                const QColor pixel = picture.pixelColor(int(x), int(y));
                if (!SameColour(pixel, expected)) {
                    ++wrong;
                    seen = pixel;
                }
            }
        }
        QVERIFY2(looked > 0 && looked - wrong >= share * looked,
                 qPrintable(QStringLiteral("%1 (%2 renderer): background at (%3,%4 %5x%6) not drawn: %7 of %8 pixels "
                                           "are %9, not %10")
                                .arg(QLatin1String(what), m_renderer)
                                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                .arg(wrong).arg(looked).arg(seen.name(), expected.name())));
    }

    // The 1-px frame of the pop-up's background runs round it whole: along each of its four sides,
    // its title band's stretch included, no pixel is in the background's fill (the band's own fill
    // over the frame would leave a step there).
    void CheckFramed(QObject *popup, const char *what)
    {
        QTRY_VERIFY2(popup->property("opened").toBool(), what);
        auto *background = popup->property("background").value<QQuickItem *>();
        QVERIFY2(background, what);
        QTest::qWait(100);
        const QRect box = background->mapRectToScene(QRectF(0, 0, background->width(), background->height())).toAlignedRect();
        const QColor fill = background->property("color").value<QColor>();
        const QImage picture = m_window->grabWindow();
        QStringList gaps;
        // Clear of the rounded corners.
        const int corner = 4;
        const auto look = [&](const char *side, QPoint from, QPoint step, int count) {
            int filled = 0;
            QPoint first;
            for (int i = 0; i < count; ++i) {
                const QPoint at = from + i * step;
                if (SameColour(picture.pixelColor(at), fill)) {
                    if (filled++ == 0)
                        first = at;
                }
            }
            if (filled > 0)
                gaps << QStringLiteral("%1 side: %2 of %3 px in the fill %4, the first at (%5,%6)")
                            .arg(QLatin1String(side)).arg(filled).arg(count).arg(fill.name()).arg(first.x()).arg(first.y());
        };
        look("top", QPoint(box.left() + corner, box.top()), QPoint(1, 0), box.width() - 2 * corner);
        look("bottom", QPoint(box.left() + corner, box.bottom()), QPoint(1, 0), box.width() - 2 * corner);
        look("left", QPoint(box.left(), box.top() + corner), QPoint(0, 1), box.height() - 2 * corner);
        look("right", QPoint(box.right(), box.top() + corner), QPoint(0, 1), box.height() - 2 * corner);
        QVERIFY2(gaps.isEmpty(), qPrintable(QStringLiteral("%1 (%2 renderer): the frame of (%3,%4 %5x%6) is broken: %7")
                                                .arg(QLatin1String(what), m_renderer)
                                                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                                .arg(gaps.join(QStringLiteral("; ")))));
    }

    QString m_renderer;
};

QTEST_MAIN(TestDialogRender)
#include "tst_dialog_render.moc"
