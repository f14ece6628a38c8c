#pragma once

// Plays one live game of the league stand-in to its end through the client's own layers, as an
// operator does: the sport's management view model (built as navigation builds it) with its
// service and the API client over loopback, and its page loaded around it, whose buttons say what
// is offered in each situation. Before every scripted press, each button the page offers that was
// not yet pressed in that situation is pressed once and undone where the game offers the undo.
// Every request the client sends must be accepted, and after every answer the page's texts must
// show what the stand-in holds.

#include "../../support/GameManageFakes.h"
#include "../../unit/hockey/ActionLogCapture.h"
#include "../standin/StandinTestClient.h"

#include "core/StandinServer.h"

#include "api/datacontract/response/GameContract.h"
#include "api/enums/ErrorType.h"
#include "client/commands/ICommand.h"
#include "client/composition/SportRegistry.h"
#include "client/model/data/Game.h"
#include "client/viewmodels/games/BaseGameManageViewModel.h"
#include "client/viewmodels/games/GameManageContext.h"
#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"
#include "platform/ManualDispatcherTimer.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QJsonObject>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace WholeMatch {

using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::ViewModels::Games::BaseGameManageViewModel;

// A check of one side's text against the stand-in's game: the view model's property (without
// Left or Right) and how the side's value is read from the stand-in's game answer (a null text
// where the check does not apply).
struct SideCheck
{
    QString Property;
    std::function<QString(const QJsonObject &game, OpponentSide side)> Expected;
};

// What one whole match did: the situations gone through, the presses by command, the refusals.
struct Tally
{
    QStringList States;
    QStringList Pressed;
    int Presses = 0;
    int Refused = 0;
};

// One button of the page that can be pressed now.
struct Offer
{
    QString Command;
    QVariant Parameter;
    ICommand *Relay = nullptr;
};

// "Score" part `part` (parts separated by '|', home and away by ':'), the side's half.
inline QString ScorePart(const QJsonObject &game, OpponentSide side, int part)
{
    const QStringList parts = game.value(QLatin1String("Score")).toString().split(QLatin1Char('|'));
    if (part >= parts.size())
        return QString();
    const QStringList halves = parts.at(part).split(QLatin1Char(':'));
    const qsizetype index = side == OpponentSide::Home ? 0 : 1;
    return index < halves.size() ? halves.at(index).trimmed() : QString();
}

// A member of the stand-in's game by its home and away names.
inline QString Member(const QJsonObject &game, OpponentSide side, const char *home, const char *away)
{
    const QJsonValue value = game.value(QLatin1String(side == OpponentSide::Home ? home : away));
    return value.isDouble() ? QString::number(value.toInteger()) : value.toString();
}

class Driver
{
public:
    // How many situations deep the presses of a situation reached by an explored press go.
    static constexpr int kExploreDepth = 2;

    Driver(Standin::StandinServer &server, StandinTestClient &control, QQmlEngine &engine, FakeShell &shell,
           ActionLogCapture &log)
        : m_server(server)
        , m_control(control)
        , m_engine(engine)
        , m_shell(shell)
        , m_log(log)
    {
    }

    ~Driver() { Close(); }

    // Takes the game over through the sport's view model and shows its page; empty when done.
    QString Open(int sport, int id, QList<SideCheck> checks)
    {
        Kelvane::Api::DataContract::Response::GameContract contract;
        contract.ID = id;
        contract.Sport = static_cast<Kelvane::Api::Enums::Sport>(sport);
        std::shared_ptr<Kelvane::Client::Model::Data::Game> game(Kelvane::Client::Model::Data::Game::FromContract(&contract));
        game->setID(id);
        return Open(sport, std::move(game), std::move(checks));
    }

