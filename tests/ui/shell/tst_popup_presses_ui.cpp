// What closes a dialog, a menu or a pop-up never reaches the page beneath it, in a real X11 window:
// each dialog and menu item that can stand over a game's controls, its buttons double-clicked as
// an operator does (the second click 0.3 s after the first) where a control of the game lies
// beneath, and a key held down on them. The command the dialog or item stands for reaches the
// league once, and no other command does.
#include "../../support/ClientWindow.h"

#include "../../support/QuickItems.h"

#include "client/commands/ICommand.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/services/NavigationService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationService;

class TestPopupPressesUi : public QObject, protected ClientWindow
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(StartClient(QStringLiteral("en")));
        const QString renderer = m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
                                     ? QStringLiteral("software")
                                     : QStringLiteral("OpenGL");
        const QString wanted = qEnvironmentVariable("KELVANE_EXPECTED_RENDERER");
        if (!wanted.isEmpty())
            QCOMPARE(renderer, wanted);
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|\\.qml|TypeError|ReferenceError|[Bb]inding loop")));
    }

    void cleanup()
    {
        CloseDialogs();
        if (m_window->size() != QSize(1280, 800))
            m_window->resize(1280, 800);
    }

    void cleanupTestCase() { StopClient(); }

    void closingPressEndsThere_data()
    {
        QTest::addColumn<int>("game");
        // The page's view model commands run first ("Command" or "Command:left").
        QTest::addColumn<QStringList>("steps");
        // What opens the dialog: "menu:<item>", or "<side>/<button>" ("/<button>" for the page's own).
        QTest::addColumn<QString>("opener");
        // Typed into the dialog's first box before the press.
        QTest::addColumn<QString>("typed");
        // The dialog's button or the menu's item pressed, and how: "double-click", "Enter held",
        // "Space held".
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("how");
        // The commands the league hears, in order, after the dialog or menu stood.
        QTest::addColumn<QStringList>("sent");
        // Whether a dialog stands afterwards (the one a menu item opened).
        QTest::addColumn<bool>("dialogAfter");
        // The window's size: where a control of the game lies beneath the button.
        QTest::addColumn<QSize>("size");
        // For a key: the game's control that has the keyboard before the dialog opens
        // ("<side>/<button>"), to which the keyboard goes back when it closes.
        QTest::addColumn<QString>("keyboardOn");

        const int soccer = 101;
        const int tennis = 104;
        const QStringList tennisServed{"StartWarmUpCommand", "StartGameCommand", "ServeCommand:left"};
        const QStringList soccerPlay{"StartGameCommand"};
        const QStringList soccerEdit{"StartGameCommand", "PauseCommand", "ToggleEditModeCommand"};
        // In play with the half's time run out on the league's clock.
        const QStringList soccerTimeUp{"StartGameCommand", "clock+3000000"};
        const QString dbl = QStringLiteral("double-click");
        const QSize usual(1280, 800);
        const QSize smallest(1024, 640);
        const auto row = [](const char *tag, int game, const QStringList &steps, const char *opener, const char *typed,
                            const char *button, const QString &how, const QStringList &sent, bool dialogAfter = false,
                            QSize size = QSize(1280, 800), const char *keyboardOn = "") {
            QTest::newRow(tag) << game << steps << QString::fromLatin1(opener) << QString::fromLatin1(typed)
                               << QString::fromLatin1(button) << how << sent << dialogAfter << size << QString::fromLatin1(keyboardOn);
        };
        row("technical message, Send", tennis, tennisServed, "menu:TechMessageMenuItem", "Rain delay", "primaryButton", dbl,
            {"games/message"});
        row("technical message, Cancel", tennis, tennisServed, "menu:TechMessageMenuItem", "Rain delay", "secondaryButton", dbl,
            {});
        row("ticker, Save", tennis, tennisServed, "menu:TickerMenuItem", " and more", "primaryButton", dbl, {"games/ticker"});
        row("ticker, Cancel", tennis, tennisServed, "menu:TickerMenuItem", "", "secondaryButton", dbl, {});
        row("complete game, Complete", tennis, tennisServed, "menu:CompleteGameMenuItem", "", "primaryButton", dbl,
            {"games/completegame"});
        row("complete game, Cancel", tennis, tennisServed, "menu:CompleteGameMenuItem", "", "closeButton", dbl, {});
        row("leave game, Cancel", tennis, tennisServed, "/BackButton", "", "closeButton", dbl, {});
        // The list comes in place of the game: the second click takes over no game there.
        row("leave game, Leave", tennis, tennisServed, "/BackButton", "", "primaryButton", dbl, {});
        row("time editor, Save", soccer, soccerEdit, "/TimeEditButton", "", "primaryButton", dbl, {"soccer/changetime"}, false,
            smallest);
        row("time editor, Cancel", soccer, soccerEdit, "/TimeEditButton", "", "secondaryButton", dbl, {}, false, smallest);
        row("colour, Accept", soccer, soccerEdit, "LeftPlayerNamePanel/EditColorButton", "", "primaryButton", dbl,
            {"games/changecolor"});
        row("colour, Cancel", soccer, soccerEdit, "LeftPlayerNamePanel/EditColorButton", "", "secondaryButton", dbl, {});
        row("early break, End", soccer, soccerPlay, "/CompletePeriodActionButton", "", "primaryButton", dbl, {"soccer/break"},
            false, smallest);
        row("early break, Cancel", soccer, soccerPlay, "/CompletePeriodActionButton", "", "closeButton", dbl, {}, false,
            smallest);
        row("goal after time, Confirm", soccer, soccerTimeUp, "LeftSide/GoalButton", "", "primaryButton", dbl,
            {"soccer/goalconfirm"}, false, smallest);
        row("goal after time, Cancel", soccer, soccerTimeUp, "LeftSide/GoalButton", "", "closeButton", dbl, {}, false,
            smallest);
        // The menu's items: the second click lands on what the closed menu left open, or on the
        // dialog the item opened, and does nothing there.
        row("menu, technical message", tennis, tennisServed, "menu:", "", "TechMessageMenuItem", dbl, {}, true, smallest);
        row("menu, ticker", tennis, tennisServed, "menu:", "", "TickerMenuItem", dbl, {}, true, smallest);
        row("menu, complete game", tennis, tennisServed, "menu:", "", "CompleteGameMenuItem", dbl, {}, true);
        row("menu, swap the tablet's sides", tennis, tennisServed, "menu:", "", "SwapTabletSidesMenuItem", dbl, {}, false,
            smallest);
        // A key held down on a dialog's button or in its box: it does what the dialog does, and
        // nothing to the control of the game the keyboard goes back to once the dialog has gone.
        row("technical message, Space held on Send", tennis, tennisServed, "menu:TechMessageMenuItem", "Rain delay",
            "primaryButton", QStringLiteral("Space held"), {"games/message"}, false, usual, "RightSide/PointButton");
        row("technical message, Enter held in the box", tennis, tennisServed, "menu:TechMessageMenuItem", "Rain delay",
            "dialogTextBox", QStringLiteral("Enter held"), {"games/message"}, false, usual, "RightSide/PointButton");
        row("complete game, Space held on Cancel", tennis, tennisServed, "menu:CompleteGameMenuItem", "", "closeButton",
            QStringLiteral("Space held"), {}, false, usual, "RightSide/PointButton");
        row("complete game, Escape held", tennis, tennisServed, "menu:CompleteGameMenuItem", "", "closeButton",
            QStringLiteral("Escape held"), {}, false, usual, "RightSide/PointButton");
    }

    void closingPressEndsThere()
    {
        QFETCH(int, game);
        QFETCH(QStringList, steps);
        QFETCH(QString, opener);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, how);
        QFETCH(QStringList, sent);
        QFETCH(bool, dialogAfter);
        QFETCH(QSize, size);
        QFETCH(QString, keyboardOn);

        m_window->resize(size);
        QTRY_COMPARE(m_window->size(), size);
        QObject *vm = TakeOver(game);
        QVERIFY(vm);
        const QPointer<QQuickItem> page = ShownPage();
        for (const QString &step : std::as_const(steps)) {
            RunStep(vm, step);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));
        QObject *menu = ShownPage()->findChild<QObject *>(QStringLiteral("ActionsMenu"));
        QVERIFY(menu);
        const bool swapped = vm->property("IsTabletSwapped").toBool();
        const bool editing = vm->property("IsEditMode").toBool();

        QQuickItem *keyboardTarget = nullptr;
        if (!keyboardOn.isEmpty()) {
            QQuickItem *scope = PageItem(keyboardOn.section(QLatin1Char('/'), 0, 0));
            keyboardTarget = scope ? QuickItems::FindItem(scope, keyboardOn.section(QLatin1Char('/'), 1)) : nullptr;
            QVERIFY2(keyboardTarget && keyboardTarget->isVisible() && keyboardTarget->isEnabled(), qPrintable(keyboardOn));
            keyboardTarget->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(keyboardTarget->hasActiveFocus());
        }
        if (opener.startsWith(QLatin1String("menu:"))) {
            QVERIFY(QuickItems::ClickInside(*m_window, PageItem(QStringLiteral("ActionsButton"))));
            QTRY_VERIFY(menu->property("opened").toBool());
            const QString item = opener.mid(5);
            if (!item.isEmpty()) {
                QVERIFY(QuickItems::ClickInside(*m_window, MenuItem(menu, item)));
                QTRY_VERIFY(!menu->property("visible").toBool());
            }
        } else {
            QQuickItem *scope = opener.startsWith(QLatin1Char('/')) ? ShownPage() : PageItem(opener.section(QLatin1Char('/'), 0, 0));
            QVERIFY2(scope, qPrintable(opener));
            QQuickItem *control = QuickItems::FindItem(scope, opener.section(QLatin1Char('/'), 1));
            QVERIFY2(control && control->isVisible() && control->isEnabled(), qPrintable(opener));
            QVERIFY(QuickItems::ClickInside(*m_window, control));
        }
        QObject *dialog = nullptr;
        const bool menuRow = opener == QLatin1String("menu:");
        if (!menuRow) {
            QTRY_VERIFY(DialogService::Instance()->Current());
            dialog = m_window->findChild<QObject *>(QStringLiteral("dialog"));
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->property("opened").toBool());
            if (!typed.isEmpty()) {
                QQuickItem *box = Find(QStringLiteral("dialogTextBox"));
                QVERIFY(box);
                box->forceActiveFocus(Qt::TabFocusReason);
                for (const QChar c : typed)
                    QTest::sendKeyEvent(QTest::Click, m_window, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
            }
        }
        const qsizetype before = Commands().size();

        QQuickItem *pressed = menuRow ? MenuItem(menu, button) : Find(button);
        QVERIFY2(pressed && pressed->isVisible() && pressed->isEnabled(), qPrintable(button));
        QPointF centre = pressed->mapToScene(QPointF(pressed->width() / 2, pressed->height() / 2));
        QQuickItem *beneath = nullptr;
        if (how == QLatin1String("double-click")) {
            // Beneath the press: a control of the game, which a press that goes through would press
            // (the press goes where on the button one lies, its middle where none does); or, for a
            // menu's item that opens a dialog, the dialog's surround, where a press would close the
            // dialog it opened.
            for (qreal y = 4; y < pressed->height() - 4 && !beneath; y += 6) {
                for (qreal x = 4; x < pressed->width() - 4 && !beneath; x += 6) {
                    const QPointF at = pressed->mapToScene(QPointF(x, y));
                    if ((beneath = ButtonAt(ShownPage(), at)))
                        centre = at;
                }
            }
            QVERIFY2(beneath || (menuRow && dialogAfter), qPrintable(QStringLiteral("no control of the game lies beneath %1 at (%2,%3)")
                                              .arg(button).arg(centre.x()).arg(centre.y())));
        } else {
            beneath = keyboardTarget;
        }
        const QString beneathName = beneath ? Describe(beneath) : QStringLiteral("the dialog's surround");

        if (how == QLatin1String("double-click")) {
            DoubleClick(centre.toPoint(), 300);
        } else {
            if (pressed->objectName() == QLatin1String("dialogTextBox"))
                pressed->forceActiveFocus(Qt::TabFocusReason);
            else
                pressed->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(m_window->activeFocusItem() && (m_window->activeFocusItem() == pressed || pressed->isAncestorOf(m_window->activeFocusItem())));
            const Qt::Key key = how == QLatin1String("Space held") ? Qt::Key_Space
                                : how == QLatin1String("Escape held") ? Qt::Key_Escape
                                                                     : Qt::Key_Return;
            HoldKey(key);
        }

        // Long enough for a press to reach the league and for its answer to come back.
        QTest::qWait(1500);
        if (!page) {
            // The page went with the dialog: the list stands in its place, and no game is taken over.
            QVERIFY(ComesToPage(QStringLiteral("AvailableGamesView")));
            const QStringList heard = Commands().mid(before);
            QVERIFY2(heard == sent, qPrintable(QStringLiteral("beneath: %1; sent: [%2], expected: [%3]")
                                                   .arg(beneathName, heard.join(QStringLiteral(", ")), sent.join(QStringLiteral(", ")))));
            QVERIFY(!DialogService::Instance()->Current());
            return;
        }
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));
        const QStringList heard = Commands().mid(before);
        QVERIFY2(heard == sent, qPrintable(QStringLiteral("beneath: %1; sent: [%2], expected: [%3]")
                                               .arg(beneathName, heard.join(QStringLiteral(", ")), sent.join(QStringLiteral(", ")))));
        const bool standing = DialogService::Instance()->Current() != nullptr;
        QVERIFY2(standing == dialogAfter, qPrintable(QStringLiteral("beneath: %1; a dialog %2")
                                                         .arg(beneathName, standing ? QStringLiteral("stands") : QStringLiteral("does not stand"))));
        if (button == QLatin1String("SwapTabletSidesMenuItem"))
            QCOMPARE(vm->property("IsTabletSwapped").toBool(), !swapped);
        else
            QCOMPARE(vm->property("IsTabletSwapped").toBool(), swapped);
        QCOMPARE(vm->property("IsEditMode").toBool(), editing);
    }

