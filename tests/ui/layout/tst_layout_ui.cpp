// Every page and dialog of the client's own window, shown on an X server of the test's own, checked
// for where its items land (see LayoutCheck.h) at the two window sizes, in the renderer that
// KELVANE_LAYOUT_RENDERER names ("auto": what the client picks on this machine; "opengl") and the
// language that KELVANE_LAYOUT_LANGUAGE names. With KELVANE_SCREENSHOTS_DIR set, the automatic
// renderer's run keeps a picture of each at 1280x800.

#include "../../support/ClientWindow.h"
#include "../../support/LayoutCheck.h"

#include "client/commands/ICommand.h"
#include "client/composition/App.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/resources/Game.h"
#include "client/resources/StringService.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "platform/AppConfiguration.h"
#include "platform/window/SceneGraphSelection.h"
#include "store/LeagueStore.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <sys/wait.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationService;

namespace {

// Either "software" or "opengl", set by main before the tests run. It stands in the place of each
// finding, decides whether pictures are kept, and is compared in initTestCase with what the window
// really uses.
QString g_renderer;

// Starts the dialog and lets it run to its answer; a record it makes is the caller's.
template <class T>
QCoro::Task<> Open(QCoro::Task<T> task)
{
    // T must be a type with a value: the answer of a task without one could not be stored here.
    auto answer = co_await std::move(task);
    // These two answers are pairs whose second part points to a record, which would leak if it
    // were dropped. The branch is chosen at compile time because other answers, such as a plain
    // number, have no such member and would not compile.
    if constexpr (std::is_same_v<T, DialogService::TeamResult> || std::is_same_v<T, DialogService::LeagueResult>)
        delete answer.second;
}

} // namespace

// The helpers use QVERIFY and its waiting forms, which on failure return from the helper alone and
// let its caller run on. Where the next step depends on the helper's success, the caller has to
// ask QTest::currentTestFailed(), as Visit and sportPages do. Page state is read through property
// names and object names, so renaming one of these in the QML breaks the lookups at run time, not
// at compile time.
class LayoutUiTest : public QObject, protected ClientWindow
{
    Q_OBJECT

    QString m_language;

