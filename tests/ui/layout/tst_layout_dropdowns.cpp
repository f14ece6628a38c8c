// The drop-downs of the game creation form and of the championship form, each opened in the
// client's own window in English and in Russian: every option reads whole, in the open list and as
// the chosen value (a text cut, elided or running out of its box is a finding, and so is anything
// the window check of LayoutCheck.h finds with the list open). Also the championship's edit mode
// with 1, 3 and 10 entered teams: every entered team is shown while the window has room for it.
// With KELVANE_SCREENSHOTS_DIR set, the software renderer's run keeps pictures of the lists.

#include "../../support/ClientWindow.h"
#include "../../support/LayoutCheck.h"

#include "client/commands/ICommand.h"
#include "client/composition/App.h"
#include "client/resources/StringService.h"
#include "client/services/NavigationService.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Helpers::NavigationService;
using Kelvane::Client::Services::StringService;

namespace {

qreal Real(QQuickItem *item, const char *name)
{
    return item->property(name).toReal();
}

// Every visible text item below `item`, itself included.
void Texts(QQuickItem *item, QList<QQuickItem *> &found)
{
    if (!item->isVisible() || item->opacity() < 0.02)
        return;
    if (LayoutCheck::IsText(item))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        Texts(child, found);
}

// Why the text item does not read whole inside `room` (window coordinates), or nothing.
QString Cut(QQuickItem *text, const QRectF &room)
{
    const QString shown = text->property("text").toString();
    if (shown.trimmed().isEmpty())
        return {};
    const qreal inner = text->width() - Real(text, "leftPadding") - Real(text, "rightPadding");
    QRectF drawn;
    if (text->inherits("QQuickText")) {
        if (text->property("truncated").toBool())
            return QStringLiteral("elided");
        drawn = LayoutCheck::DrawnTextRect(text);
    } else {
        // A one-line box shows what fits and scrolls the rest away.
        drawn = text->mapRectToScene(QRectF(Real(text, "leftPadding"), 0, Real(text, "contentWidth"), text->height()));
    }
    if (Real(text, "contentWidth") > inner + 1.5)
        return QStringLiteral("needs %1 px, has %2").arg(std::lround(Real(text, "contentWidth"))).arg(std::lround(inner));
    if (!room.adjusted(-1, -1, 1, 1).contains(drawn))
        return QStringLiteral("drawn at %1 outside %2").arg(LayoutCheck::RectText(drawn), LayoutCheck::RectText(room));
    return {};
}

} // namespace

class LayoutDropdownsTest : public QObject, protected ClientWindow
{
    Q_OBJECT

    QString m_renderer;
    QString m_language;

    static void Run(QObject *owner, const char *command)
    {
        auto *c = owner ? owner->property(command).value<ICommand *>() : nullptr;
        QVERIFY2(c, command);
        c->Execute({});
    }