    // The same with a record the live games list handed over (the one navigation gives the page);
    // with a board session, the sport's board is built over the managed game too.
    QString Open(int sport, std::shared_ptr<Kelvane::Client::Model::Data::Game> record, QList<SideCheck> checks,
                 Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession *boards = nullptr)
    {
        using namespace Kelvane::Client;
        m_id = int(record->ID());
        m_checks = std::move(checks);
        const Composition::SportRow *row = Composition::SportRegistry::ForSport(sport);
        if (!row)
            return QStringLiteral("no sport row for %1").arg(sport);
        m_game = std::move(record);
        m_vm.reset(qobject_cast<BaseGameManageViewModel *>(row->CreateViewModel(m_game.get(), nullptr)));
        if (!m_vm)
            return QStringLiteral("no view model for %1").arg(sport);
        QSignalSpy accepted(m_vm->Model(), &Model::GameServices::GameService::AnswerAccepted);
        if (!QTest::qWaitFor([&accepted] { return accepted.size() >= 2; }, 5000) || !m_game->IsActive())
            return QStringLiteral("game %1 was not taken over").arg(m_id);
        for (int i = 0; i < m_vm->metaObject()->propertyCount(); ++i) {
            const QMetaProperty property = m_vm->metaObject()->property(i);
            if (auto *relay = property.read(m_vm.get()).value<ICommand *>())
                m_names.insert(relay, QString::fromLatin1(property.name()));
        }
        if (boards && row->CreateBoard)
            m_board.reset(row->CreateBoard(boards));
        const QString page = row->Page.mid(row->Page.indexOf(QLatin1Char('.')) + 1);
        m_view = std::make_unique<QQuickView>(&m_engine, nullptr);
        m_view->setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(m_vm.get())}});
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(1600, 1050);
        m_view->setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Games/%1.qml").arg(page)));
        if (!m_view->rootObject())
            return QStringLiteral("no page %1").arg(page);
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return QStringLiteral("page %1 not shown").arg(page);
        return Verify(QStringLiteral("take-over"));
    }

    void Close()
    {
        m_shell.AnswerAllNo();
        m_view.reset();
        if (m_board)
            m_board->Destroy();
        m_board.reset();
        if (m_vm)
            m_vm->Destroy();
        m_vm.reset();
        m_game.reset();
    }

    // Runs the script: each step is "Command", "Command:L" or ":R" (the side shown on the left or
    // the right), "Command:value" (the button's parameter), "…*N" for N presses, and "…=answer"
    // for the dialog it opens; "Rally:L" serves where a serve is awaited, then wins the point. "Color:L=#RRGGBB", "Time=seconds", "Ticker", "Tech", "Undo" and
    // "Complete" run the top bar's and the edit mode's commands. Empty when every step was
    // offered, accepted and shown (and, unless `partly`, the game is complete at the end).
    QString Play(const QStringList &script, bool partly = false)
    {
        for (const QString &line : script) {
            QString step = line;
            // "!Command": a command that decides the game, pressed only where the script says.
            if (step.startsWith(u'!')) {
                m_reserved.insert(step.mid(1) + QStringLiteral("Command"));
                continue;
            }
            QString answer;
            int repeat = 1;
            if (const qsizetype eq = step.indexOf(QLatin1Char('=')); eq >= 0) {
                answer = step.mid(eq + 1);
                step.truncate(eq);
            }
            if (const qsizetype star = step.indexOf(QLatin1Char('*')); star >= 0) {
                // "…*~": as long as it is offered, at least once.
                repeat = step.mid(star + 1) == QLatin1String("~") ? -1 : step.mid(star + 1).toInt();
                step.truncate(star);
            }
            const qsizetype colon = step.indexOf(QLatin1Char(':'));
            const QString name = colon < 0 ? step : step.left(colon);
            const QString param = colon < 0 ? QString() : step.mid(colon + 1);
            for (int i = 0; repeat < 0 ? i < 500 : i < repeat; ++i) {
                if (const QString error = Explore(); !error.isEmpty())
                    return error;
                // A press that decided the game ends the match.
                if (m_game->IsComplete() && !m_game->IsUndoAvailable())
                    return Mismatches();
                if (repeat < 0 && i > 0 && !Offers(Offered(), name, param))
                    break;
                if (const QString error = Step(name, param, answer); !error.isEmpty())
                    return QStringLiteral("step \"%1\" (%2 of %3): %4").arg(line).arg(i + 1).arg(repeat).arg(error);
            }
        }
        if (!partly && !m_game->IsComplete())
            return QStringLiteral("the script ended with the game not complete, in %1").arg(State());
        return Mismatches();
    }

    // The texts that differed from the stand-in's, the first few of each kind.
    [[nodiscard]] QString Mismatches() const { return m_mismatches.join(QStringLiteral("\n")); }

    [[nodiscard]] const Tally &Done() const { return m_tally; }
    [[nodiscard]] BaseGameManageViewModel *Vm() const { return m_vm.get(); }

    // The situation as the page names it, with the sides' control states.
    [[nodiscard]] QString State() const
    {
        QString state;
        if (QObject *states = m_view->rootObject()->findChild<QObject *>(QStringLiteral("GameControlsStates")))
            state = states->property("state").toString();
        for (const char *side : {"LeftPlayerState", "RightPlayerState"}) {
            const QVariant value = m_vm->property(side);
            if (value.isValid())
                state += QLatin1Char('/') + QString::number(value.toInt());
        }
        return state;
    }

    // The serve (bowling, raiding) markers a finished match still shows: the page's markers and
    // its view model's flags, and the board's flags.
    [[nodiscard]] QStringList ServeMarksShown() const
    {
        QStringList shown;
        static const QRegularExpression marker(QStringLiteral("Serve(Indicator|Circle|Block|Icon)$"));
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (marker.match(item->objectName()).hasMatch())
                shown << QStringLiteral("page ") + item->objectName();
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                walk(child);
        };
        if (m_view && m_view->rootObject())
            walk(m_view->rootObject());
        for (const char *flag : {"IsLeftPlayerServe", "IsRightPlayerServe", "IsLeftPlayerInAttack", "IsRightPlayerInAttack"}) {
            if (m_vm->property(flag).toBool())
                shown << QStringLiteral("page ") + QLatin1String(flag);
            if (m_board && m_board->property(flag).toBool())
                shown << QStringLiteral("board ") + QLatin1String(flag);
        }
        return shown;
    }

    // What the page of a complete game offers that the league refuses for a complete game: the top
    // bar's items, and every button of the page, in edit mode and out of it, but those that only
    // change what this client shows (the way back, the board, the sides' order, the edit mode).
    [[nodiscard]] QStringList CompleteGameOffers() const
    {
        QStringList offered;
        auto *bar = m_view->rootObject()->findChild<QObject *>(QStringLiteral("TopPanel"));
        if (!bar)
            return {QStringLiteral("(no top bar)")};
        if (bar->property("isUndoVisible").toBool() && bar->property("isUndoEnabled").toBool())
            offered << QStringLiteral("top bar: Undo");
        for (const char *item : {"isCompleteVisible", "isTickerTextVisible", "isTechMessageVisible", "isTimePauseAvailable",
                                 "isResumeTimePauseAvailable", "isEditAvailable"}) {
            if (bar->property(item).toBool())
                offered << QStringLiteral("top bar: ") + QLatin1String(item);
        }
        static const QStringList local{QStringLiteral("GoGamesListCommand"), QStringLiteral("ShowScoreboardCommand"),
                                       QStringLiteral("RotateGameCommand"), QStringLiteral("RotateScoreboardCommand"),
                                       QStringLiteral("ToggleEditModeCommand")};
        const auto walkPage = [&](const QString &mode) {
            // The edit mode's buttons that run their command by themselves.
            static const QStringList editButtons{QStringLiteral("EditColorButton"), QStringLiteral("TimeEditButton"),
                                                 QStringLiteral("RemovePlayerButton"), QStringLiteral("RestorePlayerButton")};
            std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (!item->isVisible())
                    return;
                if (editButtons.contains(item->objectName()) && !offered.contains(mode + item->objectName()))
                    offered << mode + item->objectName();
                if (!item->isEnabled())
                    return;
                if (auto *relay = qobject_cast<ICommand *>(item->property("command").value<QObject *>())) {
                    const QString name = m_names.value(relay, QStringLiteral("(a command of no name)"));
                    const QString label = mode + name.chopped(name.endsWith(QLatin1String("Command")) ? 7 : 0);
                    if (!local.contains(name) && relay->CanExecute(item->property("commandParameter")) && !offered.contains(label))
                        offered << label;
                }
                const QList<QQuickItem *> children = item->childItems();
                for (QQuickItem *child : children)
                    walk(child);
            };
            walk(qobject_cast<QQuickItem *>(m_view->rootObject()));
        };
        walkPage(QString());
        // An operator who was in edit mode when the game ended.
        const bool wasEditing = m_vm->IsEditMode();
        if (!wasEditing)
            m_vm->ToggleEditModeCommand()->Execute({});
        walkPage(QStringLiteral("edit mode: "));
        if (m_vm->IsEditMode() != wasEditing)
            m_vm->ToggleEditModeCommand()->Execute({});
        return offered;
    }