    // The page is looked up afresh at each call, so a waiting condition that calls this follows
    // the navigation. Null when the window has no such item or when it shows nothing yet.
    QQuickItem *Page() const
    {
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        return pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    // Finds the first item of that name on the current page; value(0) turns an empty result into
    // null instead of failing, so callers can wait with QTRY_VERIFY(OnPage(...)) until the item
    // exists.
    QQuickItem *OnPage(const QString &name) const
    {
        QList<QQuickItem *> found;
        if (QQuickItem *page = Page())
            CollectItems(page, name, found);
        return found.value(0);
    }

    // Null without a page, or when the page's property holds no object; Run and Visit's waits
    // build on that null.
    QObject *ViewModel() const { return Page() ? Page()->property("viewModel").value<QObject *>() : nullptr; }

    // Starts a command by its property name. A null owner and a misspelt or absent command both
    // end in the same failure, which prints the name. Nothing here waits for the outcome or asks
    // CanExecute, unlike RunStep, so the caller waits for the page or the data it expects.
    static void Run(QObject *owner, const char *command, const QVariant &parameter = {})
    {
        auto *c = owner ? owner->property(command).value<ICommand *>() : nullptr;
        QVERIFY2(c, command);
        c->Execute(parameter);
    }

    // On `page`, the page standing still.
    [[nodiscard]] bool Shown(const QString &page) const
    {
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        // Page() comes first on purpose: it is null whenever `pages` is, so the later read of
        // `busy` is not reached with a null pointer. Checking `busy` keeps a page that is still
        // sliding in from being measured halfway. The wait runs the event loop for up to ten
        // seconds.
        return QTest::qWaitFor([&] { return Page() && Page()->objectName() == page && !pages->property("busy").toBool(); }, 10000);
    }

    // Does nothing when the client is past the sign-in page, so a slot can call it without knowing
    // what the slot before left behind.
    void SignIn()
    {
        if (NavigationService::RootFrame()->CurrentPage() != NavigationService::AuthView)
            return;
        QTRY_VERIFY(OnPage(QStringLiteral("loginBox")));
        OnPage(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
        OnPage(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
        // Emitting the button's own signal runs its handler without depending on where the button
        // lies, which is the very thing under test.
        QVERIFY(QMetaObject::invokeMethod(OnPage(QStringLiteral("loginButton")), "clicked"));
        QVERIFY(Shown(QStringLiteral("AvailableGamesView")));
        // The page is shown before its games have arrived. Waiting for the first entry keeps later
        // steps from measuring or searching an empty list.
        QTRY_VERIFY(OnPage(QStringLiteral("gamesList")) && OnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
    }

    // The common starting point of the slots: signs in if needed, and navigates only when signing
    // in has not already led to the live list.
    void GoLiveList()
    {
        SignIn();
        if (NavigationService::RootFrame()->CurrentPage() != NavigationService::AvailableGamesView)
            QVERIFY(NavigationService::GoGamesListPage());
        QVERIFY(Shown(QStringLiteral("AvailableGamesView")));
    }

    // What a page is checked for beyond the window's layout, at one size, once it has settled.
    using PageCheck = std::function<void(const QSize &size, const QString &place, QStringList &findings)>;

    // The window at each size, checked; the findings gathered. `picture` names the picture kept at
    // 1280x800 (none when empty).
    void Check(const QString &what, const QString &picture, QStringList &findings,
               const QList<QSize> &sizes = {QSize(1280, 800), QSize(1920, 1080)}, const PageCheck &more = {})
    {
        // An unset variable gives an empty string, which switches the pictures off below.
        const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
        for (const QSize size : sizes) {
            m_window->resize(size);
            // A resize is a request to the window system. Going on before it has taken effect
            // would measure the old size under the name of the new one.
            QTRY_COMPARE(m_window->size(), size);
            // The layouts follow the new size, and whatever arrived last, over the next frames: the
            // window is read once it stands still, however long a busy machine takes to get there.
            const QImage frame = LayoutCheck::SettledFrame(m_window);
            // A failure here leaves Check at once: the sizes after this one are skipped, while the
            // findings gathered so far stay in the caller's list.
            QVERIFY2(!frame.isNull(), qPrintable(what + QStringLiteral(": the layout did not settle")));
            // Prefixes each finding so that it can be traced to one run: "settings" in English at
            // the first size gives "settings (en, 1280x800, software)".
            const QString place = QStringLiteral("%1 (%2, %3x%4, %5)").arg(what, m_language).arg(size.width()).arg(size.height()).arg(g_renderer);
            findings << LayoutCheck::Check(m_window, frame, place);
            findings << TitleFindings(place);
            // The extra checks run after the frame has been taken and judged, since some of them
            // scroll a side or hover the clock and so change what the window shows.
            if (more)
                more(size, place, findings);
            // Saves the frame taken before the extra checks, so a tool tip they bring up does not
            // get into the picture. The width test keeps one picture per state, and the language
            // in the file name keeps the runs of two languages from overwriting each other.
            if (!folder.isEmpty() && !picture.isEmpty() && g_renderer == QLatin1String("software") && size.width() == 1280)
                QVERIFY(frame.save(folder + QLatin1Char('/') + picture + QLatin1Char('-') + m_language + QStringLiteral(".png")));
        }
    }

    // Called as the last statement of a slot, because its failure returns from this method and not
    // from the slot. Resetting the server and the window therefore comes before it.
    static void Report(const QStringList &findings)
    {
        // A failure's message is cut short by the test library: each finding goes to the log whole.
        for (const QString &finding : findings)
            qInfo("finding: %s", qPrintable(finding));
        // value(0) gives an empty string for an empty list, so building the message needs no case
        // of its own.
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 findings, the first:\n%2").arg(findings.size()).arg(findings.value(0))));
    }

    // Every item below `root` (itself included) that `wanted` picks, in tree order.
    static QList<QQuickItem *> ItemsBelow(QQuickItem *root, const std::function<bool(QQuickItem *)> &wanted)
    {
        // Walks the tree depth first, a parent before its children. Hidden items are visited too,
        // and an item that matches is still searched below, so the predicate must test visibility
        // itself and nested matches are both returned.
        QList<QQuickItem *> found;
        // A std::function, taken by reference into its own body, because a plain lambda cannot
        // name itself to recurse.
        std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (wanted(item))
                found.append(item);
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        // A null root gives an empty list, which lets callers pass Page() or OnPage(...) without
        // checking first.
        if (root)
            visit(root);
        return found;
    }

    // Describes an item by its whole rectangle. Where the drawn letters matter rather than the
    // box, callers pass Describe the drawn rectangle themselves.
    static QString Name(QQuickItem *item) { return LayoutCheck::Describe(item, LayoutCheck::SceneRect(item)); }

    // A page's title is read whole: it is never cut short.
    QStringList TitleFindings(const QString &place) const
    {
        QStringList findings;
        // The title of a page's top bar is the text that bar shows under its own title.
        for (QQuickItem *bar : ItemsBelow(Page(), [](QQuickItem *i) { return i->inherits("QQuickToolBar") && i->isVisible(); })) {
            // A bar without a title, or without that property, yields an empty string and is
            // skipped; otherwise the search below would match the bar's empty texts.
            const QString wanted = bar->property("title").toString();
            if (wanted.isEmpty())
                continue;
            // The title is recognised by its wording, not by an object name, so a bar that shows
            // it in more than one text has each of them checked.
            for (QQuickItem *title : ItemsBelow(bar, [&wanted](QQuickItem *i) { return i->inherits("QQuickText") && i->property("text").toString() == wanted; })) {
                if (title->isVisible() && title->property("truncated").toBool())
                    findings << QStringLiteral("%1: the page title \"%2\" is cut: %3").arg(place, wanted, Name(title));
            }
        }
        return findings;
    }

    // Each entry of the live list in view keeps its number, both sides with their colours, both
    // scores and the ":" between them inside its card, and cuts every longer text short there.
    QStringList CardFindings(const QString &place) const
    {
        QStringList findings;
        QQuickItem *list = OnPage(QStringLiteral("gamesList"));
        if (!list)
            return {place + QStringLiteral(": no live list")};
        // Entries count only when they lie wholly inside the list's own rectangle. One scrolled
        // halfway out is cut by the list and would give false findings.
        const QRectF view = LayoutCheck::SceneRect(list);
        int cards = 0;
        for (QQuickItem *card : ItemsBelow(list, [](QQuickItem *i) { return i->objectName() == QLatin1String("liveGame"); })) {
            const QRectF box = LayoutCheck::SceneRect(card);
            if (!card->isVisible() || !view.contains(box))
                continue;
            ++cards;
            // One pixel of slack on each edge, because scaled or centred items land on fractions
            // of a pixel.
            const QRectF inside = box.adjusted(-1, -1, 1, 1);
            // Object names of the parts an entry must show. The two that end in "Team" also have
            // to meet the minimum width tested below.
            static const char *const parts[] = {"gameNumber", "homeTeam", "homeScore", "scoreSeparator", "awayScore", "awayTeam"};
            for (const char *part : parts) {
                const QList<QQuickItem *> found = ItemsBelow(card, [part](QQuickItem *i) { return i->objectName() == QLatin1String(part); });
                QQuickItem *item = found.value(0);
                // An empty rectangle stands in for an absent part, so the first case below covers
                // absent, hidden and zero-width parts alike.
                const QRectF shown = item ? LayoutCheck::SceneRect(item) : QRectF();
                // The cases exclude each other, so a part gives at most one finding: not shown,
                // else outside the entry, else, for a team's cell, narrower than 80 px. A homeTeam
                // cell 60 px wide inside its card is reported as squeezed.
                if (!item || !item->isVisible() || shown.width() < 1)
                    findings << QStringLiteral("%1: the entry %2 shows no %3").arg(place, Name(card), QLatin1String(part));
                else if (!inside.contains(shown))
                    findings << QStringLiteral("%1: %2 lies outside its entry %3").arg(place, Name(item), LayoutCheck::RectText(box));
                // A side's cell shows its colour and the beginning of its name.
                else if (QByteArray(part).endsWith("Team") && shown.width() < 80)
                    findings << QStringLiteral("%1: %2 is squeezed to %3 px").arg(place, Name(item)).arg(shown.width());
            }
            for (QQuickItem *text : ItemsBelow(card, [](QQuickItem *i) { return i->inherits("QQuickText") && i->isVisible(); })) {
                if (text->property("text").toString().isEmpty())
                    continue;
                const QRectF drawn = LayoutCheck::DrawnTextRect(text);
                // Two ways to overflow: the letters leave the card, or they are wider than the
                // text's own box and run into a neighbour within it. An elided text passes, since
                // its content width is that of the shortened text; 1.5 px allows for rounding.
                if (!inside.contains(drawn) || text->property("contentWidth").toReal() > text->width() + 1.5)
                    findings << QStringLiteral("%1: the text %2 runs past its entry %3 or its own box").arg(place, LayoutCheck::Describe(text, drawn), LayoutCheck::RectText(box));
            }
        }
        // Without this an empty list, or one whose entries are all partly out of view, would pass
        // with nothing checked.
        if (cards == 0)
            findings << place + QStringLiteral(": no entry of the live list in view");
        return findings;
    }

    // The two sides' columns of a management page and the views they scroll in.
    struct SideColumn
    {
        // Neither pointer is owned; Sides fills both, and leaves out a side for which it finds
        // just one of them.
        QQuickItem *column = nullptr;
        QQuickItem *holder = nullptr; // the Flickable
    };
    // Returns up to two entries, left before right. Callers that index sides[0] and sides[1] must
    // first see that both are there, as SideFindings does.
    QList<SideColumn> Sides() const
    {
        QList<SideColumn> sides;
        for (const char *name : {"LeftSide", "RightSide"}) {
            QQuickItem *column = OnPage(QLatin1String(name));
            QQuickItem *holder = column ? column->parentItem() : nullptr;
            // Climbs to the nearest Flickable around the column, however many wrappers lie
            // between. A column that does not scroll ends the climb at null and is left out.
            while (holder && !holder->inherits("QQuickFlickable"))
                holder = holder->parentItem();
            if (column && holder)
                sides.append(SideColumn{column, holder});
        }
        return sides;
    }

    // How much of an item is drawn: its opacity times its ancestors'.
    static qreal Opacity(const QQuickItem *item)
    {
        qreal opacity = 1;
        // Opacity multiplies down the tree: an item at 0.5 inside a parent at 0.02 is drawn at
        // 0.01. The callers compare with 0.02, so a control faded out through its parent counts as
        // not drawn, although isVisible() still says true.
        for (const QQuickItem *at = item; at; at = at->parentItem())
            opacity *= at->opacity();
        return opacity;
    }

    // The part of an item that its clipping ancestors let through, in the window.
    static QRectF ShownPart(QQuickItem *item)
    {
        // Starts from the full rectangle and narrows it at each clipping ancestor. Ancestors that
        // do not clip are passed over, since their children may be drawn outside them. An item
        // scrolled fully away ends as an empty rectangle.
        QRectF shown = LayoutCheck::SceneRect(item);
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (up->clip())
                shown = shown.intersected(LayoutCheck::SceneRect(up));
        }
        if (QQuickWindow *window = item->window())
            shown = shown.intersected(QRectF(0, 0, window->width(), window->height()));
        return shown;
    }

    // Used as the predicate for ItemsBelow. Disabled buttons count as well, since they still take
    // up room and are seen; buttons that are invisible, empty or faded out do not.
    static bool IsSideControl(QQuickItem *item)
    {
        return item->inherits("QQuickAbstractButton") && item->isVisible() && item->width() > 0 && item->height() > 0
            && Opacity(item) > 0.02;
    }

    // The lowest edge of what a side's column shows.
    static qreal ShownBottom(QQuickItem *column)
    {
        // Looks at the column's direct children alone, in window coordinates, so the result moves
        // when the side is scrolled. It stays -1 when the column shows nothing.
        qreal bottom = -1;
        for (QQuickItem *child : column->childItems()) {
            if (child->isVisible() && child->height() > 0)
                bottom = std::max(bottom, LayoutCheck::SceneRect(child).bottom());
        }
        return bottom;
    }

    // From 1280x800 on, every control of both sides is in view without scrolling; in a smaller
    // window a side may scroll, and the two sides' rows stay level, also when one is scrolled.
    QStringList SideFindings(const QSize &size, const QString &place) const
    {
        QStringList findings;
        const QList<SideColumn> sides = Sides();
        // Both dimensions have to reach the limit. A window that is wide but lower than 800 is
        // allowed to scroll, so it is spared this check.
        if (size.width() >= 1280 && size.height() >= 800) {
            for (const SideColumn &side : sides) {
                // The rectangle of the scrolling view, not of the column: the column may be taller
                // than the view, and what lies beyond the view is what the operator cannot see.
                const QRectF view = LayoutCheck::SceneRect(side.holder).adjusted(-1, -1, 1, 1);
                for (QQuickItem *control : ItemsBelow(side.column, IsSideControl)) {
                    if (!view.contains(LayoutCheck::SceneRect(control)))
                        findings << QStringLiteral("%1: %2 is out of view in %3 %4: the side must be scrolled to it")
                                        .arg(place, Name(control), side.column->objectName(), LayoutCheck::RectText(view));
                }
            }
        }
        // A side that shows nothing (no button, no text) has nothing to scroll to.
        for (const SideColumn &side : sides) {
            // A column counts as showing something when it has a drawn button or a drawn,
            // non-empty text; bare containers and spacers do not count.
            const bool shows = !ItemsBelow(side.column, [](QQuickItem *i) {
                                    return (IsSideControl(i) || (LayoutCheck::IsText(i) && !i->property("text").toString().isEmpty()))
                                           && i->isVisible() && Opacity(i) > 0.02 && i->width() > 0 && i->height() > 0;
                                }).isEmpty();
            if (shows)
                continue;
            for (QQuickItem *bar : ItemsBelow(side.holder, [](QQuickItem *i) { return i->inherits("QQuickScrollBar"); })) {
                // Scroll bars commonly fade instead of being hidden, so the effective opacity is
                // tested besides visibility. The policy is compared by number, the control's
                // AlwaysOff having the value of Qt::ScrollBarAlwaysOff.
                const bool shown = bar->isVisible() && Opacity(bar) > 0.02 && bar->width() > 0 && bar->height() > 0
                                   && bar->property("policy").toInt() != Qt::ScrollBarAlwaysOff;
                if (shown)
                    findings << QStringLiteral("%1: %2 shows nothing and a scroll bar %3").arg(place, side.column->objectName(), Name(bar));
            }
        }
        // Levelness means something only when both sides hold controls. This also keeps sides[0]
        // and sides[1] within the list below, and keeps ShownBottom's -1 for an empty column out
        // of the comparison.
        if (sides.size() != 2 || ItemsBelow(sides[0].column, IsSideControl).isEmpty() || ItemsBelow(sides[1].column, IsSideControl).isEmpty())
            return findings;
        // Compares where the last rows of the two sides end on the screen; up to 1.5 px apart is
        // taken as rounding. `when` is put straight behind "not level", so it is empty or starts
        // with a space.
        const auto level = [&](const QString &when) {
            const qreal left = ShownBottom(sides[0].column);
            const qreal right = ShownBottom(sides[1].column);
            if (std::abs(left - right) > 1.5)
                findings << QStringLiteral("%1: the sides' rows are not level%2: the left side ends at %3, the right one at %4")
                                .arg(place, when).arg(left).arg(right);
        };
        level(QString());
        QQuickItem *left = sides[0].holder;
        // The farthest the left side can scroll: a content of 900 px in a view of 700 px gives
        // 200. At 1 px or less the content fits, and there is no scrolled state to test.
        const qreal end = left->property("contentHeight").toReal() - left->height();
        if (end > 1) {
            // Only the left side is moved here. The rows stay level only if the right side
            // follows, which is what the second comparison shows once the window has settled.
            left->setProperty("contentY", end);
            LayoutCheck::SettledFrame(m_window);
            level(QStringLiteral(" with the left side scrolled to its end"));
            // Scrolled back to the top, since the checks that follow at this size measure the same
            // page and expect it unscrolled.
            left->setProperty("contentY", 0);
            LayoutCheck::SettledFrame(m_window);
        }
        return findings;
    }

    // What the sides and the banner say in the page's situation: a review is announced as the
    // review, also inside a pause; a game decided in the shoot-out shows the shoot-out's marks,
    // not its sides' event buttons; and while the sides record nothing, no button of theirs looks
    // active.
    QStringList SituationFindings(const QString &place) const
    {
        QStringList findings;
        QObject *vm = ViewModel();
        auto *game = vm ? vm->property("Game").value<QObject *>() : nullptr;
        // A page whose view model holds no game has no situation to judge, and gives no findings.
        if (!game)
            return findings;
        QQuickItem *banner = OnPage(QStringLiteral("GameStatusPopup"));
        const QString paused = Kelvane::Client::Resources::Game::Popup_MatchPaused();
        // During a review the banner must be up and must not carry the pause's text. The
        // comparison ignores case, because only the wording tells the two apart. A page without a
        // banner item is not judged.
        if (game->property("IsVAR").toBool() && banner
            && (!banner->isVisible() || banner->property("text").toString().compare(paused, Qt::CaseInsensitive) == 0))
            findings << QStringLiteral("%1: a video review is on, and the banner reads \"%2\"").arg(place, banner->isVisible() ? banner->property("text").toString() : QString());
        const QList<SideColumn> sides = Sides();
        const bool complete = game->property("IsComplete").toBool();
        // The page's own property tells that the game went through a shoot-out; a page without it
        // reads as false, and the block is skipped.
        if (complete && Page()->property("shootout").toBool()) {
            for (const SideColumn &side : sides) {
                const QList<QQuickItem *> marks = ItemsBelow(side.column, [](QQuickItem *i) { return i->objectName() == QLatin1String("ResultMark") && i->isVisible(); });
                if (marks.isEmpty())
                    findings << QStringLiteral("%1: the game was decided in the shoot-out, and %2 shows none of its marks").arg(place, side.column->objectName());
                // The marks stand at the side's outer edge, as during the shoot-out.
                const bool left = side.column->objectName() == QLatin1String("LeftSide");
                // The outer edge is the left one for LeftSide and the right one for the other.
                // With a column from x = 20 to x = 400, a mark of the left side has to begin
                // before 21, one of the right side has to end beyond 399.
                const QRectF column = LayoutCheck::SceneRect(side.column);
                for (QQuickItem *mark : marks) {
                    const QRectF at = LayoutCheck::SceneRect(mark);
                    // One mark at the edge is enough and ends the loop. Only when the last mark
                    // has been tried without success is the finding written, so a side gives at
                    // most one; a side without marks was reported above.
                    if (left ? at.left() < column.left() + 1 : at.right() > column.right() - 1)
                        break;
                    if (mark == marks.constLast())
                        findings << QStringLiteral("%1: the shoot-out's marks of %2 do not reach its outer edge %3").arg(place, side.column->objectName(), LayoutCheck::RectText(column));
                }
                // Once the game is decided, every button still drawn on a side is a finding of its
                // own.
                for (QQuickItem *button : ItemsBelow(side.column, IsSideControl))
                    findings << QStringLiteral("%1: the game is complete after its shoot-out, and %2 still shows").arg(place, Name(button));
            }
        }
        // Applies whenever the page does not say that its sides are enabled; a page without the
        // property reads as false and is checked too.
        if (!Page()->property("sidesEnabled").toBool()) {
            for (const SideColumn &side : sides) {
                for (QQuickItem *button : ItemsBelow(side.column, IsSideControl)) {
                    auto *look = button->property("background").value<QQuickItem *>();
                    const QVariant active = button->property("activeColor");
                    // The look is judged by colour: a button whose background has exactly its
                    // active colour still appears pressed or chosen. Buttons without an
                    // activeColor property, or without a background item, have no such look and
                    // pass.
                    if (look && active.isValid() && look->property("color").value<QColor>() == active.value<QColor>())
                        findings << QStringLiteral("%1: %2 records nothing now, and keeps its active look").arg(place, Name(button));
                }
            }
        }
        return findings;
    }

    // Each side's name stands whole in its panel, and its second name inside it, both clear of its
    // colour swatch and of the scores; the sets or legs so far between the scores are read whole.
    QStringList NameFindings(const QString &place) const
    {
        QStringList findings;
        // What a name must not lie under: the shown blocks in the middle of the page. They are
        // gathered once, before the panels, and hidden or empty ones are dropped, as they cover
        // nothing.
        QList<QQuickItem *> scores;
        for (const char *name : {"LeftScoreBlock", "RightScoreBlock", "LeftScoreWrapper", "RightScoreWrapper", "ScoreHistoryBlock"}) {
            if (QQuickItem *item = OnPage(QLatin1String(name)); item && item->isVisible() && item->width() > 0)
                scores.append(item);
        }
        const auto over = [](const QRectF &a, const QRectF &b) {
            const QRectF both = a.intersected(b);
            // Neighbours that merely touch do not overlap: the shared area must exceed 1.5 px both
            // ways. An overlap of 40 by 1 px is let through, one of 40 by 2 px is not.
            return both.width() > 1.5 && both.height() > 1.5;
        };
        for (const char *side : {"LeftPlayerNamePanel", "RightPlayerNamePanel"}) {
            QQuickItem *panel = OnPage(QLatin1String(side));
            // Pages that name their sides in some other way have no such panel and give no
            // findings here.
            if (!panel || !panel->isVisible())
                continue;
            // The team's name, and its second name under it.
            for (QQuickItem *name : ItemsBelow(panel, [](QQuickItem *i) {
                     return i->objectName() == QLatin1String("TeamDisplayName") || i->objectName() == QLatin1String("TeamAdditionalName");
                 })) {
                if (!name->isVisible() || name->property("text").toString().isEmpty())
                    continue;
                // The rectangle of the drawn letters, not of the text item: the item may reach
                // under a score while the letters in it stop short of it.
                const QRectF drawn = LayoutCheck::DrawnTextRect(name);
                // The team's name is read whole; a second name may be cut short where the row
                // has no more room, but never drawn over anything.
                if (name->objectName() == QLatin1String("TeamDisplayName") && name->property("truncated").toBool())
                    findings << QStringLiteral("%1: the name %2 is cut short: %3 of the %4 px it needs")
                                    .arg(place, LayoutCheck::Describe(name, drawn))
                                    .arg(std::lround(name->width()))
                                    .arg(std::lround(name->implicitWidth()));
                // Judged apart from the truncation above, as a name can be whole and still stick
                // out of its panel. The same name may thus give several findings.
                if (!LayoutCheck::SceneRect(panel).adjusted(-1, -1, 1, 1).contains(drawn))
                    findings << QStringLiteral("%1: the name %2 is drawn outside its panel %3").arg(place, LayoutCheck::Describe(name, drawn), Name(panel));
                for (QQuickItem *swatch : ItemsBelow(panel, [](QQuickItem *i) { return i->objectName() == QLatin1String("TeamColorSwatch"); })) {
                    if (swatch->isVisible() && over(drawn, LayoutCheck::SceneRect(swatch)))
                        findings << QStringLiteral("%1: the name %2 is drawn over its colour swatch %3").arg(place, LayoutCheck::Describe(name, drawn), Name(swatch));
                }
                // as_const keeps the range loop from detaching the shared list, which is not const
                // here.
                for (QQuickItem *score : std::as_const(scores)) {
                    if (over(drawn, LayoutCheck::SceneRect(score)))
                        findings << QStringLiteral("%1: the name %2 lies under %3").arg(place, LayoutCheck::Describe(name, drawn), Name(score));
                }
            }
        }
        QQuickItem *history = OnPage(QStringLiteral("ScoreHistoryBlock"));
        // The history carries the sets or legs played so far and grows with the game, so it is the
        // long states, such as the nine legs of darts, that put this to the test.
        if (history && history->isVisible() && history->property("truncated").toBool())
            findings << QStringLiteral("%1: the score history %2 is cut: \"%3\"")
                            .arg(place, Name(history), history->property("text").toString());
        return findings;
    }

    // Each side's newest attempt of a shoot-out or penalty series is in view.
    QStringList ShootoutFindings(const QString &place) const
    {
        QStringList findings;
        for (QQuickItem *panel : ItemsBelow(Page(), [](QQuickItem *i) { return i->objectName().endsWith(QLatin1String("ShootoutPanel")) && i->isVisible(); })) {
            QQuickItem *newest = nullptr;
            // Starts at -1, the number also given to a mark without an attempt behind it, so such
            // a mark cannot become the newest.
            int number = -1;
            for (QQuickItem *mark : ItemsBelow(panel, [](QQuickItem *i) { return i->objectName() == QLatin1String("ResultMark") && i->isVisible(); })) {
                auto *attempt = mark->property("item").value<QObject *>();
                const int id = attempt ? attempt->property("ID").toInt() : -1;
                // The newest attempt is the one with the highest ID, not the last in the tree,
                // because the order in which a panel creates its marks need not be the order of
                // play.
                if (id > number) {
                    number = id;
                    newest = mark;
                }
            }
            if (!newest)
                continue;
            const QRectF whole = LayoutCheck::SceneRect(newest);
            const QRectF shown = ShownPart(newest);
            // Compares the full mark with what its clipping ancestors and the window leave of it;
            // losing more than 1 px either way counts as out of view. IDs are reported one higher,
            // so the attempt with ID 13 appears as the fourteenth.
            if (shown.width() < whole.width() - 1 || shown.height() < whole.height() - 1)
                findings << QStringLiteral("%1: the newest attempt (%2) of %3 is out of view: drawn at %4, shown %5")
                                .arg(place)
                                .arg(number + 1)
                                .arg(panel->objectName(), LayoutCheck::RectText(whole), LayoutCheck::RectText(shown));
        }
        return findings;
    }

    // A control that is not drawn is hidden to assistive technology too: not reported as shown,
    // nor as one that can be pressed.
    QStringList HiddenControlFindings(const QString &place) const
    {
        QStringList findings;
        // As a screen reader coming in does: the controls of the page answer for themselves.
        QAccessible::setActive(true);
        // Looks for buttons that Qt still counts as visible: an opacity of 0 leaves isVisible()
        // true, so such a button can stay in the accessibility tree while nobody sees it.
        for (QQuickItem *button : ItemsBelow(Page(), [](QQuickItem *i) { return i->inherits("QQuickAbstractButton") && i->isVisible(); })) {
            if (Opacity(button) > 0.02)
                continue;
            // Null when the button offers nothing to assistive technology, in which case there is
            // nothing to report wrongly.
            QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(button);
            if (!shown)
                continue;
            const QAccessible::State state = shown->state();
            // Both flags are needed: a control marked invisible but enabled could still be offered
            // for pressing. The message lists what is wrong, up to "as showing enabled".
            if (!state.invisible || !state.disabled)
                findings << QStringLiteral("%1: %2 is not drawn, and is reported to assistive technology as%3%4")
                                .arg(place, Name(button), state.invisible ? QString() : QStringLiteral(" showing"),
                                     state.disabled ? QString() : QStringLiteral(" enabled"));
        }
        return findings;
    }

    // The popup found may be the tool tip itself or an object that a tool tip owns, so its parent
    // is asked too.
    static bool IsToolTip(QObject *popup)
    {
        return popup->inherits("QQuickToolTip") || (popup->parent() && popup->parent()->inherits("QQuickToolTip"));
    }

    // The clock's tool tip, shown by hovering the clock, lies clear of the period's name and covers
    // no control of the page.
    void ClockTooltipFindings(const QString &place, QStringList &findings)
    {
        QQuickItem *clock = OnPage(QStringLiteral("TimeContainer"));
        QQuickItem *period = OnPage(QStringLiteral("PeriodNameBlock"));
        // Pages without a clock, or without a period's name, are left alone; the pointer has not
        // moved yet at this point.
        if (!clock || !clock->isVisible() || !period)
            return;
        const QRectF box = LayoutCheck::SceneRect(clock);
        // A real pointer move is needed, since the tip answers to hovering. Window and scene
        // coordinates are the same here, so the rectangle's centre can be used as it stands.
        QTest::mouseMove(m_window, box.center().toPoint());
        QQuickItem *tip = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            for (const LayoutCheck::OpenPopup &popup : LayoutCheck::OpenPopups(m_window)) {
                // The background is the drawn body of the tip and gives the truest rectangle; the
                // popup's root serves when there is none.
                if (IsToolTip(popup.popup))
                    tip = popup.background ? popup.background : popup.root;
            }
            return tip != nullptr;
        }, 3000);
        // Three seconds leave room for the delay with which tool tips come up. Only when one has
        // appeared is `tip` set, so the cases below may use it.
        if (!shown)
            findings << place + QStringLiteral(": hovering the clock shows no tool tip");
        else if (!period->property("text").toString().isEmpty()
                 && LayoutCheck::SceneRect(tip).intersects(LayoutCheck::DrawnTextRect(period)))
            findings << QStringLiteral("%1: the clock's tool tip %2 lies over the period's name %3")
                            .arg(place, LayoutCheck::RectText(LayoutCheck::SceneRect(tip)), Name(period));
        if (shown) {
            QList<QQuickItem *> overlays;
            // Qt Quick Controls puts popups into an overlay item of the window. Its layers are
            // gathered and given to the walk, because the tip itself sits there and is not a piece
            // of the page it might cover.
            for (QQuickItem *layer : m_window->contentItem()->childItems()) {
                if (layer->inherits("QQuickOverlay"))
                    overlays.append(layer);
            }
            const QRectF tipRect = LayoutCheck::SceneRect(tip);
            LayoutCheck::Walk walk;
            for (const LayoutCheck::Piece &piece : walk.Pieces(m_window->contentItem(), QRectF(0, 0, m_window->width(), m_window->height()), overlays)) {
                // Text fields are asked for separately: in Qt Quick Controls they derive from the
                // text input and not from the control class.
                const bool control = piece.item->inherits("QQuickControl") || piece.item->inherits("QQuickTextInput");
                const QRectF both = piece.place.intersected(tipRect);
                // The clock and what lies inside it are exempt, since the tip belongs to the
                // clock. An overlap of up to 1 px counts as touching.
                if (control && piece.item != clock && !clock->isAncestorOf(piece.item) && both.width() > 1 && both.height() > 1)
                    findings << QStringLiteral("%1: the clock's tool tip %2 covers %3")
                                    .arg(place, LayoutCheck::RectText(tipRect), LayoutCheck::Describe(piece.item, piece.place));
            }
        }
        // Parks the pointer just inside the window's far corner, away from the clock. A tip left
        // open would be measured as part of the page at the next size.
        QTest::mouseMove(m_window, QPoint(m_window->width() - 2, m_window->height() - 2));
        // The lambda is called in place, and the macro evaluates the whole expression again at
        // each try, so the list of popups is fresh every time.
        QTRY_VERIFY([&] {
            for (const LayoutCheck::OpenPopup &popup : LayoutCheck::OpenPopups(m_window)) {
                if (IsToolTip(popup.popup))
                    return false;
            }
            return true;
        }());
    }

    // The tests know two languages: Russian stands against English, and English against whatever
    // else the run was started with.
    QString OtherLanguage() const { return m_language == QLatin1String("en") ? QStringLiteral("ru") : QStringLiteral("en"); }
    // The language the pages show now.
    static QString Texts() { return Kelvane::Client::Services::StringService::LanguageCode(); }

    // Brings the window to `page`, standing still with its content in.
    bool Visit(const QString &page)
    {
        // Looks the list up again at each poll, as the page may create it after it has come in,
        // and waits for a first entry because an empty list has a different layout.
        const auto listed = [this](const char *list) {
            return QTest::qWaitFor([&] { return OnPage(QLatin1String(list)) && OnPage(QLatin1String(list))->property("count").toInt() > 0; }, 10000);
        };
        if (page == QLatin1String("AvailableGamesView"))
            return NavigationService::GoGamesListPage() && Shown(page) && listed("gamesList");
        if (page == QLatin1String("AppSettingsView"))
            return NavigationService::GoSettingsPage() && Shown(page);
        if (page == QLatin1String("ChampsListView") || page == QLatin1String("ChampDetailsView")) {
            // The details page is reached through the list, so both names share this path; the row
            // has to exist before it can be chosen.
            if (!NavigationService::GoChampsListPage() || !Shown(QStringLiteral("ChampsListView"))
                || !QTest::qWaitFor([this] { return OnPage(QStringLiteral("champRow")) != nullptr; }, 10000))
                return false;
            if (page == QLatin1String("ChampsListView"))
                return true;
            // The selection must be in place before the command runs, since the command is given
            // no parameter and so learns of the championship from the view model.
            ViewModel()->setProperty("SelectedChamp", OnPage(QStringLiteral("champRow"))->property("champ"));
            ViewModel()->property("ShowChampCommand").value<ICommand *>()->Execute({});
            return Shown(page) && QTest::qWaitFor([this] {
                return OnPage(QStringLiteral("nameText")) && !OnPage(QStringLiteral("nameText"))->property("text").toString().isEmpty();
            }, 10000);
        }
        if (page == QLatin1String("TeamsListView"))
            return NavigationService::GoTeamsListPage() && Shown(page) && listed("teamsList");
        if (page == QLatin1String("ScheduleEditorView") || page == QLatin1String("ScheduleGameDetailsView")) {
            // Each wait feeds the next: the page, the championships in its box, the choice of the
            // first one, and then that championship's games. The && chain stops at the first step
            // that fails.
            if (!NavigationService::GoScheduleGamesListPage() || !Shown(QStringLiteral("ScheduleEditorView")) || !listed("ChampionshipBox")
                || !Choose(OnPage(QStringLiteral("ChampionshipBox")), 0) || !listed("gamesList"))
                return false;
            if (page == QLatin1String("ScheduleEditorView"))
                return true;
            ViewModel()->property("CreateGameCommand").value<ICommand *>()->Execute({});
            return Shown(page);
        }
        if (page == QLatin1String("GameCreateView"))
            return NavigationService::GoGameCreatePage() && Shown(page);
        // A management page: its game taken over afresh, from the league's seed, signed in anew.
        const int id = page == QLatin1String("SoccerGameManageView") ? 101 : 104;
        // The session is left before the records are reset, so that the client signs in to the
        // seed's state and holds on to nothing from a game an earlier row took over.
        if (!NavigationService::GoAuthPage(false) || !Shown(QStringLiteral("AuthView")))
            return false;
        m_server->resetToSeed();
        SignIn();
        // A failed check within SignIn returns from SignIn alone, so the test's state is asked
        // here before going on.
        if (QTest::currentTestFailed() || !listed("gamesList"))
            return false;
        Kelvane::Client::Model::GameModel::GamePtr record;
        // The result of the wait is not used; whether `record` was found says the same and is
        // tested next.
        QTest::qWaitFor([&] {
            for (const auto &game : App::Games()->Games()) {
                if (game->ID() == id)
                    record = game;
            }
            return record != nullptr;
        }, 10000);
        if (!record)
            return false;
        App::Games()->ManageGame(record, false);
        return QTest::qWaitFor([&] {
            // While the live list is still the current page, its view model is not the managed
            // game's and is passed over as null. The game is ready once the new page's model
            // reports it active.
            QObject *vm = NavigationService::RootFrame()->CurrentPage() != NavigationService::AvailableGamesView ? ViewModel() : nullptr;
            QObject *managed = vm ? vm->property("Game").value<QObject *>() : nullptr;
            return managed && managed->property("IsActive").toBool();
        }, 10000) && Shown(page);
    }

    // What the page's top bar shows wrong: a control or text of it outside the bar or the window,
    // or a button wider than its caption, glyph and room round them ask for.
    QStringList BarFindings(const QString &place) const
    {
        QStringList findings;
        auto *bar = Page() ? Page()->property("header").value<QQuickItem *>() : nullptr;
        // An absent bar is itself a finding, as the pages visited by topBars are expected to have
        // one.
        if (!bar || !bar->isVisible())
            return {place + QStringLiteral(": no top bar")};
        const QRectF window(0, 0, m_window->width(), m_window->height());
        const QRectF barRect = LayoutCheck::SceneRect(bar);
        // Collects what is judged: whole buttons, and texts that do not belong to a button. Hidden
        // and zero-sized items are dropped, and so is whatever sits below a hidden or fully
        // transparent item up to the bar.
        const QList<QQuickItem *> pieces = ItemsBelow(bar, [bar](QQuickItem *i) {
            if (i == bar || i->width() <= 0 || i->height() <= 0)
                return false;
            for (QQuickItem *up = i; up && up != bar; up = up->parentItem()) {
                if (!up->isVisible() || up->opacity() == 0)
                    return false;
            }
            // A button counts whole; a text only where it stands for itself.
            if (i->inherits("QQuickAbstractButton"))
                return true;
            if (!i->inherits("QQuickText") || i->property("text").toString().isEmpty())
                return false;
            // A caption inside a button is left out, because the button already stands for it;
            // otherwise one misplaced button would be reported twice.
            for (QQuickItem *up = i->parentItem(); up && up != bar; up = up->parentItem()) {
                if (up->inherits("QQuickAbstractButton"))
                    return false;
            }
            return true;
        });
        for (QQuickItem *piece : pieces) {
            const QRectF r = LayoutCheck::SceneRect(piece);
            // The window is tested first and the bar only after it, so a piece that is outside
            // both is reported once. Half a pixel of slack covers fractional positions.
            if (!window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
                findings << QStringLiteral("%1: %2 lies outside the window %3").arg(place, Name(piece), LayoutCheck::RectText(window));
            else if (!barRect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
                findings << QStringLiteral("%1: %2 lies outside its bar %3").arg(place, Name(piece), LayoutCheck::RectText(barRect));
            if (!piece->inherits("QQuickAbstractButton"))
                continue;
            auto *content = piece->property("contentItem").value<QQuickItem *>();
            if (!content)
                continue;
            // What the button shows: its content's shown parts side by side, or the content whole.
            qreal shown = 0;
            // Counts the shown parts to know the gaps between them. A glyph of 20 px and a caption
            // of 60 px with a spacing of 8 give 20 + 60 + 8 = 88.
            int parts = 0;
            for (QQuickItem *part : content->childItems()) {
                if (part->isVisible() && part->implicitWidth() > 0) {
                    shown += part->implicitWidth();
                    ++parts;
                }
            }
            // A content item without shown children, such as a plain text, is measured by its own
            // implicit width.
            if (parts == 0)
                shown = content->implicitWidth();
            else
                shown += (parts - 1) * content->property("spacing").toReal();
            // Adds the paddings and takes the height as the least width, so a square button round
            // a small glyph is in order. With 88 px shown, paddings of 12 each and a height of 40,
            // the button wants 112 px.
            const qreal wanted = std::max(shown + piece->property("leftPadding").toReal() + piece->property("rightPadding").toReal(),
                                          piece->height());
            // Up to 4 px beyond that is tolerated: the button of the example is reported from just
            // over 116 px.
            if (piece->width() > wanted + 4)
                findings << QStringLiteral("%1: %2 is %3 px wide for the %4 px of what it shows")
                                .arg(place, Name(piece))
                                .arg(std::lround(piece->width()))
                                .arg(std::lround(wanted));
        }
        return findings;
    }

    // The dialog of the host, once it has come in.
    QObject *OpenedDialog() const
    {
        QObject *dialog = nullptr;
        // The `opened` property turns true when the entering animation is over, so the dialog is
        // not measured while it still grows or fades in. Null is returned when this takes longer
        // than five seconds.
        const bool opened = QTest::qWaitFor([&] {
            dialog = m_window->findChild<QObject *>(QStringLiteral("dialog"));
            return dialog && dialog->property("opened").toBool();
        }, 5000);
        return opened ? dialog : nullptr;
    }

    // Chooses row `row` of a box as the operator's choice does.
    static bool Choose(QQuickItem *box, int row)
    {
        // Fails on an absent box and on a row the box does not have, which also catches a box that
        // is still empty.
        if (!box || row >= box->property("count").toInt())
            return false;
        box->setProperty("currentIndex", row);
        // Setting the index from code does not emit `activated`, which a combo box sends for the
        // user's choice. It is sent by hand, so handlers tied to that signal run as well.
        return QMetaObject::invokeMethod(box, "activated", Q_ARG(int, row));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_language = qEnvironmentVariable("KELVANE_LAYOUT_LANGUAGE", QStringLiteral("en"));
        // The sport list is named in the language the client starts in.
        QVERIFY(StartClient(m_language));
        // Asks the window itself which graphics interface it uses. If Qt fell back to another one,
        // the run would name the wrong renderer in its findings, so it fails here.
        const bool software = m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        QCOMPARE(software, g_renderer == QLatin1String("software"));
    }

    void init()
    {
        // Set before each test function or data row, because Qt Test forgets the patterns when
        // that function ends. QML errors and binding loops then fail the test even if the layout
        // looks right.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:|\\.qml|TypeError|ReferenceError|[Bb]inding loop|Polish loop")));
    }

    void cleanup()
    {
        // Also runs after a failed slot, so a dialog left open does not lie over the page of the
        // next one.
        CloseDialogs();
    }

    void cleanupTestCase()
    {
        StopClient();
    }

    // Has to stay the first test slot: it expects the sign-in page of a freshly started client,
    // and Qt Test runs the slots in the order of their declaration.
    void shellAndListPages()
    {
        QStringList findings;
        // The shell's pages from the smallest window the client allows.
        const QList<QSize> sizes{m_window->minimumSize(), QSize(1280, 800), QSize(1920, 1080)};
        const auto Check = [this, &sizes](const QString &what, const QString &picture, QStringList &findings) {
            LayoutUiTest::Check(what, picture, findings, sizes);
        };
        QVERIFY(Shown(QStringLiteral("AuthView")));
        Check(QStringLiteral("sign-in"), QStringLiteral("signin"), findings);
        SignIn();
        Check(QStringLiteral("live games"), QStringLiteral("live-games"), findings);

        QVERIFY(NavigationService::GoSettingsPage());
        QVERIFY(Shown(QStringLiteral("AppSettingsView")));
        Check(QStringLiteral("settings"), QStringLiteral("settings"), findings);

        QVERIFY(NavigationService::GoChampsListPage());
        QVERIFY(Shown(QStringLiteral("ChampsListView")));
        QTRY_VERIFY(OnPage(QStringLiteral("champRow")));
        Check(QStringLiteral("championships"), QStringLiteral("champs-list"), findings);
        // The first row's championship is selected before the command that opens it, as in Visit.
        ViewModel()->setProperty("SelectedChamp", OnPage(QStringLiteral("champRow"))->property("champ"));
        Run(ViewModel(), "ShowChampCommand");
        QVERIFY(Shown(QStringLiteral("ChampDetailsView")));
        QTRY_VERIFY(OnPage(QStringLiteral("nameText")) && !OnPage(QStringLiteral("nameText"))->property("text").toString().isEmpty());
        Check(QStringLiteral("championship details"), QStringLiteral("champ-details"), findings);

        QVERIFY(NavigationService::GoTeamsListPage());
        QVERIFY(Shown(QStringLiteral("TeamsListView")));
        QTRY_VERIFY(OnPage(QStringLiteral("teamsList")) && OnPage(QStringLiteral("teamsList"))->property("count").toInt() > 0);
        Check(QStringLiteral("teams"), QStringLiteral("teams-list"), findings);

        QVERIFY(NavigationService::GoScheduleGamesListPage());
        QVERIFY(Shown(QStringLiteral("ScheduleEditorView")));
        QTRY_VERIFY(OnPage(QStringLiteral("ChampionshipBox")) && OnPage(QStringLiteral("ChampionshipBox"))->property("count").toInt() > 0);
        // The schedule belongs to a championship, so the list stays to be filled until one is
        // chosen; the wait after it shows that the choice took effect.
        QVERIFY(Choose(OnPage(QStringLiteral("ChampionshipBox")), 0));
        QTRY_VERIFY(OnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        Check(QStringLiteral("schedule"), QStringLiteral("schedule-list"), findings);
        Run(ViewModel(), "CreateGameCommand");
        QVERIFY(Shown(QStringLiteral("ScheduleGameDetailsView")));
        // The form is measured only when the home side's field can be used, since its enabled look
        // is the one to check.
        QTRY_VERIFY(OnPage(QStringLiteral("OpponentHomeSuggest")) && OnPage(QStringLiteral("OpponentHomeSuggest"))->isEnabled());
        Check(QStringLiteral("scheduled game"), QStringLiteral("schedule-details"), findings);
        Report(findings);
    }

    // In each row of `rows`: a text cut short while another text of the row keeps room it does not
    // use (more than a narrow gap) could have been shown whole.
    static QStringList RoomFindings(const QList<QQuickItem *> &rows, const QString &place)
    {
        QStringList findings;
        for (QQuickItem *row : rows) {
            if (!row->isVisible())
                continue;
            // Empty texts are left out: their box would count as unused room although there is
            // nothing in it to give way.
            const QList<QQuickItem *> texts = ItemsBelow(row, [](QQuickItem *i) {
                return i->inherits("QQuickText") && i->isVisible() && !i->property("text").toString().isEmpty();
            });
            for (QQuickItem *cut : texts) {
                if (!cut->property("truncated").toBool())
                    continue;
                for (QQuickItem *other : texts) {
                    // Room a text holds beyond what it needs. A box 200 px wide with 120 px of
                    // text leaves 80, which is above the 24 allowed, so a neighbour cut short in
                    // the same row is reported against it.
                    const qreal spare = other->width() - other->implicitWidth();
                    // A text that is itself cut has no room to give and is passed over. Each pair
                    // of a cut text and a roomy one gives its own finding.
                    if (other != cut && !other->property("truncated").toBool() && spare > 24)
                        findings << QStringLiteral("%1: %2 is cut to %3 of the %4 px it needs while %5 leaves %6 px unused")
                                        .arg(place, Name(cut))
                                        .arg(std::lround(cut->width()))
                                        .arg(std::lround(cut->implicitWidth()))
                                        .arg(Name(other))
                                        .arg(std::lround(spare));
                }
            }
        }
        return findings;
    }

    // A schedule and a championship whose championship, league and teams have long names: the
    // schedule's rows and the championship's league rows in edit mode cut a name only where its
    // column is full.
    void namesUseTheirRoom()
    {
        GoLiveList();
        QVERIFY(NavigationService::GoScheduleGamesListPage());
        QVERIFY(Shown(QStringLiteral("ScheduleEditorView")));
        QTRY_VERIFY(OnPage(QStringLiteral("ChampionshipBox")) && OnPage(QStringLiteral("ChampionshipBox"))->property("count").toInt() > 0);
        QVERIFY(Choose(OnPage(QStringLiteral("ChampionshipBox")), 0));
        QTRY_VERIFY(OnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        auto *chosen = ViewModel()->property("SelectedChampionship").value<QObject *>();
        QVERIFY(chosen);
        // The id is kept because the championships page is asked for its own object of this
        // championship later, and the id links the two and the server's record.
        const qint32 champId = chosen->property("ID").toInt();
        Standin::LeagueStore &store = m_server->store();
        // Works on a copy: the store changes only through updateChampionship. Both languages get a
        // long name, so either run meets one.
        Standin::ChampionshipRecord champ = *store.championship(champId);
        champ.nameEn = QStringLiteral("Evening Hockey Trophy of the Coast");
        champ.name = QStringLiteral("Вечерний хоккейный трофей побережья");
        QVERIFY(store.updateChampionship(champId, champ));
        const std::vector<Standin::LeagueRecord> leagues = store.leaguesOf(champId);
        QVERIFY(!leagues.empty());
        // Takes each league by value for the same reason; all leagues of the championship get the
        // same long name, so it does not matter which rows are in view.
        for (Standin::LeagueRecord league : leagues) {
            league.nameEn = QStringLiteral("Division North East");
            league.name = QStringLiteral("Дивизион Северо-Восток");
            QVERIFY(store.updateLeague(league.id, league));
        }
        QStringList findings;
        const QList<QSize> sizes{QSize(1024, 640), QSize(1280, 800), QSize(1920, 1080)};

        // The records were changed directly on the server, so the client shows the old names until
        // it is told to reload.
        Run(ViewModel(), "RefreshGamesListCommand");
        QTRY_VERIFY([this] {
            const QList<QQuickItem *> cells = ItemsBelow(OnPage(QStringLiteral("gamesList")), [](QQuickItem *i) { return i->objectName() == QLatin1String("league"); });
            // Waits for the new league name in the language of the run, which proves that the
            // reloaded rows, not the old ones, are about to be measured.
            return !cells.isEmpty() && cells.first()->property("text").toString().startsWith(m_language == QLatin1String("ru") ? QStringLiteral("Дивизион") : QStringLiteral("Division"));
        }());
        for (const QSize size : sizes) {
            QVERIFY(!FrameAt(size).isNull());
            const QString place = QStringLiteral("schedule (%1, %2x%3, %4)").arg(m_language).arg(size.width()).arg(size.height()).arg(g_renderer);
            findings << RoomFindings(ItemsBelow(OnPage(QStringLiteral("gamesList")), [](QQuickItem *i) { return i->objectName() == QLatin1String("scheduledGame"); }), place);
        }

        QVERIFY(NavigationService::GoChampsListPage());
        QVERIFY(Shown(QStringLiteral("ChampsListView")));
        QTRY_VERIFY(OnPage(QStringLiteral("champRow")));
        QObject *record = nullptr;
        QTRY_VERIFY([&] {
            for (QQuickItem *row : ItemsBelow(Page(), [](QQuickItem *i) { return i->objectName() == QLatin1String("champRow"); })) {
                // Finds the renamed championship by its id; the row found first could belong to
                // another one, whose names were left short.
                auto *c = row->property("champ").value<QObject *>();
                if (c && c->property("ID").toInt() == champId)
                    record = c;
            }
            return record != nullptr;
        }());
        ViewModel()->setProperty("SelectedChamp", QVariant::fromValue(record));
        Run(ViewModel(), "EditChampCommand");
        QVERIFY(Shown(QStringLiteral("ChampDetailsView")));
        // The edit button becomes visible with edit mode. It shares the league's row, so measuring
        // before it appears would leave the names more room than they have in the end.
        QTRY_VERIFY(OnPage(QStringLiteral("leagueRow")) && OnPage(QStringLiteral("EditLeagueButton")) && OnPage(QStringLiteral("EditLeagueButton"))->isVisible());
        for (const QSize size : sizes) {
            QVERIFY(!FrameAt(size).isNull());
            const QString place = QStringLiteral("championship in edit mode (%1, %2x%3, %4)").arg(m_language).arg(size.width()).arg(size.height()).arg(g_renderer);
            findings << RoomFindings(ItemsBelow(Page(), [](QQuickItem *i) { return i->objectName() == QLatin1String("leagueRow"); }), place);
        }
        Run(ViewModel(), "CancelCommand");
        m_window->resize(1280, 800);
        // Leaves the edit without saving and puts the old names back before reporting, so that
        // slots after this one see the seed's short names.
        m_server->resetToSeed();
        Report(findings);
    }

    // Games whose championship, league and teams have long names: each entry keeps its data in
    // view and cuts the names short within its card.
    void liveListLongNames()
    {
        GoLiveList();
        Standin::LeagueStore &store = m_server->store();
        // 62 characters five times make 310, cut to 300; the Russian phrase of 53 characters six
        // times makes 318, also cut to 300. The equal length lets the wait below test for 300 in
        // either language.
        const QString title = QStringLiteral("Open championship of the northern river valleys and the coast ").repeated(5).left(300);
        const QString titleRu = QStringLiteral("Открытый чемпионат северных речных долин и побережья ").repeated(6).left(300);
        int renamed = 0;
        for (const auto &listed : App::Games()->Games()) {
            // Games with a higher ID are not renamed through their own records, so the list can
            // also hold ordinary names beside the long ones.
            if (listed->ID() > 103)
                continue;
            if (const Standin::ChampionshipRecord *champ = store.championship(listed->Championship()->ID())) {
                // The lookup gives a pointer into the store, so the values are copied, changed and
                // written back. Games of the same championship write the same names again, which
                // does no harm.
                Standin::ChampionshipRecord values = *champ;
                values.name = titleRu;
                values.nameEn = title;
                renamed += store.updateChampionship(values.id, values) ? 1 : 0;
            }
            if (const Standin::LeagueRecord *league = store.league(listed->LeagueID())) {
                Standin::LeagueRecord values = *league;
                values.name = QStringLiteral("Высшая лига ").repeated(12);
                values.nameEn = QStringLiteral("Premier division ").repeated(10);
                store.updateLeague(values.id, values);
            }
            for (const auto *team : {listed->TeamHome(), listed->TeamAway()}) {
                if (const Standin::TeamRecord *stored = store.team(team->ID())) {
                    Standin::TeamRecord values = *stored;
                    // The addition is made to the stored name, so a team that plays in two of
                    // these games gets it twice and ends up longer still.
                    values.name = values.name + QStringLiteral(" Athletic and Sporting Club of the Harbour District");
                    values.shortName = values.shortName + QStringLiteral(" Harbour Athletic");
                    store.updateTeam(values.id, values);
                }
            }
        }
        // Guards against a run that changed nothing and then passed on short names.
        QVERIFY(renamed > 0);
        Run(ViewModel(), "RefreshGamesListCommand");
        QTRY_VERIFY([&] {
            for (const auto &listed : App::Games()->Games()) {
                // Game 101 is among the renamed ones; its championship's name reaching exactly 300
                // characters shows that the client has the new records.
                if (listed->ID() == 101)
                    return listed->Championship()->LocalizedName().size() == 300;
            }
            return false;
        }());
        QStringList findings;
        // Starts at the smallest window, where the names have the least room; the check of the
        // entries runs at each of the three sizes.
        Check(QStringLiteral("live games with long names"), QStringLiteral("live-games-long-title"), findings,
              {m_window->minimumSize(), QSize(1280, 800), QSize(1920, 1080)},
              [this](const QSize &, const QString &place, QStringList &found) { found << CardFindings(place); });
        m_server->resetToSeed();
        Report(findings);
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("kind");
        // The page the dialog opens over; for team and league the slot goes there first, the
        // others stay on the live list.
        QTest::addColumn<QString>("over");
        QTest::newRow("message") << "message" << "AvailableGamesView";
        QTest::newRow("confirm") << "confirm" << "AvailableGamesView";
        QTest::newRow("text") << "text" << "AvailableGamesView";
        QTest::newRow("time") << "time" << "AvailableGamesView";
        QTest::newRow("colour") << "colour" << "AvailableGamesView";
        QTest::newRow("team") << "team" << "TeamsListView";
        QTest::newRow("league") << "league" << "ChampsListView";
    }

    // Each kind of dialog over the page it opens on.
    void dialogs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, over);
        GoLiveList();
        if (over == QLatin1String("TeamsListView")) {
            QVERIFY(NavigationService::GoTeamsListPage());
            QTRY_VERIFY(Shown(over) && OnPage(QStringLiteral("teamsList"))->property("count").toInt() > 0);
        } else if (over == QLatin1String("ChampsListView")) {
            QVERIFY(NavigationService::GoChampsListPage());
            QTRY_VERIFY(Shown(over) && OnPage(QStringLiteral("champRow")));
        }
        // The dialogs are started and not awaited, because their tasks end only with an answer,
        // and the dialog must stay open while it is measured. Where an answer has a result, Open
        // takes it when the dialog closes.
        if (kind == QLatin1String("message"))
            DialogService::ShowErrorDialogAsync(QStringLiteral("The league service did not answer in time. Try again in a minute."));
        else if (kind == QLatin1String("confirm"))
            Open(DialogService::ShowNavigateToGamesListConfirmDialogAsync());
        else if (kind == QLatin1String("text"))
            Open(DialogService::ShowTechMessageDialogAsync());
        else if (kind == QLatin1String("time"))
            Open(DialogService::ShowTimeEditorDialogAsync(754));
        else if (kind == QLatin1String("colour"))
            Open(DialogService::ShowColorEditorDialogAsync(QStringLiteral("Northport"), QStringLiteral("#0050FF")));
        else if (kind == QLatin1String("team"))
            Open(DialogService::ShowTeamDetailsDialog(nullptr, true));
        else if (kind == QLatin1String("league"))
            Open(DialogService::ShowLeagueDetailsDialog(nullptr));
        QObject *dialog = OpenedDialog();
        QVERIFY(dialog);
        QStringList findings;
        // Checks the whole window with the dialog over the page, and names the picture after the
        // kind, as in "dialog-time".
        Check(kind + QStringLiteral(" dialog"), QStringLiteral("dialog-") + kind, findings);
        CloseDialogs();
        // Waits until the dialog has left the screen, not merely begun to close, so the next row
        // does not start underneath it.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        Report(findings);
    }

    // Every control of a page's top bar lies inside the bar and the window, and no button is wider
    // than what it shows, whichever way the page got its width: built in the smallest window,
    // widened and narrowed again, left and come back to, and with the language switched under it.
    void topBars_data()
    {
        QTest::addColumn<QString>("page");
        // The names are the pages' object names: they serve as row tags, are passed to Visit and
        // are what Shown compares with.
        for (const char *page : {"AvailableGamesView", "AppSettingsView", "ChampsListView", "ChampDetailsView", "TeamsListView",
                                 "ScheduleEditorView", "ScheduleGameDetailsView", "GameCreateView", "SoccerGameManageView",
                                 "TennisGameManageView"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }

    void topBars()
    {
        QFETCH(QString, page);
        QStringList findings;
        const QSize smallest = m_window->minimumSize();
        // Up and down through the same widths, so that a bar which grows with the window but fails
        // to shrink again shows itself on the way back.
        const QList<QSize> widths{QSize(1100, 700), QSize(1180, 760), QSize(1280, 800), QSize(1440, 900), QSize(1920, 1080),
                                  QSize(1440, 900), QSize(1280, 800), QSize(1180, 760), QSize(1100, 700), smallest};
        const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
        // A failed check inside this lambda returns from the lambda alone; the test is still
        // marked as failed.
        const auto check = [&](const QString &way) {
            const QImage frame = LayoutCheck::SettledFrame(m_window);
            QVERIFY2(!frame.isNull(), qPrintable(page + QStringLiteral(": the layout did not settle")));
            // The live list come back to in the smallest window, as the operator sees its bar.
            if (!folder.isEmpty() && g_renderer == QLatin1String("software") && page == QLatin1String("AvailableGamesView")
                && way == QLatin1String("navigated back"))
                QVERIFY(frame.save(folder + QStringLiteral("/live-games-back-1024x640-") + Texts() + QStringLiteral(".png")));
            // Names the language the pages show now instead of the one the run started in, because
            // this slot switches it below.
            findings << BarFindings(QStringLiteral("%1 top bar, %2 (%3, %4x%5, %6)")
                                        .arg(page, way, Texts()).arg(m_window->width()).arg(m_window->height()).arg(g_renderer));
        };

        // Built in the smallest window, from a page that was already there.
        GoLiveList();
        // The window is made small before the page is visited, so the page gets its first layout
        // at that size. Shrinking it afterwards would test a resize instead.
        m_window->resize(smallest);
        QTRY_COMPARE(m_window->size(), smallest);
        QVERIFY(Visit(page));
        check(QStringLiteral("built narrow"));
        // Widened step by step and narrowed again.
        for (const QSize size : widths) {
            m_window->resize(size);
            QTRY_COMPARE(m_window->size(), size);
            check(QStringLiteral("resized"));
        }
        // Left for another page and come back to, in the smallest window: the live list by the
        // championships' back button, the others as the operator reaches them.
        const bool champs = page == QLatin1String("ChampsListView");
        // The page in between must differ from the one under test, so the championships list is
        // left for the teams and every other page for the championships.
        QVERIFY(champs ? NavigationService::GoTeamsListPage() : NavigationService::GoChampsListPage());
        QVERIFY(Shown(champs ? QStringLiteral("TeamsListView") : QStringLiteral("ChampsListView")));
        if (page == QLatin1String("AvailableGamesView")) {
            // Going back returns to the page already visited, whereas Visit navigates to its page
            // anew; the live list is the one that takes the first way.
            QVERIFY(NavigationService::GoBack());
            QVERIFY(Shown(page));
        } else {
            QVERIFY(Visit(page));
        }
        check(QStringLiteral("navigated back"));
        // The language switched on the settings page, then back to the page, and switched back.
        if (page == QLatin1String("AvailableGamesView") || page == QLatin1String("AppSettingsView")) {
            // The other language first and the run's own last, so the client ends in the language
            // that later slots expect.
            for (const QString &language : {OtherLanguage(), m_language}) {
                QVERIFY(NavigationService::GoSettingsPage());
                QVERIFY(Shown(QStringLiteral("AppSettingsView")));
                // The number selects the language: 1 for English, 0 for the other.
                QVERIFY(QMetaObject::invokeMethod(ViewModel(), "SetLanguageByNumber",
                                                  Q_ARG(int, language == QLatin1String("en") ? 1 : 0)));
                // The settings page is checked where it stands, right after the switch, with no
                // navigation between.
                if (page == QLatin1String("AppSettingsView")) {
                    check(QStringLiteral("language switched to ") + language);
                    continue;
                }
                QVERIFY(NavigationService::GoBack());
                QVERIFY(Shown(QStringLiteral("AvailableGamesView")));
                check(QStringLiteral("language switched to ") + language);
            }
        }
        if (NavigationService::RootFrame()->CurrentPage() != NavigationService::AvailableGamesView)
            GoLiveList();
        // Back to the usual size, since the slot may have ended in the smallest window.
        m_window->resize(1280, 800);
        Report(findings);
    }

    // The creation form in each of its types; by hand, with each sport the client offers (each
    // shows its own rules).
    void gameCreation()
    {
        GoLiveList();
        // Opened through the live list's own button and not by navigation, so the button's handler
        // is exercised too.
        QVERIFY(QMetaObject::invokeMethod(OnPage(QStringLiteral("createButton")), "clicked"));
        QVERIFY(Shown(QStringLiteral("GameCreateView")));
        QObject *vm = ViewModel();
        QStringList findings;
        // As a first start opens it.
        Check(QStringLiteral("game creation as opened"), QString(), findings);

        QQuickItem *types = OnPage(QStringLiteral("gameTypeBox"));
        // A box's list is a pop-up of its own, over the page.
        auto *list = types->property("popup").value<QObject *>();
        // A popup is not an item in the page's tree, so it is taken from the box's property and
        // opened by its own method. The wait for `opened` keeps the opening animation out of the
        // measurement.
        QVERIFY(list && QMetaObject::invokeMethod(list, "open"));
        QTRY_VERIFY(list->property("opened").toBool());
        Check(QStringLiteral("game creation, list of game types"), QStringLiteral("game-create-list"), findings);
        QVERIFY(QMetaObject::invokeMethod(list, "close"));
        QTRY_VERIFY(!list->property("visible").toBool());
        const QVariantList options = vm->property("AvailableGameTypes").toList();
        // The loop below knows three kinds of creation, so a fourth has to fail here and not be
        // checked under a wrong name.
        QCOMPARE(options.size(), 3);
        for (int row = 0; row < options.size(); ++row) {
            const QVariantMap option = options.at(row).toMap();
            const int type = option.value(QStringLiteral("Value")).toInt();
            QVERIFY(Choose(types, row));
            // The box holds rows while the view model holds the type's value; comparing with the
            // option's own value shows that the choice reached the model, whatever the order of
            // the rows.
            QTRY_COMPARE(vm->property("SelectedGameType").toInt(), type);
            const QString name = vm->property("IsManualGame").toBool()      ? QStringLiteral("manual")
                                 : vm->property("IsScheduledGame").toBool() ? QStringLiteral("schedule")
                                                                            : QStringLiteral("championship");
            Check(QStringLiteral("game creation, %1, nothing chosen").arg(name), QString(), findings);
            if (name == QLatin1String("manual")) {
                QQuickItem *sports = OnPage(QStringLiteral("sportBox"));
                const int count = sports->property("count").toInt();
                QVERIFY(count > 0);
                for (int sport = 0; sport < count; ++sport) {
                    QVERIFY(Choose(sports, sport));
                    // The sport is named by the model's id and not by its row, so findings and
                    // pictures keep their names when the order of the box changes.
                    const int id = vm->property("Sport").value<QObject *>()->property("Id").toInt();
                    const QString picture = id == 14  ? QStringLiteral("game-create-futsal")
                                            : id == 4 ? QStringLiteral("game-create-tennis")
                                            : id == 2 ? QStringLiteral("game-create-manual")
                                                      : QString();
                    Check(QStringLiteral("game creation, manual, sport %1").arg(id), picture, findings);
                }
            } else {
                QQuickItem *champs = OnPage(QStringLiteral("championshipBox"));
                QTRY_VERIFY(champs->property("count").toInt() > 0);
                QVERIFY(Choose(champs, 0));
                // Choosing a championship opens further parts of the form, which are to be in
                // place before the form is measured.
                QTRY_VERIFY(vm->property("IsChampionshipSelected").toBool());
                if (name == QLatin1String("schedule")) {
                    QQuickItem *games = OnPage(QStringLiteral("scheduledGameBox"));
                    // A championship may have no scheduled game to offer. The wait then runs out
                    // after three seconds, and the form is checked without one instead of failing.
                    if (QTest::qWaitFor([games] { return games->property("count").toInt() > 0; }, 3000))
                        QVERIFY(Choose(games, 0));
                }
                Check(QStringLiteral("game creation, %1, championship chosen").arg(name), QStringLiteral("game-create-") + name, findings);
            }
        }
        Run(vm, "CancelCommand");
        QVERIFY(Shown(QStringLiteral("AvailableGamesView")));
        Report(findings);
    }

    // Each step of a page's walk: "state: Command Command:left Command:right", the commands run in
    // turn (a side's command with that side) from the state before; a question they ask is answered
    // yes. The states where the sides' controls or the banner change: each must be reached without
    // the service refusing a command.
    void sportPages_data()
    {
        // The game's ID in the league's seed; a row with a creation body gets the ID of the game
        // it makes instead.
        QTest::addColumn<int>("game");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("pictures");
        // A game made for the walk (the body of its creation), in place of the seed's game.
        QTest::addColumn<QString>("create");
        // What soccer, futsal and handball share after their start and first half.
        const QStringList soccerLikeEnd{
            "period break: CompletePeriodCommand",
            "second half: StartPeriodCommand",
            "after regular time: CompletePeriodCommand",
            "overtime: StartOvertimeCommand",
            "overtime paused: PauseCommand",
            "overtime break: ResumeGameCommand CompletePeriodCommand",
            "shoot-out: StartBullitsCommand",
            "shoot-out kicks: GoalBullitCommand:left MissBullitCommand:right GoalBullitCommand:left",
            "complete: CompleteGameCommand"};
        // The review is switched on within the pause and off again, after which the game is still
        // paused; that is why the next step begins with ResumeGameCommand. The steps depend on
        // their order, each starting from the state the one before left.
        QTest::newRow("soccer") << 101
                                << (QStringList{"playing: StartGameCommand",
                                                "paused: PauseCommand",
                                                "video review: ToggleVARCommand",
                                                "paused after the review: ToggleVARCommand",
                                                "fouls and cards: ResumeGameCommand FoulCommand:left YellowCardCommand:left RedCardCommand:right PossessionCommand:left",
                                                "penalty awaited: PenaltyCommand:left",
                                                "penalty taken: GoalBullitCommand:left"}
                                    + soccerLikeEnd)
                                << QStringList{"paused", "video review"} << QString();
        // Three players are removed, two on the left and one on the right, and the next step ends
        // the period with the removals still running.
        QTest::newRow("hockey") << 102
                                << QStringList{"playing: StartGameCommand",
                                               "paused: PauseGameCommand",
                                               "video review: ToggleVARCommand",
                                               "timeout: ToggleVARCommand ResumeGameCommand TimeoutCommand",
                                               "removals: ResumeGameCommand PossessionCommand:right RemovePlayerCommand:left RemovePlayerCommand:right RemovePlayerCommand:left",
                                               "period break with removals: CompletePeriodCommand",
                                               "second period: StartPeriodCommand",
                                               "third period: CompletePeriodCommand StartPeriodCommand",
                                               "after regular time: CompletePeriodCommand",
                                               "overtime: StartOvertimeCommand",
                                               "overtime break: CompletePeriodCommand",
                                               "shoot-out: StartBullitsCommand",
                                               "shoot-out shots: GoalBullitCommand:left MissBullitCommand:right",
                                               "complete: CompleteGameCommand"}
                                << QStringList{"paused"} << QString();
        // Shared by two sports below. A step may pass through several states and is checked only
        // at its end: "fourth quarter" ends the second quarter, plays the third and starts the
        // fourth with four commands.
        const QStringList basketLike{"playing: StartGameCommand",
                                     "paused: PauseGameCommand",
                                     "timeout: ResumeGameCommand TimeoutCommand:left",
                                     "foul: ResumeGameCommand FoulCommand:left",
                                     "free throws: TwoFreeThrowCommand:left",
                                     "free throws taken: PointFreeThrowCommand:right MissFreeThrowCommand:right",
                                     "quarter break: CompletePeriodCommand",
                                     "second quarter: StartPeriodCommand",
                                     "fourth quarter: CompletePeriodCommand StartPeriodCommand CompletePeriodCommand StartPeriodCommand",
                                     "after regular time: CompletePeriodCommand",
                                     "overtime: StartOvertimeCommand",
                                     "overtime paused: PauseGameCommand",
                                     "overtime break: ResumeGameCommand CompleteOvertimeCommand",
                                     "complete: CompleteGameCommand"};
        QTest::newRow("basketball") << 103 << basketLike << QStringList{} << QString();
        QTest::newRow("tennis") << 104
                                << QStringList{"warm-up: StartWarmUpCommand", "playing: StartGameCommand", "timeout: TimeoutCommand",
                                               "complete: ResumeGameCommand CompleteGameCommand"}
                                << QStringList{} << QString();
        QTest::newRow("volleyball") << 107
                                    << QStringList{"playing: StartCommand", "timeout: TimeoutCommand:left",
                                                   "complete: ResumeGameCommand CompleteGameCommand"}
                                    << QStringList{} << QString();
        QTest::newRow("boxing") << 111
                                << QStringList{"playing: StartGameCommand", "paused: PauseCommand", "timeout: ResumeCommand TimeoutCommand",
                                               "round break: ResumeCommand CompletePeriodCommand", "second round: StartPeriodCommand",
                                               "complete: CompleteGameCommand"}
                                << QStringList{} << QString();
        QTest::newRow("tabletennis") << 112
                                     << QStringList{"playing: StartGameCommand StartSetCommand", "timeout: TimeoutCommand:left",
                                                    "set complete: ResumeCommand ServeCommand:left PointCommand:left CompleteSetCommand", "second set: StartSetCommand",
                                                    "complete: CompleteGameCommand"}
                                     << QStringList{} << QString();
        QTest::newRow("billiard") << 114 << QStringList{"playing: ServeCommand:left", "complete: CompleteGameCommand"} << QStringList{} << QString();
        // Six fouls of one side in a row, then removals, so that the counts and marks of both are
        // on the page while the later states are checked.
        QTest::newRow("futsal") << 115
                                << (QStringList{"playing: StartGameCommand",
                                                "paused: PauseCommand",
                                                "video review: ToggleVARCommand",
                                                "timeout: ToggleVARCommand ResumeGameCommand TimeoutCommand",
                                                "fouls: ResumeGameCommand FoulCommand:left FoulCommand:left FoulCommand:left FoulCommand:left FoulCommand:left FoulCommand:left",
                                                "removals: RemovePlayerCommand:left RemovePlayerCommand:right RemovePlayerCommand:left",
                                                "removals paused: PauseCommand",
                                                "penalty awaited: ResumeGameCommand PenaltyCommand:right",
                                                "penalty taken: MissBullitCommand:right"}
                                    + soccerLikeEnd)
                                << QStringList{"period break"} << QString();
        QTest::newRow("badminton") << 116 << QStringList{"playing: ServeCommand:left", "timeout: TimeoutCommand:left",
                                                         "complete: ResumeGameCommand CompleteGameCommand"}
                                   << QStringList{} << QString();
        // Darts: a game like the seed's, created with five legs to win and played to 5:4, so that
        // the legs so far fill the line between the scores. Each leg is nine darts of its winner
        // (T20 six times, T19, D12), the other side missing between.
        const auto leg = [](const QString &winner, bool atTheBoard) {
            const QString loser = winner == QLatin1String("left") ? QStringLiteral("right") : QStringLiteral("left");
            const QString three = QStringLiteral(" PointCommand=T20 PointCommand=T20 PointCommand=T20");
            const QString misses = QStringLiteral(" ThrowCommand:%1 MissCommand MissCommand MissCommand").arg(loser);
            // The winner's three turns bring 180, 180 and 60 + 57 + 24 = 141, together the 501 of
            // a leg. `atTheBoard` drops the first ThrowCommand where the step before has already
            // sent that side to throw, as in leg one.
            return (atTheBoard ? QString() : QStringLiteral(" ThrowCommand:") + winner) + three + misses
                   + QStringLiteral(" ThrowCommand:") + winner + three + misses
                   + QStringLiteral(" ThrowCommand:%1 PointCommand=T20 PointCommand=T19 PointCommand=D12").arg(winner);
        };
        QStringList darts{"playing: ThrowCommand:left"};
        // Odd legs go to the left and even ones to the right, so the left wins legs 1, 3, 5, 7 and
        // 9 and the right wins four: 5:4. The left reaches its fifth leg only with the last, so
        // the game stays open until then.
        for (int number = 1; number <= 9; ++number)
            darts << (number == 9 ? QStringLiteral("nine legs:") : QStringLiteral("leg %1:").arg(number))
                         + leg(number % 2 == 1 ? QStringLiteral("left") : QStringLiteral("right"), number == 1);
        // The 117 is replaced by the created game's ID in sportPages. "@small" asks for a second
        // picture at the smallest window, where the line of legs has the least room.
        QTest::newRow("darts") << 117 << darts << QStringList{"nine legs@small"}
                               << QStringLiteral(R"({"Type": 21, "Title": "Darts Championship", "Team1ID": 65, "Op1": "Alex Marlow",)"
                                                 R"( "Team2ID": 66, "Op2": "Sam Okafor", "Config": {"WinSet": 5, "DeciderType": 1}})");
        QTest::newRow("cricket") << 118
                                 << QStringList{"playing: StartGameCommand", "ball: ServeCommand:left", "timeout: TimeoutCommand:left",
                                                "over complete: ResumeCommand CompleteOverCommand", "next over: StartOverCommand",
                                                "complete: CompleteGameCommand"}
                                 << QStringList{} << QString();
        // The two steps before the long one bring one round each, and its twelve repeats bring the
        // count to fourteen. Every mark then has to share the panel with thirteen others, which
        // puts ShootoutFindings to work.
        QTest::newRow("penalty") << 120
                                 << QStringList{"playing: StartGameCommand", "first shot: FirstShootCommand:left",
                                                "shots: GoalPenaltyCommand:left MissPenaltyCommand:right",
                                                "level: MissPenaltyCommand:left GoalPenaltyCommand:right",
                                                // Level after every round, on to a sudden death of 14 rounds.
                                                "fourteen rounds:" + QStringLiteral(" GoalPenaltyCommand:left GoalPenaltyCommand:right").repeated(12),
                                                "complete: CompleteGameCommand"}
                                 << QStringList{"fourteen rounds"} << QString();
        // These commands carry the side in their names and so get no ":left" or ":right", which
        // RunStep would turn into a parameter.
        QTest::newRow("rounds") << 123
                                << QStringList{"playing: StartGameCommand", "timeout: LeftPlayerTimeoutCommand",
                                               "points: ResumeGameCommand LeftPlayerPointCommand RightPlayerPointCommand",
                                               "complete: CompleteGameCommand"}
                                << QStringList{} << QString();
        QTest::newRow("icebasketball") << 124 << basketLike << QStringList{} << QString();
        QTest::newRow("kabaddi") << 125
                                 << QStringList{"playing: StartGameCommand", "attack: AttackCommand:left",
                                                "removals: StopAttackCommand:left RemovePlayerCommand:left RemovePlayerCommand:right",
                                                "paused: PauseCommand", "timeout: ResumeGameCommand TimeoutCommand",
                                                "half break: ResumeGameCommand CompletePeriodCommand", "second half: StartPeriodCommand",
                                                "complete: CompleteGameCommand"}
                                 << QStringList{} << QString();
    }

    // A sport's management page taken over from the live list, before its start and in play; then
    // walked through its states, each checked at 1280x800 and at the smallest window the client
    // allows.
    void sportPages()
    {
        QFETCH(int, game);
        QFETCH(QStringList, states);
        QFETCH(QStringList, pictures);
        QFETCH(QString, create);
        // The row's tag is the sport's name in the findings and in the names of the pictures.
        const QString sport = QString::fromLatin1(QTest::currentDataTag());
        // Each game starts from the league's seed, with nothing taken over.
        if (NavigationService::RootFrame()->CurrentPage() != NavigationService::AuthView) {
            // Signs out before the reset, as in Visit, so the client does not keep a game that the
            // reset server no longer knows as taken over.
            QVERIFY(NavigationService::GoAuthPage(false));
            QVERIFY(Shown(QStringLiteral("AuthView")));
        }
        m_server->resetToSeed();
        if (!create.isEmpty()) {
            // The created game takes the place of the seed's one from here on; an ID of 0 means
            // the server refused it, and the body is printed.
            game = CreateGame(create);
            QVERIFY2(game > 0, qPrintable(create));
        }
        GoLiveList();
        if (!create.isEmpty()) {
            // The reload makes sure that the list holds the new game before it is searched, and
            // the wait after it covers the time until the answer is in.
            Run(ViewModel(), "RefreshGamesListCommand");
            QTRY_VERIFY([game] {
                for (const auto &listed : App::Games()->Games()) {
                    if (listed->ID() == game)
                        return true;
                }
                return false;
            }());
        }
        Kelvane::Client::Model::GameModel::GamePtr record;
        for (const auto &listed : App::Games()->Games()) {
            if (listed->ID() == game)
                record = listed;
        }
        QVERIFY(record);
        // Takes the game over, which leads to its management page; no page is named here, because
        // each sport has its own.
        App::Games()->ManageGame(record, false);
        QObject *managed = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            // The live list's view model is ignored until the page has changed, and the game must
            // be active before its commands can be run.
            QObject *vm = NavigationService::RootFrame()->CurrentPage() != NavigationService::AvailableGamesView ? ViewModel() : nullptr;
            managed = vm ? vm->property("Game").value<QObject *>() : nullptr;
            return managed && managed->property("IsActive").toBool();
        }, 10000));
        // Waits for whichever page has come up to stand still, by asking for the very name it
        // bears.
        QVERIFY(Shown(Page()->objectName()));
        QObject *vm = ViewModel();
        QStringList findings;
        const QList<QSize> smallest{QSize(1280, 800), m_window->minimumSize()};
        // A game that the seed already has under way has no waiting state, so these two checks are
        // skipped for it.
        if (!managed->property("IsStarted").toBool()) {
            Check(sport + QStringLiteral(" page before the start"), sport + QStringLiteral("-page-start"), findings, {QSize(1280, 800), QSize(1920, 1080)},
                  [this](const QSize &, const QString &place, QStringList &found) { ClockTooltipFindings(place, found); });
            Check(sport + QStringLiteral(" page, waiting"), QString(), findings, {m_window->minimumSize()},
                  [this](const QSize &, const QString &place, QStringList &found) { ClockTooltipFindings(place, found); });
        }
        for (const QString &step : std::as_const(states)) {
            const QString state = step.section(QLatin1Char(':'), 0, 0);
            // Splits at the first colon only, so the sides stay with their commands: "free throws:
            // TwoFreeThrowCommand:left" gives the state "free throws" and the one command
            // "TwoFreeThrowCommand:left".
            const QStringList commands = step.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &command : commands) {
                RunStep(vm, command);
                // RunStep's failed checks return from RunStep alone. Without this the walk would
                // go on from a state it did not reach and report faults that are none.
                if (QTest::currentTestFailed())
                    return;
                // The page shows a refusal of the service as a notice, so a command can run
                // without error and still have had no effect.
                const QString refused = vm->property("ErrorNotice").toString();
                QVERIFY2(refused.isEmpty(), qPrintable(QStringLiteral("%1, %2: %3 refused: %4").arg(sport, state, command, refused)));
            }
            // "state@small": the state's picture is also kept at the smallest window.
            const bool smallPicture = pictures.contains(state + QStringLiteral("@small"));
            // "video review" of soccer becomes "soccer-page-video-review"; the replacement works
            // on a copy, as the state itself is still needed for the findings. An empty name keeps
            // no picture.
            QString picture = pictures.contains(state) || smallPicture
                                  ? sport + QStringLiteral("-page-") + QString(state).replace(QLatin1Char(' '), QLatin1Char('-'))
                                  : QString();
            QList<QSize> sizes = smallest;
            // In play, the page is also checked on the large screen, and is the page's picture.
            if (state == QLatin1String("playing")) {
                picture = sport + QStringLiteral("-page");
                sizes.append(QSize(1920, 1080));
            }
            // The extra checks run at each size in a fixed order: the sides are scrolled and put
            // back first, and the clock is hovered last, so neither disturbs the checks between.
            Check(QStringLiteral("%1 page, %2").arg(sport, state), picture, findings, sizes,
                  [this, state, picture, smallPicture](const QSize &size, const QString &place, QStringList &found) {
                      found << SideFindings(size, place) << SituationFindings(place) << NameFindings(place)
                            << ShootoutFindings(place) << HiddenControlFindings(place);
                      // The tool tip is checked in one state in play, besides those before the
                      // start, since each hover costs the waits for the tip to come and go.
                      if (state == QLatin1String("playing"))
                          ClockTooltipFindings(place, found);
                      // Only the smallest window is narrower than 1280 here, so exactly that one
                      // gets the extra picture, with its size in the name.
                      if (smallPicture && size.width() < 1280)
                          SavePicture(QStringLiteral("%1-%2x%3").arg(picture).arg(size.width()).arg(size.height()));
                  });
        }
        Report(findings);
    }

private:
    // Runs one command of a page's walk ("Name" or "Name:left" / "Name:right") and waits for its
    // answer; a question it asks is answered yes.
    void RunStep(QObject *vm, const QString &step)
    {
        using Kelvane::Client::Helpers::DialogRequest;
        // "GoalBullitCommand:left" gives the name and a side; "PointCommand=T20" gives the name
        // and the value T20; a bare name gives neither. A step has a side or a value, and the side
        // wins if both were written.
        const QString name = step.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('='), 0, 0);
        const QString side = step.section(QLatin1Char(':'), 1);
        const QString value = step.section(QLatin1Char('='), 1);
        QVariant parameter;
        // A side is passed as the view model's own object for it, a value as plain text, and a
        // bare command gets an empty parameter.
        if (!side.isEmpty())
            parameter = vm->property(side == QLatin1String("left") ? "LeftPlayer" : "RightPlayer");
        else if (!value.isEmpty())
            parameter = value;
        auto *command = vm->property(name.toLatin1().constData()).value<ICommand *>();
        QVERIFY2(command, qPrintable(name));
        // Checked because a button bound to the command would be disabled in this state: the walk
        // may do only what the operator could.
        QVERIFY2(command->CanExecute(parameter), qPrintable(name));
        // The buttons' lock of the command before has passed.
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));
        // Runs after the lock has lifted; a command started while the buttons are locked would not
        // match what the operator can do.
        command->Execute(parameter);
        // A question is given 300 ms to appear and is then answered with its primary button. A
        // command that asks nothing goes on after that time.
        if (QTest::qWaitFor([] { return DialogService::Instance()->Current() != nullptr; }, 300))
            DialogService::Instance()->Current()->Close(DialogRequest::Result::Primary);
        // The lock may be set again by this command, so its release is awaited before the next
        // step or measurement.
        QVERIFY(QTest::qWaitFor([vm] { return vm->property("IsButtonsEnabled").toBool(); }, 5000));
        // The answer and the updates after it.
        QTest::qWait(300);
    }

    // Makes a live game on the stand-in, as the demo operator's creation form sends it: its id, or
    // 0 when it is refused.
    qint64 CreateGame(const QString &body)
    {
        const auto send = [this](const QString &path, const QByteArray &content, const QString &token) {
            Standin::StandinServer::RawRequest request;
            request.method = QStringLiteral("POST");
            request.url = m_server->baseUrl().resolved(QUrl(path));
            request.body = content;
            request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
            if (!token.isEmpty())
                request.headers.append({QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8()});
            return QJsonDocument::fromJson(m_server->answer(request).reply.body).object().value(QLatin1String("Data"));
        };
        // The first of two requests: the token it brings is needed to authorise the second. The
        // account is the same one that SignIn uses, so the game belongs to the operator who then
        // opens it.
        const QString token = send(QStringLiteral("account/auth"),
                                   QJsonDocument(QJsonObject{{QStringLiteral("Username"), QStringLiteral("demo")},
                                                             {QStringLiteral("Password"), QStringLiteral("demo")}})
                                       .toJson(QJsonDocument::Compact),
                                   QString())
                                  .toObject()
                                  .value(QLatin1String("Access_token"))
                                  .toString();
        if (token.isEmpty())
            return 0;
        // An answer without an ID reads as 0, which the caller takes for a refusal.
        return send(QStringLiteral("games/creategame"), body.toUtf8(), token).toObject().value(QLatin1String("ID")).toInteger();
    }

    // With KELVANE_SCREENSHOTS_DIR set, the automatic renderer's run keeps the window as it is now.
    void SavePicture(const QString &name)
    {
        const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
        if (folder.isEmpty() || g_renderer != QLatin1String("software"))
            return;
        // Takes a new frame instead of the one Check measured, so it shows the window after the
        // extra checks have run.
        const QImage frame = LayoutCheck::SettledFrame(m_window);
        QVERIFY(!frame.isNull() && frame.save(folder + QLatin1Char('/') + name + QLatin1Char('-') + m_language + QStringLiteral(".png")));
    }
};