private:
    // The game taken over from the live list, its page shown and standing still, from the league's
    // seed; the page's view model, or null.
    QObject *TakeOver(int id)
    {
        if (NavigationService::RootFrame()->CurrentPage() != NavigationService::AuthView) {
            CloseDialogs();
            NavigationService::GoAuthPage(false);
        }
        if (!ComesToPage(NavigationService::AuthView))
            return nullptr;
        m_server->resetToSeed();
        if (!SignIn())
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
        return QuickItems::LaidOut(m_window) ? vm : nullptr;
    }

    // Signs the demo operator in from the sign-in page; true once the live list shows its games.
    bool SignIn()
    {
        Find(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
        Find(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
        QMetaObject::invokeMethod(Find(QStringLiteral("loginButton")), "clicked");
        return ComesToPage(QStringLiteral("AvailableGamesView"))
               && QTest::qWaitFor([this] { return Find(QStringLiteral("liveGame")) != nullptr; });
    }

    // Runs a command of the page's view model ("Name" or "Name:left" / "Name:right") once the
    // buttons' lock allows it and waits for its answer; a question it asks is answered yes.
    void RunStep(QObject *vm, const QString &step)
    {
        if (step.startsWith(QLatin1String("clock+"))) {
            // The league's clock moved on; the page hears of it at its next poll.
            m_server->clock().advanceMs(step.mid(6).toLongLong());
            QTest::qWait(1500);
            return;
        }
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
        QTRY_VERIFY(!m_window->findChild<QObject *>(QStringLiteral("dialog")) || !m_window->findChild<QObject *>(QStringLiteral("dialog"))->property("visible").toBool());
        QVERIFY(QuickItems::LaidOut(m_window));
    }

    // The commands the league answered, as "route/verb", in order: everything but the polls of the
    // game's state and of the lists.
    QStringList Commands() const
    {
        static const QRegularExpression poll(QStringLiteral("/(getupdate|games)$|chat/|account/"));
        QStringList commands;
        for (const QJsonValue &entry : m_server->journal().toJson()) {
            if (entry.toObject().value(QStringLiteral("status")).toInt() == 0)
                continue;
            const QString path = entry.toObject().value(QStringLiteral("path")).toString().section(QLatin1Char('?'), 0, 0);
            if (path.contains(poll))
                continue;
            commands << path.section(QLatin1Char('/'), -2);
        }
        return commands;
    }

    // An item of the open menu by name (a menu's items live in the overlay).
    static QQuickItem *MenuItem(QObject *menu, const QString &name)
    {
        return menu->findChild<QQuickItem *>(name);
    }

    // The uppermost shown, enabled button of the page under `scenePoint`.
    static QQuickItem *ButtonAt(QQuickItem *root, QPointF scenePoint)
    {
        QQuickItem *found = nullptr;
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (!item->isVisible() || item->opacity() == 0)
                return;
            if (item->inherits("QQuickAbstractButton") && item->isEnabled() && item->width() > 0
                && item->contains(item->mapFromScene(scenePoint)))
                found = item;
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        if (root)
            visit(root);
        return found;
    }

    static QString Describe(const QQuickItem *item)
    {
        QString name = item->objectName();
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (!up->objectName().isEmpty() && up->objectName().endsWith(QLatin1String("Side"))) {
                name = up->objectName() + QLatin1Char('/') + name;
                break;
            }
        }
        return name.isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : name;
    }

    // Two clicks at one place, the second `gapMs` after the first, as a hand makes them: Qt takes
    // them for a double-click.
    void DoubleClick(QPoint at, int gapMs)
    {
        const auto send = [&](QEvent::Type type, Qt::MouseButtons state) {
            qt_handleMouseEvent(m_window, at, m_window->mapToGlobal(at), state, Qt::LeftButton, type, Qt::NoModifier,
                                QTest::lastMouseTimestamp);
            QTestPrivate::qtestMouseButtons = state;
            qApp->processEvents();
        };
        const auto wait = [](int ms) {
            QTest::lastMouseTimestamp += ms;
            QTest::qWait(ms);
        };
        // Apart from any click before.
        QTest::lastMouseTimestamp += 1000;
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        wait(60);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        wait(gapMs - 60);
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        wait(60);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        QTest::lastMouseTimestamp += 1000;
    }

    // The key held down for a second, repeating as a keyboard repeats it, then let go.
    void HoldKey(Qt::Key key)
    {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : key == Qt::Key_Escape ? QStringLiteral("\x1b") : QStringLiteral("\r");
        QTest::simulateEvent(m_window, true, key, Qt::NoModifier, text, false);
        for (int repeat = 0; repeat < 20; ++repeat) {
            QTest::qWait(40);
            QTest::simulateEvent(m_window, false, key, Qt::NoModifier, text, true);
            QTest::simulateEvent(m_window, true, key, Qt::NoModifier, text, true);
        }
        QTest::qWait(40);
        QTest::simulateEvent(m_window, false, key, Qt::NoModifier, text, false);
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
};

QTEST_MAIN(TestPopupPressesUi)
#include "tst_popup_presses_ui.moc"