private:
    // Presses each offered button not pressed yet in this situation, then undoes it where the game
    // offers the undo, so that the script goes on from where it was. A press that leads into
    // another situation explores that one too before its undo (a few levels deep): a situation
    // that only an explored press reaches (an in-game penalty, a timeout, a foul's free throws)
    // has its buttons pressed as well.
    QString Explore(int depth = 0)
    {
        for (;;) {
            const QString state = State();
            if (!m_tally.States.contains(state))
                m_tally.States << state;
            const QList<Offer> offers = Offered();
            auto fresh = std::find_if(offers.cbegin(), offers.cend(), [&](const Offer &offer) {
                return !m_explored.contains(Explored(state, offer)) && !m_reserved.contains(offer.Command);
            });
            if (fresh == offers.cend())
                return QString();
            const Offer offer = *fresh;
            m_explored.insert(Explored(state, offer));
            const QString held = Situation(Held());
            if (const QString error = Press(offer.Relay, offer.Parameter, {}, Label(offer)); !error.isEmpty())
                return QStringLiteral("trying %1 in %2: %3").arg(Label(offer), state, error);
            if (m_game->IsComplete() && !m_game->IsUndoAvailable())
                return QString();
            // Only a press that moved the game is undone, and the undo must bring back where it was.
            const QString moved = Situation(Held());
            if (moved == held)
                continue;
            if (depth < kExploreDepth && State() != state) {
                if (const QString error = Explore(depth + 1); !error.isEmpty())
                    return QStringLiteral("after %1 in %2: %3").arg(Label(offer), state, error);
                if (m_game->IsComplete() && !m_game->IsUndoAvailable())
                    return QString();
            }
            if (m_game->IsUndoAvailable() && m_vm->IsButtonsEnabled()) {
                if (const QString error = Press(m_vm->UndoCommand(), {}, {}, QStringLiteral("Undo")); !error.isEmpty())
                    return QStringLiteral("undoing %1 in %2: %3").arg(Label(offer), state, error);
                if (const QString after = Situation(Held()); after != held)
                    return QStringLiteral("undoing %1 in %2 left the stand-in at %3, not at %4").arg(Label(offer), state, after, held);
            }
        }
    }

    // What counts as the same button in the same situation. The flow buttons (those of no side:
    // the next period, set or round) are tried in every period, since what comes next depends on
    // which period ended (the last round of a bout, the last quarter); a side's buttons once per
    // situation.
    [[nodiscard]] QString Explored(const QString &state, const Offer &offer) const
    {
        const QString label = Label(offer);
        if (offer.Parameter.isValid() && !offer.Parameter.isNull())
            return state + u'|' + label;
        return state + QStringLiteral("|period %1|").arg(m_game->Period()) + label;
    }

    // What an undo must bring back: the whole game but its clocks, its looks and who runs it.
    [[nodiscard]] static QString Situation(QJsonObject game)
    {
        for (const char *key : {"Time", "TotalTime", "TimeAttack", "WarmupTime", "Date", "isEnabledUndo", "LastAction",
                                "IsPlayTime", "Config", "Champ", "Subchamp", "Team1", "Team2", "CountXMsg",
                                "Ticker", "OperatorName", "OperatorID", "IsActive"})
            game.remove(QLatin1String(key));
        // A removal is part of the game; its clock is not (a removal the clock ended is gone).
        if (game.value(QLatin1String("RemovePlayers")).isArray()) {
            QJsonArray removals;
            for (const QJsonValue &removal : game.value(QLatin1String("RemovePlayers")).toArray()) {
                QJsonObject kept = removal.toObject();
                kept.remove(QLatin1String("Counter"));
                removals.append(kept);
            }
            game.insert(QLatin1String("RemovePlayers"), removals);
        }
        return QString::fromUtf8(QJsonDocument(game).toJson(QJsonDocument::Compact));
    }

    QString Step(const QString &name, const QString &param, const QString &answer)
    {
        if (name == QLatin1String("Undo")) {
            if (!m_game->IsUndoAvailable())
                return QStringLiteral("undo is not offered in %1").arg(State());
            return Press(m_vm->UndoCommand(), {}, {}, name);
        }
        if (name == QLatin1String("Ticker"))
            return Press(m_vm->ShowTickerEditorCommand(), {}, answer.isEmpty() ? QStringLiteral("Whole match") : answer, name);
        if (name == QLatin1String("Tech"))
            return Press(m_vm->ShowTechMessageEditorCommand(), {}, answer.isEmpty() ? QStringLiteral("Check the board") : answer,
                         name);
        if (name == QLatin1String("Complete"))
            return Press(m_vm->CompleteGameCommand(), {}, {}, name);
        if (name == QLatin1String("Color") || name == QLatin1String("Time"))
            return InEditMode(name, param, answer);
        QList<Offer> offers = Offered();
        // Between games the stand-in moves on by itself after a few seconds: the operator waits,
        // and the page's polls bring the next situation. The bound is generous: on a loaded
        // machine the polls of a sanitizer build come slowly.
        QDeadlineTimer patience(15000);
        while (!patience.hasExpired() && !Offers(offers, name, param)) {
            QTest::qWait(100);
            if (const QString error = Poll(QStringLiteral("the poll")); !error.isEmpty())
                return error;
            offers = Offered();
        }
        // "Rally:L": the serve awaited (by whichever side), then the rally's point.
        if (name == QLatin1String("Rally")) {
            for (const Offer &offer : std::as_const(offers)) {
                if (offer.Command == QLatin1String("ServeCommand")) {
                    if (const QString error = Press(offer.Relay, offer.Parameter, {}, Label(offer)); !error.isEmpty())
                        return error;
                    break;
                }
            }
            offers = Offered();
        }
        const QString wanted = (name == QLatin1String("Rally") ? QStringLiteral("Point") : name) + QStringLiteral("Command");
        for (const Offer &offer : offers) {
            if (offer.Command == wanted && (param.isEmpty() || ParamText(offer.Parameter) == param))
                return Press(offer.Relay, offer.Parameter, answer, Label(offer));
        }
        QStringList offered;
        for (const Offer &offer : offers)
            offered << Label(offer);
        return QStringLiteral("not offered in %1 (offered: %2); the stand-in holds %3")
            .arg(State(), offered.join(QStringLiteral(", ")), Situation(Held()));
    }

    // Whether the step can be pressed among these offers.
    [[nodiscard]] bool Offers(const QList<Offer> &offers, const QString &name, const QString &param) const
    {
        const QString wanted = (name == QLatin1String("Rally") ? QStringLiteral("Point") : name) + QStringLiteral("Command");
        return std::any_of(offers.cbegin(), offers.cend(), [&](const Offer &offer) {
            return (offer.Command == wanted && (param.isEmpty() || ParamText(offer.Parameter) == param))
                || (name == QLatin1String("Rally") && offer.Command == QLatin1String("ServeCommand"));
        });
    }

    // The colour and time editors are reached in edit mode, as on the page.
    QString InEditMode(const QString &name, const QString &param, const QString &answer)
    {
        m_vm->ToggleEditModeCommand()->Execute({});
        QString error;
        if (!m_vm->IsEditMode()) {
            error = QStringLiteral("edit mode did not turn on");
        } else if (name == QLatin1String("Time")) {
            if (!m_vm->property("CanEditTime").toBool())
                error = QStringLiteral("the time editor is not offered in %1").arg(State());
            else
                error = Press(m_vm->property("ShowTimeEditorCommand").value<ICommand *>(), {}, answer, name);
        } else {
            const bool left = param == QLatin1String("L");
            error = Press(left ? m_vm->ShowLeftPlayerColorEditorCommand() : m_vm->ShowRightPlayerColorEditorCommand(), {},
                          answer, name + u':' + param);
            const QString shown = (left ? m_vm->LeftPlayerColor() : m_vm->RightPlayerColor()).toUpper();
            if (error.isEmpty() && shown.right(6) != answer.toUpper().right(6))
                error = QStringLiteral("the colour %1 was chosen, the page shows %2").arg(answer, shown);
        }
        m_vm->ToggleEditModeCommand()->Execute({});
        return error;
    }

    // Every button of the page that is shown, enabled and whose command would run now, except the
    // top bar's (pressed by the script) and the danger mode's.
    [[nodiscard]] QList<Offer> Offered() const
    {
        static const QStringList skipped{
            QStringLiteral("GoGamesListCommand"), QStringLiteral("UndoCommand"), QStringLiteral("ShowScoreboardCommand"),
            QStringLiteral("CompleteGameCommand"), QStringLiteral("RotateGameCommand"),
            QStringLiteral("RotateScoreboardCommand"), QStringLiteral("ShowTickerEditorCommand"),
            QStringLiteral("ShowTechMessageEditorCommand"), QStringLiteral("ShowLeftPlayerColorEditorCommand"),
            QStringLiteral("ShowRightPlayerColorEditorCommand"), QStringLiteral("ToggleEditModeCommand"),
            QStringLiteral("ToggleDangerModeCommand"), QStringLiteral("ShowTimeEditorCommand")};
        QList<Offer> offers;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->isEnabled()) {
                if (auto *relay = qobject_cast<ICommand *>(item->property("command").value<QObject *>())) {
                    const QString name = m_names.value(relay);
                    const QVariant parameter = item->property("commandParameter");
                    const bool known = std::any_of(offers.cbegin(), offers.cend(), [&](const Offer &o) {
                        return o.Relay == relay && o.Parameter == parameter;
                    });
                    if (!name.isEmpty() && !skipped.contains(name) && !known && relay->CanExecute(parameter))
                        offers.append(Offer{name, parameter, relay});
                }
            }
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                walk(child);
        };
        walk(m_view->rootObject());
        return offers;
    }

    [[nodiscard]] QString ParamText(const QVariant &parameter) const
    {
        if (!parameter.isValid() || parameter.isNull())
            return QString();
        if (parameter.canConvert<int>() && parameter.metaType() != QMetaType::fromType<QString>()) {
            const int value = parameter.toInt();
            if (value == static_cast<int>(m_vm->LeftPlayer()))
                return QStringLiteral("L");
            if (value == static_cast<int>(m_vm->RightPlayer()))
                return QStringLiteral("R");
        }
        return parameter.toString();
    }

    [[nodiscard]] QString Label(const Offer &offer) const
    {
        const QString name = offer.Command.chopped(7);
        const QString param = ParamText(offer.Parameter);
        return param.isEmpty() ? name : name + u':' + param;
    }

    // The requests the stand-in received so far (read on from the last one counted: the journal
    // keeps only its latest entries).
    qsizetype Requests()
    {
        const QJsonArray fresh = m_server.journal().toJson(m_lastSeq);
        if (!fresh.isEmpty())
            m_lastSeq = fresh.last().toObject().value(QLatin1String("seq")).toInteger();
        for (const QJsonValue &entry : fresh)
            m_paths << RoutePath(entry.toObject().value(QLatin1String("path")).toString());
        m_requests += fresh.size();
        return m_requests;
    }

    // Presses one command, answers the dialogs it opens, waits for its answers and checks them.
    QString Press(ICommand *relay, const QVariant &parameter, const QString &answer, const QString &label)
    {
        if (!relay)
            return QStringLiteral("%1 has no command").arg(label);
        ++m_tally.Presses;
        if (!m_tally.Pressed.contains(label))
            m_tally.Pressed << label;
        m_log.Clear();
        const qsizetype before = Requests();
        relay->Execute(parameter);
        if (const QString error = Settle(before, answer); !error.isEmpty())
            return error;
        if (const QString error = Refusals(label); !error.isEmpty())
            return error;
        // A poll after every press: its answer, too, must be accepted and shown.
        if (const QString error = Poll(label + QStringLiteral(" (poll)")); !error.isEmpty())
            return error;
        if (!m_tally.States.contains(State()))
            m_tally.States << State();
        // WHOLE_MATCH_TRACE=1 lists every press with the situation it led to.
        if (qEnvironmentVariableIsSet("WHOLE_MATCH_TRACE"))
            qInfo().noquote() << label << "->" << State() << m_vm->LeftPlayerScore() << ':' << m_vm->RightPlayerScore();
        return Verify(label);
    }

    // One poll of the page, as its timer would fire it; its answer must be accepted.
    QString Poll(const QString &label)
    {
        m_log.Clear();
        const qsizetype polled = Requests();
        if (auto *poll = qobject_cast<Kelvane::Platform::ManualDispatcherTimer *>(m_vm->Model()->UpdateTimer());
            poll && poll->IsEnabled())
            poll->Fire();
        if (const QString error = Settle(polled, {}); !error.isEmpty())
            return error;
        return Refusals(label);
    }

    // Answers every dialog (confirmations yes, editors with `answer`), then waits until every
    // request that reached the stand-in has its answer in the client's records, and frees the
    // button lock.
    QString Settle(qsizetype before, const QString &answer)
    {
        int quiet = 0;
        for (int round = 0; round < 500 && quiet < 3; ++round) {
            QTest::qWait(5);
            bool asked = false;
            for (const FakeShell::Question &question : std::as_const(m_shell.Questions)) {
                if (question.Answered)
                    continue;
                asked = true;
                QVariant value;
                if (question.Kind == QLatin1String("Time"))
                    value = answer.toInt();
                else if (question.Kind == QLatin1String("Color") || question.Kind == QLatin1String("Ticker")
                         || question.Kind == QLatin1String("TechMessage"))
                    value = answer;
                m_shell.Answer(question.Kind, answer != QLatin1String("no"), value);
                break;
            }
            Requests();
            const bool answered = Answered(before);
            if (auto *lock = qobject_cast<Kelvane::Platform::ManualDispatcherTimer *>(m_vm->LockButtonsTimer());
                lock && lock->IsEnabled() && answered)
                lock->Fire();
            quiet = !asked && answered && m_vm->IsButtonsEnabled() ? quiet + 1 : 0;
        }
        if (quiet < 3)
            return QStringLiteral("no answer came (in %1)").arg(State());
        return QString();
    }

    // The route of a request, without its query and leading slash, as the stand-in's journal and
    // the client's request records both give it.
    [[nodiscard]] static QString RoutePath(const QString &url)
    {
        QString path = url.section(QLatin1Char('?'), 0, 0);
        while (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        return path;
    }

    // Whether every request that reached the stand-in since `before` has its answer among the
    // client's records. Matched route by route: a record that comes in late for an earlier
    // request (the chat's, say) must not stand in for the answer still under way.
    [[nodiscard]] bool Answered(qsizetype before) const
    {
        QHash<QString, int> records;
        for (const QJsonObject &record : HttpRecords())
            ++records[RoutePath(record.value(QLatin1String("url")).toString())];
        for (qsizetype i = before; i < m_paths.size(); ++i) {
            if (--records[m_paths.at(i)] < 0)
                return false;
        }
        return true;
    }

    // The client's records of the requests it sent since the log was last cleared.
    [[nodiscard]] QList<QJsonObject> HttpRecords() const
    {
        QList<QJsonObject> records;
        for (const QJsonObject &event : m_log.Events()) {
            if (event.value(QLatin1String("logger")).toString() == QLatin1String("http"))
                records << event.value(QLatin1String("request")).toObject();
        }
        return records;
    }

    QString Refusals(const QString &label)
    {
        QStringList refused;
        const QList<QJsonObject> records = HttpRecords();
        // A goal refused as after time is the question the operator answers: accepted once its
        // confirmation is.
        const bool confirmed = std::any_of(records.cbegin(), records.cend(), [](const QJsonObject &record) {
            return record.value(QLatin1String("url")).toString().contains(QLatin1String("/goalconfirm?"))
                && record.value(QLatin1String("response_data")).toObject().value(QLatin1String("Status")).toString()
                == QLatin1String("OK");
        });
        for (const QJsonObject &record : records) {
            const QJsonObject envelope = record.value(QLatin1String("response_data")).toObject();
            // The chat's records carry no envelope.
            if (envelope.isEmpty() && record.value(QLatin1String("url")).toString().startsWith(QLatin1String("xchat")))
                continue;
            if (confirmed && envelope.value(QLatin1String("CodeError")).toInt() == int(Kelvane::Api::Enums::ErrorType::GoalAfterTime))
                continue;
            if (envelope.value(QLatin1String("Status")).toString() != QLatin1String("OK")) {
                ++m_tally.Refused;
                refused << QStringLiteral("%1 %2 answered %3").arg(record.value(QLatin1String("method")).toString(),
                                                                  record.value(QLatin1String("url")).toString(),
                                                                  QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact)));
            }
        }
        if (refused.isEmpty())
            return QString();
        return QStringLiteral("the page offered %1 in %2 and the stand-in refused it: %3")
            .arg(label, State(), refused.join(QStringLiteral("; ")));
    }

    // The stand-in's game as it holds it now.
    [[nodiscard]] QJsonObject Held() const
    {
        const StandinAnswer held = m_control.post(QStringLiteral("games/getupdate?gameID=%1").arg(m_id), QByteArrayLiteral("null"));
        return held.data().toObject();
    }

    // The page's texts against the stand-in's game: both scores, both colours, the score by
    // period (every period with an entry for both sides) and the sport's own checks.
    QString Verify(const QString &label)
    {
        const QJsonObject held = Held();
        if (held.isEmpty())
            return QStringLiteral("after %1 the stand-in gave no game").arg(label);
        QStringList wrong;
        const auto compare = [&](const QString &what, const QString &shown, const QString &expected) {
            if (shown != expected)
                wrong << QStringLiteral("%1 shows \"%2\", the stand-in holds \"%3\"").arg(what, shown, expected);
        };
        const QJsonObject config = held.value(QLatin1String("Config")).toObject();
        const auto side = [&](bool left) { return left ? m_vm->LeftPlayer() : m_vm->RightPlayer(); };
        for (const bool left : {true, false}) {
            const OpponentSide s = side(left);
            const QString prefix = left ? QStringLiteral("Left") : QStringLiteral("Right");
            compare(prefix + QStringLiteral("PlayerColor"), left ? m_vm->LeftPlayerColor() : m_vm->RightPlayerColor(),
                    config.value(QLatin1String(s == OpponentSide::Home ? "ColorTeam1" : "ColorTeam2")).toString());
            for (const SideCheck &check : std::as_const(m_checks)) {
                const QString property = prefix + check.Property;
                const QString expected = check.Expected(held, s);
                // A null text: the check does not apply in this situation.
                if (!expected.isNull())
                    compare(property, m_vm->property(property.toLatin1().constData()).toString(), expected);
            }
        }
        Darts(held, wrong);
        const QJsonObject home = held.value(QLatin1String("Score1Sets")).toObject();
        const QJsonObject away = held.value(QLatin1String("Score2Sets")).toObject();
        if (!home.isEmpty() || !away.isEmpty()) {
            if (home.keys() != away.keys())
                wrong << QStringLiteral("the stand-in's score by period has periods %1 for home and %2 for away")
                             .arg(home.keys().join(u','), away.keys().join(u','));
            QList<int> periods;
            for (const QString &key : home.keys())
                periods << key.toInt();
            std::sort(periods.begin(), periods.end());
            const QJsonObject &leftMap = m_vm->LeftPlayer() == OpponentSide::Home ? home : away;
            const QJsonObject &rightMap = m_vm->LeftPlayer() == OpponentSide::Home ? away : home;
            QStringList items;
            for (int period : std::as_const(periods)) {
                const QString key = QString::number(period);
                if (rightMap.contains(key) && leftMap.contains(key))
                    items << QStringLiteral("%1:%2").arg(leftMap.value(key).toInt()).arg(rightMap.value(key).toInt());
            }
            // The line under the clock, where the sport's record takes the maps.
            if (!m_game->ScoreHistoryHome().isEmpty() || !m_game->ScoreHistoryAway().isEmpty())
                compare(QStringLiteral("ScoreHistory"), m_vm->ScoreHistory(), items.join(u' '));
        }
        // A text shown wrong does not stop the match: what else is wrong shows in the same run.
        for (const QString &text : std::as_const(wrong)) {
            const QString kind = text.section(QLatin1Char(' '), 0, 1);
            if (m_kinds[kind]++ < 3)
                m_mismatches << QStringLiteral("after %1 in %2: %3").arg(label, State(), text);
        }
        return QString();
    }

    // The darts left in a side's turn, where the page shows them: the side at the board has its
    // panel, whose marks go from the first on as it throws (none from three darts on); the board
    // shows the same marks; and a side still at the board has a dart left to throw.
    void Darts(const QJsonObject &held, QStringList &wrong) const
    {
        QQuickItem *root = m_view ? qobject_cast<QQuickItem *>(m_view->rootObject()) : nullptr;
        if (!root || !root->findChild<QQuickItem *>(QStringLiteral("LeftPlayerTryCountPanel")))
            return;
        const bool complete = held.value(QLatin1String("Status")).toInt() == 4;
        const int server = held.value(QLatin1String("ServePlayer")).toInt();
        const int status = held.value(QLatin1String("StatusGame")).toInt();
        static const char *const marks[] = {"FirstTryBlock", "SecondTryBlock", "ThirdTryBlock"};
        static const char *const boardFlags[] = {"FirstThrowAvailable", "SecondThrowAvailable", "ThirdThrowAvailable"};
        for (const bool left : {true, false}) {
            const int side = int(left ? m_vm->LeftPlayer() : m_vm->RightPlayer());
            const QString prefix = left ? QStringLiteral("Left") : QStringLiteral("Right");
            const int thrown = held.value(QStringLiteral("CountThrow%1").arg(side)).toInt();
            if (!complete && status == 1 && server == side && thrown >= 3)
                wrong << QStringLiteral("%1 darts count %2 while the side is still at the board: no dart of its turn is shown")
                             .arg(prefix)
                             .arg(thrown);
            auto *panel = root->findChild<QQuickItem *>(prefix + QStringLiteral("PlayerTryCountPanel"));
            if (!panel)
                continue;
            const bool shown = !complete && server == side;
            if (panel->isVisible() != shown)
                wrong << QStringLiteral("%1 darts panel is %2, the stand-in's side at the board is %3")
                             .arg(prefix, panel->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                             .arg(server);
            for (int i = 0; i < 3; ++i) {
                // The first mark goes with the first dart, the second with the second, the third with the third.
                const bool available = thrown <= i;
                auto *mark = panel->findChild<QQuickItem *>(QLatin1String(marks[i]));
                if (shown && mark && mark->isVisible() != available)
                    wrong << QStringLiteral("%1 darts mark %2 is %3 after %4 darts of the turn")
                                 .arg(prefix)
                                 .arg(i + 1)
                                 .arg(mark->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                                 .arg(thrown);
                if (m_board) {
                    const QVariant flag = m_board->property(
                        (QStringLiteral("Is") + prefix + QStringLiteral("Player") + QLatin1String(boardFlags[i])).toLatin1().constData());
                    if (!flag.isValid() || flag.toBool() != available)
                        wrong << QStringLiteral("%1 board dart %2 is %3 after %4 darts of the turn")
                                     .arg(prefix)
                                     .arg(i + 1)
                                     .arg(flag.toBool() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                                     .arg(thrown);
                }
            }
        }
    }

    Standin::StandinServer &m_server;
    StandinTestClient &m_control;
    QQmlEngine &m_engine;
    FakeShell &m_shell;
    ActionLogCapture &m_log;
    int m_id = 0;
    QList<SideCheck> m_checks;
    std::shared_ptr<Kelvane::Client::Model::Data::Game> m_game;
    std::unique_ptr<Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardViewModel> m_board;
    std::unique_ptr<BaseGameManageViewModel> m_vm;
    std::unique_ptr<QQuickView> m_view;
    QHash<ICommand *, QString> m_names;
    QSet<QString> m_explored;
    QSet<QString> m_reserved;
    qint64 m_lastSeq = 0;
    qsizetype m_requests = 0;
    QStringList m_paths; // the route of every request in the journal, in its order
    QStringList m_mismatches;
    QHash<QString, int> m_kinds;
    Tally m_tally;
};

} // namespace WholeMatch