// The test's own X server, on a display number the server picks; its pid, or -1.
static pid_t StartXServer()
{
    int pipeEnds[2];
    // The pipe brings the display number back from the server; it must exist before the fork so
    // that both processes hold its ends.
    if (pipe(pipeEnds) != 0)
        return -1;
    // Forked before there is an application object, so the child does not inherit a connection or
    // threads of Qt.
    const pid_t server = fork();
    if (server == 0) {
        close(pipeEnds[0]);
        // The child passes on the number of the pipe's writing end, which stays open across the
        // exec because it was made without the close-on-exec flag.
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset",
               static_cast<char *>(nullptr));
        // Reached only when Xvfb could not be started. _exit leaves at once, without running the
        // exit handlers or flushing the buffers copied from the parent.
        _exit(127);
    }
    // The parent's copy of the writing end has to be closed, or the read below would wait forever
    // when the server dies without writing a number.
    close(pipeEnds[1]);
    std::string display;
    char c = 0;
    // Reads up to the line's end, or to the end of the pipe if the server gave up. This also waits
    // until the server is ready, since it writes the number once it can take connections.
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        display += c;
    close(pipeEnds[0]);
    // A failed fork ends here as well: with no writer left, the read returns at once and the
    // number stays empty.
    if (server < 0 || display.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return -1;
    }
    // A server that answered "99" gives DISPLAY ":99". It has to be set before the application is
    // made, which connects to that display.
    setenv("DISPLAY", (":" + display).c_str(), 1);
    return server;
}

