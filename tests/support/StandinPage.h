#pragma once

// What the page tests against the league stand-in share: the stand-in on loopback with the demo
// operator signed in, a management page loaded around its view model, presses on the page's items
// by name, and the sport commands the stand-in received.

#include "QuickItems.h"
#include "StandinSignIn.h"

#include "platform/ScopedLocalSettingsFile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>

#include <memory>

class StandinPage
{
public:
    // Starts the stand-in and signs the demo operator in; false when either fails.
    bool Start()
    {
        // The page language the tests switch is a local setting: kept in a file of this test's own,
        // so that tests running beside this one keep theirs.
        m_settings = std::make_unique<Kelvane::Platform::ScopedLocalSettingsFile>();
        if (!m_settings->IsValid())
            return false;
        return StartSignedInStandin(m_server, m_control);
    }

    // Puts the league back to its seed; the operator stays signed in.
    bool Reset() { return m_control->post(QStringLiteral("_control/reset"), QByteArray("{}")).status == 200; }

    // With KELVANE_SCREENSHOTS_DIR set, keeps a picture of the window there under `name`.
    static bool Save(QQuickWindow &window, const QString &name)
    {
        const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
        if (folder.isEmpty())
            return true;
        QDir().mkpath(folder);
        if (!QuickItems::LaidOut(&window))
            return false;
        return window.grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    bool Save(const QString &name) { return Save(*m_view, name); }

    void Stop()
    {
        Kelvane::Api::Http::APIHttpClient::Instance()->SetAuthToken(QString());
        m_view.reset();
        m_engine.reset();
        m_control.reset();
        m_server.reset();
        m_settings.reset();
    }

    // Loads the page around the view model and shows it, by default in a size that fits the
    // tallest page (the darts pad) on a 1080-line screen. A QML warning from then on fails the
    // test, and so do a layout that never settles and a click outside the window.
    bool Load(const QString &page, QObject *viewModel, QSize size = QSize(1600, 1050))
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(
            "qrc:/|\\.qml|QML|TypeError|ReferenceError|[Bb]inding loop|[Pp]olish(\\(\\))? loop|outside target window")));
        m_engine = std::make_unique<QQmlEngine>();
        m_view = std::make_unique<QQuickView>(m_engine.get(), nullptr);
        m_view->setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)}});
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_view->setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Games/%1.qml").arg(page)));
        if (!m_view->rootObject())
            return false;
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    // Drops the page before its view model goes.
    void Unload()
    {
        m_view.reset();
        m_engine.reset();
    }

    [[nodiscard]] QQuickView &View() { return *m_view; }

    // The item of that name along the visual tree (inside `scope` when given); a repeater's items
    // are nobody's children, a menu's items live in the overlay.
    [[nodiscard]] QQuickItem *Item(const char *name, const char *scope = nullptr) const
    {
        QQuickItem *root = scope ? Visual(m_view->rootObject(), QLatin1String(scope)) : m_view->rootObject();
        if (!root)
            return nullptr;
        QQuickItem *item = Visual(root, QLatin1String(name));
        return item ? item : root->findChild<QQuickItem *>(QLatin1String(name));
    }

    // Whether the item is on screen: it and every item above it visible.
    [[nodiscard]] bool Shown(const char *name, const char *scope = nullptr) const
    {
        QQuickItem *item = Item(name, scope);
        return item && item->isVisible();
    }

    // Presses the item once laid out inside the window; false when it is missing, hidden or
    // disabled, or never finds its place.
    bool Click(const char *name, const char *scope = nullptr)
    {
        QQuickItem *item = Item(name, scope);
        if (!item || !item->isVisible() || !item->isEnabled())
            return false;
        return QuickItems::ClickInside(*m_view, item);
    }

    // Opens the top bar's menu and waits until its items have their places.
    bool OpenMenu()
    {
        if (!Click("ActionsButton"))
            return false;
        QObject *menu = m_view->rootObject()->findChild<QObject *>(QStringLiteral("ActionsMenu"));
        if (!menu || !QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }))
            return false;
        return QTest::qWaitFor([this] { return MenuLaidOut("SwapTabletSidesMenuItem"); });
    }

    // Closes the top bar's menu and waits until it is gone.
    bool CloseMenu()
    {
        QObject *menu = m_view->rootObject()->findChild<QObject *>(QStringLiteral("ActionsMenu"));
        if (!menu)
            return false;
        QMetaObject::invokeMethod(menu, "close");
        return QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); });
    }

    // Picks an item of the top bar's menu; the menu closes behind it.
    bool ChooseMenuItem(const char *name)
    {
        QObject *menu = m_view->rootObject()->findChild<QObject *>(QStringLiteral("ActionsMenu"));
        return OpenMenu() && Click(name) && QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); });
    }

    // The answered requests of the sport's route ("billiard/"), from the route on, in order. A
    // request counts once answered, so that the next press reaches the league after it.
    [[nodiscard]] QStringList Commands(const QString &route) const
    {
        QStringList commands;
        for (const QJsonValue &entry : m_server->journal().toJson()) {
            if (entry.toObject().value(QStringLiteral("status")).toInt() == 0)
                continue;
            const QString path = entry.toObject().value(QStringLiteral("path")).toString();
            const qsizetype at = path.indexOf(route);
            if (at >= 0)
                commands << path.mid(at);
        }
        return commands;
    }

    // Presses the item once it can be pressed and waits for the next request of the sport's route;
    // true when that request is `request`.
    bool Press(const QString &route, const char *name, const QString &request, const char *scope = nullptr)
    {
        const qsizetype before = Commands(route).size();
        if (!QTest::qWaitFor([&] { return Click(name, scope); }, 5000))
            return false;
        if (!QTest::qWaitFor([&] { return Commands(route).size() > before; }, 5000))
            return false;
        const QString sent = Commands(route).last();
        if (sent != request)
            qWarning("sent %s, expected %s", qPrintable(sent), qPrintable(request));
        return sent == request;
    }

private:
    static QQuickItem *Visual(QQuickItem *root, QLatin1String name)
    {
        if (root->objectName() == name)
            return root;
        const QList<QQuickItem *> children = root->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = Visual(child, name))
                return found;
        }
        return nullptr;
    }

    // A menu's items take their places after the menu has opened: until then they lie on each other.
    bool MenuLaidOut(const char *name) const
    {
        QQuickItem *item = m_view->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
        if (!item || !item->parentItem())
            return false;
        const QList<QQuickItem *> siblings = item->parentItem()->childItems();
        for (QQuickItem *other : siblings) {
            if (other != item && other->isVisible() && other->height() > 0 && qFuzzyCompare(other->y() + 1, item->y() + 1))
                return false;
        }
        return true;
    }

    std::unique_ptr<Kelvane::Platform::ScopedLocalSettingsFile> m_settings;
    std::unique_ptr<Standin::StandinServer> m_server;
    std::unique_ptr<StandinTestClient> m_control;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickView> m_view;
};