    // Signed in as the demo operator, on the live games page.
    void GoLiveList()
    {
        if (NavigationService::RootFrame()->CurrentPage() == NavigationService::AuthView) {
            QTRY_VERIFY(PageItem(QStringLiteral("loginBox")));
            PageItem(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
            PageItem(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
            QVERIFY(QMetaObject::invokeMethod(PageItem(QStringLiteral("loginButton")), "clicked"));
        } else {
            QVERIFY(NavigationService::GoGamesListPage());
        }
        QVERIFY(ComesToPage(QStringLiteral("AvailableGamesView")));
    }

    // Lets the positioners and layouts follow what changed.
    void Settle() const
    {
        QVERIFY2(!LayoutCheck::SettledFrame(m_window).isNull(), "the layout did not settle");
    }

    // Scrolls the page's form so that the item is in its visible part, as the operator would.
    void Reveal(QQuickItem *item) const
    {
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (up->objectName() != QLatin1String("form") || !up->inherits("QQuickFlickable"))
                continue;
            auto *content = up->property("contentItem").value<QQuickItem *>();
            const qreal top = item->mapToItem(content, QPointF()).y();
            const qreal contentY = Real(up, "contentY");
            if (top < contentY || top + item->height() > contentY + up->height()) {
                const qreal most = std::max(0.0, Real(up, "contentHeight") - up->height());
                up->setProperty("contentY", std::clamp(top - up->height() / 3, 0.0, most));
                Settle();
            }
        }
    }

    // The drop-downs of the page now shown, in the order of the page.
    QList<QQuickItem *> Boxes() const
    {
        QList<QQuickItem *> boxes;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickComboBox")) {
                boxes.append(item);
                return;
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        if (QQuickItem *page = ShownPage())
            walk(page);
        return boxes;
    }

    static QString Name(QQuickItem *box) { return box->objectName().isEmpty() ? QStringLiteral("drop-down") : box->objectName(); }

    // Chooses row `row` of a box as the operator's choice does.
    bool Choose(QQuickItem *box, int row) const
    {
        if (!box || row >= box->property("count").toInt())
            return false;
        box->setProperty("currentIndex", row);
        const bool done = QMetaObject::invokeMethod(box, "activated", Q_ARG(int, row));
        Settle();
        return done;
    }

    QString Place(const QString &what) const
    {
        return QStringLiteral("%1 (%2, %3x%4, %5)").arg(what, m_language).arg(m_window->width()).arg(m_window->height()).arg(m_renderer);
    }

    // The chosen value of the box as it shows it.
    void CheckValue(QQuickItem *box, const QString &what, QStringList &findings) const
    {
        auto *content = box->property("contentItem").value<QQuickItem *>();
        if (!content)
            return;
        QList<QQuickItem *> texts;
        Texts(content, texts);
        const QRectF room = LayoutCheck::SceneRect(box);
        for (QQuickItem *text : std::as_const(texts)) {
            const QString why = Cut(text, room);
            if (!why.isEmpty())
                findings << QStringLiteral("%1: the chosen value of %2 is cut (%3): \"%4\"")
                                .arg(Place(what), Name(box), why, text->property("text").toString());
        }
    }

    // Opens the box's list and looks at each of its rows, scrolled into the list's view; the window
    // is checked once with the list open, and kept as `picture` when one is named.
    void CheckList(QQuickItem *box, const QString &what, QStringList &findings, const QString &picture = {}) const
    {
        Reveal(box);
        // The pointer off the list (on the page's title): a row under it is highlighted, and the
        // list follows its highlighted row.
        QTest::mouseMove(m_window, QPoint(m_window->width() / 2, 8));
        auto *popup = box->property("popup").value<QObject *>();
        QVERIFY(popup && QMetaObject::invokeMethod(popup, "open"));
        QVERIFY(QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 3000));
        Settle();
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY2(list && list->inherits("QQuickListView"), qPrintable(Name(box)));
        const int count = box->property("count").toInt();
        for (int row = 0; row < count; ++row) {
            // The row made, then scrolled wholly into the list's view, as the operator scrolls.
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 3 /* ListView.Contain */));
            QTest::qWait(10);
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            if (item && !LayoutCheck::SceneRect(list).adjusted(-1, -1, 1, 1).contains(LayoutCheck::SceneRect(item))) {
                const qreal top = Real(list, "originY");
                const qreal most = top + std::max(0.0, Real(list, "contentHeight") - list->height());
                const qreal wanted = item->y() < Real(list, "contentY") ? item->y() : item->y() + item->height() - list->height();
                list->setProperty("contentY", std::clamp(wanted, top, most));
                QTest::qWait(10);
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            }
            QVERIFY2(item, qPrintable(QStringLiteral("%1 row %2").arg(Name(box)).arg(row)));
            const QRectF room = LayoutCheck::SceneRect(item);
            if (!LayoutCheck::SceneRect(list).adjusted(-1, -1, 1, 1).contains(room))
                findings << QStringLiteral("%1: row %2 of %3 does not fit its list: %4 in %5")
                                .arg(Place(what)).arg(row).arg(Name(box), LayoutCheck::RectText(room),
                                                                 LayoutCheck::RectText(LayoutCheck::SceneRect(list)));
            QList<QQuickItem *> texts;
            Texts(item, texts);
            for (QQuickItem *text : std::as_const(texts)) {
                const QString why = Cut(text, room);
                if (!why.isEmpty())
                    findings << QStringLiteral("%1: row %2 of %3 is cut (%4): \"%5\"")
                                    .arg(Place(what)).arg(row).arg(Name(box), why, text->property("text").toString());
            }
        }
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, std::max(0, box->property("currentIndex").toInt())),
                                  Q_ARG(int, 3));
        Settle();
        const QImage frame = m_window->grabWindow();
        const QStringList open = LayoutCheck::Check(m_window, frame, Place(what + QStringLiteral(", list of ") + Name(box) + QStringLiteral(" open")));
        for (const QString &finding : open) {
            // A list of two rows is half its highlighted (the chosen) row: its background is then
            // not the commonest colour of its body, though drawn.
            if (count < 3 && finding.contains(QLatin1String("is not drawn")))
                continue;
            findings << finding;
        }
        const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
        if (!folder.isEmpty() && !picture.isEmpty() && m_renderer == QLatin1String("software"))
            QVERIFY(frame.save(folder + QLatin1Char('/') + picture + QLatin1Char('-') + m_language + QStringLiteral(".png")));
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QVERIFY(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 3000));
    }

    // Each option of the box chosen in turn and its list opened; the box is left on `leaveAt`
    // (its first option when none is given).
    void CheckBox(QQuickItem *box, const QString &what, QStringList &findings, int leaveAt = -1, const QString &picture = {}) const
    {
        const int count = box->property("count").toInt();
        for (int row = 0; row < count; ++row) {
            QVERIFY(Choose(box, row));
            CheckValue(box, QStringLiteral("%1, option %2").arg(what).arg(row), findings);
        }
        QVERIFY(Choose(box, leaveAt < 0 ? 0 : leaveAt));
        CheckList(box, what, findings, picture);
    }

    // Each finding on a line of its own (a failure's message is cut short), then the verdict.
    static void Report(const QStringList &findings)
    {
        for (const QString &finding : findings)
            qInfo("%s", qPrintable(finding));
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 findings, listed above").arg(findings.size())));
    }

    void OpenGameCreation()
    {
        GoLiveList();
        QTRY_VERIFY(PageItem(QStringLiteral("createButton")));
        QVERIFY(QMetaObject::invokeMethod(PageItem(QStringLiteral("createButton")), "clicked"));
        QVERIFY(ComesToPage(QStringLiteral("GameCreateView")));
    }

    // Chooses the game type whose view-model flag is `flag`.
    void ChooseGameType(const char *flag)
    {
        QQuickItem *types = PageItem(QStringLiteral("gameTypeBox"));
        for (int row = 0; row < types->property("count").toInt(); ++row) {
            QVERIFY(Choose(types, row));
            if (PageViewModel()->property(flag).toBool())
                return;
        }
        QFAIL(flag);
    }

    // The picked championship of the box, the first one that has a record for `ready`.
    void ChooseChampionship(const std::function<bool()> &ready)
    {
        QQuickItem *champs = PageItem(QStringLiteral("championshipBox"));
        QTRY_VERIFY(champs->property("count").toInt() > 0);
        for (int row = 0; row < champs->property("count").toInt(); ++row) {
            QVERIFY(Choose(champs, row));
            if (QTest::qWaitFor(ready, 3000))
                return;
        }
        QFAIL("no championship with what the form needs");
    }

    // The stand-in's championship 2 (hockey) with `count` teams entered, and a few more on offer.
    void EnterTeams(int count)
    {
        auto &store = m_server->store();
        const auto *champ = store.championship(2);
        QVERIFY(champ);
        const QList<qint32> entered = champ->teamIds;
        for (qint32 id : entered)
            QVERIFY(store.withdrawTeam(2, id));
        QList<qint32> hockey;
        for (const auto &team : store.teams()) {
            if (team.sport == 2 || team.sport == 201)
                hockey << team.id;
        }
        for (int made = int(hockey.size()); made < count + 3; ++made) {
            Standin::TeamRecord team;
            team.name = QStringLiteral("Harbour Hockey %1").arg(made + 1);
            team.shortName = QStringLiteral("H%1").arg(made + 1);
            team.sport = 2;
            hockey << store.createTeam(team).id;
        }
        for (int i = 0; i < count; ++i)
            QVERIFY(store.enterTeam(2, hockey.at(i)));
    }

    // Opens the team box's suggestion list by giving it the keyboard, as Tab or a click does, and
    // walks it with Down to its last row: the list lies inside the window, and each row it offers,
    // once the highlight is on it, is wholly in the list's view (so seen and clickable); Enter
    // then chooses the last one.
    void CheckSuggestions(QQuickItem *box, const QString &what, QStringList &findings, const QString &picture = {}) const
    {
        QVERIFY2(box && box->isVisible() && box->isEnabled(), qPrintable(what));
        Reveal(box);
        QTest::mouseMove(m_window, QPoint(m_window->width() / 2, 8));
        box->forceActiveFocus(Qt::TabFocusReason);
        auto *popup = box->findChild<QObject *>(QStringLiteral("suggestionList"));
        QVERIFY(popup);
        QVERIFY(QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 3000));
        auto *content = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        QQuickItem *list = content->inherits("QQuickListView") ? content : nullptr;
        for (QQuickItem *child : content->childItems()) {
            if (!list && child->inherits("QQuickListView"))
                list = child;
        }
        QVERIFY2(list, "the suggestion list has no list view");
        QVERIFY(QTest::qWaitFor([list] { return list->property("count").toInt() > 6; }, 3000));
        Settle();
        const int count = list->property("count").toInt();
        const QRectF window(0, 0, m_window->width(), m_window->height());
        const QString place = Place(what + QStringLiteral(", suggestions of ") + box->objectName());
        const QImage frame = m_window->grabWindow();
        findings << LayoutCheck::Check(m_window, frame, place);
        const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
        if (!folder.isEmpty() && !picture.isEmpty() && m_renderer == QLatin1String("software"))
            QVERIFY(frame.save(QStringLiteral("%1/%2-%3x%4-%5.png").arg(folder, picture).arg(m_window->width()).arg(m_window->height()).arg(m_language)));
        QString last;
        for (int row = 0; row < count; ++row) {
            QTest::keyClick(m_window, Qt::Key_Down);
            QTest::qWait(10);
            if (list->property("currentIndex").toInt() != row) {
                findings << QStringLiteral("%1: Down moves to row %2, not %3").arg(place).arg(list->property("currentIndex").toInt()).arg(row);
                break;
            }
            auto *item = list->property("currentItem").value<QQuickItem *>();
            QVERIFY(item);
            last = item->property("text").toString();
            const QRectF shown = LayoutCheck::SceneRect(list).intersected(window);
            const QRectF at = LayoutCheck::SceneRect(item);
            if (!shown.adjusted(-1, -1, 1, 1).contains(at))
                findings << QStringLiteral("%1: row %2 \"%3\" at %4 is not wholly seen in the list's view %5 inside the window")
                                .arg(place).arg(row).arg(last, LayoutCheck::RectText(at), LayoutCheck::RectText(shown));
        }
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 3000));
        if (box->property("text").toString() != last)
            findings << QStringLiteral("%1: Enter on the last row \"%2\" chose \"%3\"").arg(place, last, box->property("text").toString());
        // The box given up again, its choice kept.
        m_window->contentItem()->forceActiveFocus();
        Settle();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(StartClient(QStringLiteral("en")));
        m_renderer = m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? QStringLiteral("software")
                                                                                                      : QStringLiteral("OpenGL");
        const QString wanted = qEnvironmentVariable("KELVANE_EXPECTED_RENDERER");
        if (!wanted.isEmpty())
            QCOMPARE(m_renderer, wanted);
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:|\\.qml|TypeError|ReferenceError|[Bb]inding loop|Polish loop")));
        m_window->resize(1280, 800);
        QTRY_COMPARE(m_window->size(), QSize(1280, 800));
    }

    void cleanup() { CloseDialogs(); }

    void cleanupTestCase() { StopClient(); }

    void gameCreation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("ru") << QStringLiteral("ru");
    }

    // Each list of the form in each game type, and by hand each sport's rules and looks.
    void gameCreation()
    {
        QFETCH(QString, language);
        m_language = language;
        StringService::SetLanguageCode(language);
        OpenGameCreation();
        QObject *vm = PageViewModel();
        QStringList findings;

        CheckBox(PageItem(QStringLiteral("gameTypeBox")), QStringLiteral("game creation"), findings);

        ChooseGameType("IsManualGame");
        QQuickItem *sports = PageItem(QStringLiteral("sportBox"));
        const int count = sports->property("count").toInt();
        QVERIFY(count > 0);
        CheckList(sports, QStringLiteral("game creation by hand"), findings);
        for (int sport = 0; sport < count; ++sport) {
            QVERIFY(Choose(sports, sport));
            const int id = vm->property("Sport").value<QObject *>()->property("Id").toInt();
            const QString what = QStringLiteral("game creation by hand, sport %1").arg(id);
            CheckValue(sports, what, findings);
            for (QQuickItem *box : Boxes()) {
                const QString name = box->objectName();
                if (name == QLatin1String("gameTypeBox") || name == QLatin1String("sportBox"))
                    continue;
                // Basketball's rule sets: the longest options of the form.
                const bool rules = id == 3 && name == QLatin1String("RuleSetBox");
                CheckBox(box, what, findings, rules ? 4 : -1, rules ? QStringLiteral("game-create-rules-list-basketball") : QString());
            }
        }

        ChooseGameType("IsScheduledGame");
        ChooseChampionship([this] { return PageItem(QStringLiteral("scheduledGameBox"))->property("count").toInt() > 0; });
        CheckBox(PageItem(QStringLiteral("championshipBox")), QStringLiteral("game creation from the schedule"), findings,
                 PageItem(QStringLiteral("championshipBox"))->property("currentIndex").toInt());
        CheckBox(PageItem(QStringLiteral("scheduledGameBox")), QStringLiteral("game creation from the schedule"), findings, 0,
                 QStringLiteral("game-create-scheduled-list"));

        ChooseGameType("IsChampionshipGame");
        ChooseChampionship([this] { return PageItem(QStringLiteral("leagueBox"))->property("count").toInt() > 0; });
        CheckBox(PageItem(QStringLiteral("leagueBox")), QStringLiteral("game creation in a championship"), findings);

        Run(vm, "CancelCommand");
        QVERIFY(ComesToPage(QStringLiteral("AvailableGamesView")));
        Report(findings);
    }

    void teamSuggestions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char *language : {"en", "ru"}) {
            for (const QSize size : {QSize(1024, 640), QSize(1280, 800), QSize(1920, 1080)})
                QTest::addRow("%s, %dx%d", language, size.width(), size.height()) << QString::fromLatin1(language) << size;
        }
    }

    // The team boxes of the creation form (a game in a championship) and of the scheduled game's
    // form, over a championship of ten teams: the suggestion list stays inside the window and
    // every row it offers can be reached, seen and chosen.
    void teamSuggestions()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        m_language = language;
        StringService::SetLanguageCode(language);
        EnterTeams(10);
        m_window->resize(size);
        QTRY_COMPARE(m_window->size(), size);
        QStringList findings;

        OpenGameCreation();
        ChooseGameType("IsChampionshipGame");
        ChooseChampionship([this] { return PageViewModel()->property("Player1FoundResults").toList().size() > 6; });
        const bool picture = size == QSize(1280, 800);
        CheckSuggestions(PageItem(QStringLiteral("player1Suggest")), QStringLiteral("game creation in a championship"), findings,
                         picture ? QStringLiteral("game-create-team-suggestions") : QString());
        if (QTest::currentTestFailed())
            return;
        CheckSuggestions(PageItem(QStringLiteral("player2Suggest")), QStringLiteral("game creation in a championship"), findings);
        if (QTest::currentTestFailed())
            return;
        Run(PageViewModel(), "CancelCommand");
        QVERIFY(ComesToPage(QStringLiteral("AvailableGamesView")));

        QVERIFY(NavigationService::GoScheduleGamesListPage());
        QVERIFY(ComesToPage(QStringLiteral("ScheduleEditorView")));
        QQuickItem *champs = PageItem(QStringLiteral("ChampionshipBox"));
        QTRY_VERIFY(champs && champs->property("count").toInt() > 0);
        bool found = false;
        for (int row = 0; !found && row < champs->property("count").toInt(); ++row) {
            QVERIFY(Choose(champs, row));
            Run(PageViewModel(), "CreateGameCommand");
            QVERIFY(ComesToPage(QStringLiteral("ScheduleGameDetailsView")));
            QQuickItem *home = PageItem(QStringLiteral("OpponentHomeSuggest"));
            QTRY_VERIFY(home && home->isEnabled());
            // The box asks for its suggestions when it takes the keyboard.
            home->forceActiveFocus(Qt::TabFocusReason);
            found = QTest::qWaitFor([home] { return home->property("suggestions").toList().size() > 6; }, 2000);
            m_window->contentItem()->forceActiveFocus();
            Settle();
            if (!found) {
                Run(PageViewModel(), "CancelCommand");
                QVERIFY(ComesToPage(QStringLiteral("ScheduleEditorView")));
                champs = PageItem(QStringLiteral("ChampionshipBox"));
            }
        }
        QVERIFY2(found, "no championship of ten teams on the schedule page");
        CheckSuggestions(PageItem(QStringLiteral("OpponentHomeSuggest")), QStringLiteral("scheduled game"), findings);
        if (QTest::currentTestFailed())
            return;
        CheckSuggestions(PageItem(QStringLiteral("OpponentAwaySuggest")), QStringLiteral("scheduled game"), findings);
        if (QTest::currentTestFailed())
            return;
        Run(PageViewModel(), "CancelCommand");
        QVERIFY(ComesToPage(QStringLiteral("ScheduleEditorView")));
        Report(findings);
    }

    void championshipForm_data() { gameCreation_data(); }

    // The sport list of the championship form, in edit mode.
    void championshipForm()
    {
        QFETCH(QString, language);
        m_language = language;
        StringService::SetLanguageCode(language);
        GoLiveList();
        QVERIFY(NavigationService::GoChampsListPage());
        QVERIFY(ComesToPage(QStringLiteral("ChampsListView")));
        QTRY_VERIFY(PageItem(QStringLiteral("champRow")));
        PageViewModel()->setProperty("SelectedChamp", PageItem(QStringLiteral("champRow"))->property("champ"));
        Run(PageViewModel(), "EditChampCommand");
        QVERIFY(ComesToPage(QStringLiteral("ChampDetailsView")));
        QStringList findings;
        QQuickItem *sports = PageItem(QStringLiteral("sportBox"));
        QVERIFY(sports && sports->isVisible());
        CheckBox(sports, QStringLiteral("championship in edit mode"), findings, sports->property("currentIndex").toInt(),
                 QStringLiteral("champ-edit-sport-list"));
        Run(PageViewModel(), "CancelCommand");
        QVERIFY(ComesToPage(QStringLiteral("ChampDetailsView")));
        Report(findings);
    }

    void championshipTeams_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("teams");
        for (const char *language : {"en", "ru"}) {
            for (int teams : {1, 3, 10})
                QTest::addRow("%s, %d teams", language, teams) << QString::fromLatin1(language) << teams;
        }
    }

    // Edit mode with its two team lists: the entered teams take the room their rows need (a row
    // cut off only while the teams on offer are down to their least), the rest is the offer's.
    void championshipTeams()
    {
        QFETCH(QString, language);
        QFETCH(int, teams);
        m_language = language;
        StringService::SetLanguageCode(language);
        EnterTeams(teams);
        GoLiveList();
        QVERIFY(NavigationService::GoChampsListPage());
        QVERIFY(ComesToPage(QStringLiteral("ChampsListView")));
        QTRY_VERIFY(PageItem(QStringLiteral("champRow")));
        QList<QQuickItem *> rows;
        CollectItems(ShownPage(), QStringLiteral("champRow"), rows);
        QObject *champ = nullptr;
        for (QQuickItem *row : std::as_const(rows)) {
            auto *record = row->property("champ").value<QObject *>();
            if (record && record->property("ID").toInt() == 2)
                champ = record;
        }
        QVERIFY(champ);
        PageViewModel()->setProperty("SelectedChamp", QVariant::fromValue(champ));
        Run(PageViewModel(), "EditChampCommand");
        QVERIFY(ComesToPage(QStringLiteral("ChampDetailsView")));
        QQuickItem *entered = PageItem(QStringLiteral("champTeams"));
        QQuickItem *offered = PageItem(QStringLiteral("availableTeams"));
        QVERIFY(entered && offered);
        QTRY_COMPARE(entered->property("count").toInt(), teams);
        QTRY_VERIFY(offered->property("count").toInt() >= 3);

        QStringList findings;
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
            const QImage frame = FrameAt(size);
            QVERIFY(!frame.isNull());
            const QString what = QStringLiteral("championship in edit mode with %1 teams").arg(teams);
            findings << LayoutCheck::Check(m_window, frame, Place(what));
            auto *list = entered->findChild<QQuickItem *>(QStringLiteral("teamList"));
            QVERIFY(list);
            const qreal needed = Real(list, "contentHeight");
            // The offer at its least: one row, or what its rows need when that is less.
            QList<QQuickItem *> offeredRows;
            CollectItems(offered, QStringLiteral("teamRow"), offeredRows);
            QVERIFY(!offeredRows.isEmpty());
            const qreal offerLeast = std::min(Real(offered->findChild<QQuickItem *>(QStringLiteral("teamList")), "contentHeight"),
                                              offeredRows.first()->height());
            if (list->height() + 0.5 < needed && offered->height() > offerLeast + 1.5)
                findings << QStringLiteral("%1: the entered teams are cut to %2 of the %3 px their rows need while the teams on "
                                           "offer take %4 px")
                                .arg(Place(what))
                                .arg(std::lround(list->height()))
                                .arg(std::lround(needed))
                                .arg(std::lround(offered->height()));
            const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
            if (!folder.isEmpty() && m_renderer == QLatin1String("software") && size.width() == 1280 && teams == 3)
                QVERIFY(frame.save(folder + QStringLiteral("/champ-edit-") + m_language + QStringLiteral(".png")));
        }
        m_window->resize(1280, 800);
        Run(PageViewModel(), "CancelCommand");
        QVERIFY(ComesToPage(QStringLiteral("ChampDetailsView")));
        Report(findings);
    }
};

QTEST_MAIN(LayoutDropdownsTest)
#include "tst_layout_dropdowns.moc"