int main(int argc, char *argv[])
{
    // Comes before everything of Qt, both for the fork and because the platform plugin reads
    // DISPLAY when the application starts.
    const pid_t server = StartXServer();
    if (server < 0)
        return 1;
    // A real X11 window, whatever the suite runs the other tests on; the renderer is chosen here.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Left set, this variable could choose the scene graph's backend in place of the choice made
    // below.
    unsetenv("QT_QUICK_BACKEND");
    // Stays a failure unless the tests have run and given their own result.
    int result = 1;
    {
        // The inner block ends the application's life before the X server is stopped; a client
        // that loses its display while running would be torn down by the error.
        QGuiApplication application(argc, argv);
        const bool forced = qEnvironmentVariable("KELVANE_LAYOUT_RENDERER") == QLatin1String("opengl");
        using Kelvane::Platform::Window::SceneGraphSelection;
        // With "opengl" asked for, the probe is not run; otherwise the client's own selection
        // decides, with its automatic setting and its own probe, so the tests see what a user of
        // this machine sees.
        const bool software = !forced
                              && SceneGraphSelection::UseSoftware(Kelvane::Platform::AppConfiguration::SceneGraph::Automatic,
                                                                  &SceneGraphSelection::ProbeOpenGLRenderer);
        // Must come before the first Quick window is made, as the graphics interface cannot be
        // changed afterwards.
        QQuickWindow::setGraphicsApi(software ? QSGRendererInterface::Software : QSGRendererInterface::OpenGL);
        g_renderer = software ? QStringLiteral("software") : QStringLiteral("opengl");
        LayoutUiTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    kill(server, SIGTERM);
    // Collects the stopped server, so it is gone before the test process ends and does not stay
    // behind as a zombie.
    waitpid(server, nullptr, 0);
    return result;
}

#include "tst_layout_ui.moc"
