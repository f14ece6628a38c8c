/*
 * Stands in for the game service, the dialog shell and the page session, so that a view model can
 * run against them in a test. The service logs its calls as text and can keep them suspended; the
 * shell turns a dialog into a question that is answered later; the session hands back plain fields
 * and relays rotations. Suspended coroutines wait on a signal of their own fake. A test emits it
 * through Release, Answer or AnswerAllNo, which then run the event loop so that the continuations
 * have gone on before the test looks at the result.
 */
#pragma once

#include "FakeHockeyGame.h"

#include "client/viewmodels/games/IGameManageSession.h"
#include "client/viewmodels/games/IGameManageShell.h"
#include "client/viewmodels/games/IHockeyGameService.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QStringList>
#include <QVariant>

using Kelvane::Api::Enums::OpponentSide;

// Gives the log a readable side, so that a goal for the home team is found as "Goal:Home". A value
// that is neither side becomes "Unknown" instead of failing.
inline QString SideText(OpponentSide side)
{
    return side == OpponentSide::Home ? QStringLiteral("Home")
        : side == OpponentSide::Away  ? QStringLiteral("Away")
                                      : QStringLiteral("Unknown");
}

// Records every call in order as "Name" or "Name:argument". While Hold is set, a call stays open
// until Release.
class FakeHockeyService : public Kelvane::Client::ViewModels::Games::IHockeyGameService
{
    Q_OBJECT

public:
    // The record is kept as a plain pointer and is not deleted here, so it has to live as long as
    // the service is asked for it.
    explicit FakeHockeyService(Kelvane::Client::Model::BaseDataModel *game)
        : m_game(game)
    {
    }

    // GameRecord and BuildScoreHistory answer without leaving an entry; the other overrides append
    // theirs before they do anything else.
    QStringList Calls;
    // Read once per call, just after the call is logged. Clearing it later does not let go of
    // calls that already wait; that takes Release.
    bool Hold = false;
    // The number of calls waiting at the moment: raised before a call suspends, lowered when it
    // resumes.
    int Open = 0;
    QString ScoreHistoryFirst;

    // The awaiting continuations resume from the event loop.
    void Release()
    {
        // One emission wakes all calls that wait. Hold keeps its value, so a continuation that
        // makes a further call during processEvents waits for the next Release.
        Q_EMIT Released();
        QCoreApplication::processEvents();
    }

    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *GameRecord() const override { return m_game; }
    // These three return nothing to await, so Hold does not affect them.
    void ManageGame() override { Calls << QStringLiteral("ManageGame"); }
    void StopUpdates() override { Calls << QStringLiteral("StopUpdates"); }
    void StopGameTimer() override { Calls << QStringLiteral("StopGameTimer"); }
    QCoro::Task<> Undo() override { return Call(QStringLiteral("Undo")); }
    QCoro::Task<> Complete() override { return Call(QStringLiteral("Complete")); }
    QCoro::Task<> UpdateTicker(QString text) override { return Call(QStringLiteral("UpdateTicker:") + text); }
    QCoro::Task<std::pair<bool, QString>> SendMessage(QString text) override
    {
        // Logged like the others but never held open: the result is a refusal each time, which
        // leads the caller down its failure path with the text "refused".
        Calls << QStringLiteral("SendMessage:") + text;
        co_return std::pair<bool, QString>{false, QStringLiteral("refused")};
    }
    QCoro::Task<> UpdateColor(OpponentSide side, QString color) override
    {
        // Both values go in with one arg call, which substitutes them in a single pass; a "%1"
        // inside the colour would stay as it is. Example: "UpdateColor:Home #FF0000".
        return Call(QStringLiteral("UpdateColor:%1 %2").arg(SideText(side), color));
    }
    QCoro::Task<> EnableDangerMode() override { return Call(QStringLiteral("EnableDangerMode")); }
    QCoro::Task<> DisableDangerMode() override { return Call(QStringLiteral("DisableDangerMode")); }
    [[nodiscard]] QString BuildScoreHistory(OpponentSide first) const override
    {
        return QStringLiteral("history from ") + SideText(first);
    }

    QCoro::Task<> Start() override { return Call(QStringLiteral("Start")); }
    QCoro::Task<> Pause() override { return Call(QStringLiteral("Pause")); }
    QCoro::Task<> Timeout() override { return Call(QStringLiteral("Timeout")); }
    QCoro::Task<> ResumeGame() override { return Call(QStringLiteral("ResumeGame")); }
    QCoro::Task<> Break(bool force) override
    {
        // The flag shows up in the entry, so a test can tell a forced break from a plain one.
        return Call(force ? QStringLiteral("Break:forced") : QStringLiteral("Break"));
    }
    QCoro::Task<> ResumeBreak() override { return Call(QStringLiteral("ResumeBreak")); }
    QCoro::Task<> StartOvertime() override { return Call(QStringLiteral("StartOvertime")); }
    QCoro::Task<> StartBullits() override { return Call(QStringLiteral("StartBullits")); }
    QCoro::Task<> PauseGameTimeWithoutBlock() override { return Call(QStringLiteral("PauseGameTimeWithoutBlock")); }
    QCoro::Task<> EditGameTime(int seconds) override { return Call(QStringLiteral("EditGameTime:%1").arg(seconds)); }
    QCoro::Task<> StartVAR() override { return Call(QStringLiteral("StartVAR")); }
    QCoro::Task<> StopVAR() override { return Call(QStringLiteral("StopVAR")); }
    QCoro::Task<> Goal(OpponentSide side) override { return Call(QStringLiteral("Goal:") + SideText(side)); }
    QCoro::Task<> GoalBullit(OpponentSide side) override { return Call(QStringLiteral("GoalBullit:") + SideText(side)); }
    QCoro::Task<> MissBullit(OpponentSide side) override { return Call(QStringLiteral("MissBullit:") + SideText(side)); }
    QCoro::Task<> Foul(OpponentSide side) override { return Call(QStringLiteral("Foul:") + SideText(side)); }
    QCoro::Task<> RemovePlayer(OpponentSide side) override
    {
        return Call(QStringLiteral("RemovePlayer:") + SideText(side));
    }
    QCoro::Task<> Possession(OpponentSide side) override { return Call(QStringLiteral("Possession:") + SideText(side)); }
    QCoro::Task<> ConfirmGoal(OpponentSide side) override
    {
        return Call(QStringLiteral("ConfirmGoal:") + SideText(side));
    }

Q_SIGNALS:
    void Released();

private:
    // The name is taken by value because the coroutine may outlive the caller's expression; a
    // reference could dangle after the suspension. A QCoro task starts at once, so the entry is in
    // Calls before the caller awaits the task.
    QCoro::Task<> Call(QString name)
    {
        Calls << name;
        if (!Hold)
            co_return;
        ++Open;
        co_await qCoro(this, &FakeHockeyService::Released);
        --Open;
    }

    Kelvane::Client::Model::BaseDataModel *m_game;
};

// Every question stays open until the test answers it; questions asked while another is open are
// kept in order, as the shell's dialog queue keeps them.
class FakeShell : public QObject, public Kelvane::Client::ViewModels::Games::IGameManageShell
{
    Q_OBJECT

public:
    // Yes and Value mean something only once Answered is set; until then the question counts as
    // open.
    struct Question
    {
        QString Kind;
        // What the dialog was given: the current ticker text, the seconds, or a list of colour and
        // title. It is empty for the dialogs without an argument.
        QVariant Argument;
        bool Answered = false;
        bool Yes = false;
        QVariant Value;
    };

    // Answered questions stay in the list, because waiting coroutines find their entry by index.
    // Removing an entry while a question is open would shift or lose that index.
    QList<Question> Questions;
    // Calls that ask nothing, such as an error dialog or a change of page, in the order they came.
    QStringList Events;

    // Answers the oldest open question of that kind.
    bool Answer(const QString &kind, bool yes, const QVariant &value = {})
    {
        for (qsizetype i = 0; i < Questions.size(); ++i) {
            // Skipping answered entries lets two questions of the same kind be answered one after
            // the other, in the order they were asked.
            if (!Questions[i].Answered && Questions[i].Kind == kind) {
                Questions[i].Answered = true;
                Questions[i].Yes = yes;
                Questions[i].Value = value;
                Q_EMIT AnsweredSignal();
                // Runs the continuation of the dialog before returning, so the test can check its
                // effects right away.
                QCoreApplication::processEvents();
                return true;
            }
        }
        // No open question of that kind: nothing was changed and no signal went out.
        return false;
    }
    [[nodiscard]] qsizetype OpenCount() const
    {
        return std::count_if(Questions.cbegin(), Questions.cend(), [](const Question &q) { return !q.Answered; });
    }
    void AnswerAllNo()
    {
        // Yes is left alone: it is still false for open questions, which makes this a refusal,
        // while earlier answers keep theirs.
        for (Question &question : Questions)
            question.Answered = true;
        Q_EMIT AnsweredSignal();
        QCoreApplication::processEvents();
    }

    QCoro::Task<bool> ShowNavigateToGamesListConfirmDialogAsync() override
    {
        co_return (co_await Ask(QStringLiteral("LeaveGame"), {})).Yes;
    }
    QCoro::Task<bool> ShowCompleteConfirmDialogAsync() override
    {
        co_return (co_await Ask(QStringLiteral("Complete"), {})).Yes;
    }
    QCoro::Task<bool> ShowPeriodCompleteConfirmDialog() override
    {
        co_return (co_await Ask(QStringLiteral("PeriodComplete"), {})).Yes;
    }
    QCoro::Task<bool> ShowGoalCongfirmDialogAsync() override
    {
        co_return (co_await Ask(QStringLiteral("GoalConfirm"), {})).Yes;
    }
    QCoro::Task<std::pair<bool, QString>> ShowTickerTextUpdateDialogAsync(QString current) override
    {
        const Question answer = co_await Ask(QStringLiteral("Ticker"), current);
        co_return std::pair<bool, QString>{answer.Yes, answer.Value.toString()};
    }
    QCoro::Task<std::pair<bool, QString>> ShowTechMessageDialogAsync() override
    {
        const Question answer = co_await Ask(QStringLiteral("TechMessage"), {});
        co_return std::pair<bool, QString>{answer.Yes, answer.Value.toString()};
    }
    QCoro::Task<std::pair<bool, QString>> ShowColorEditorDialogAsync(QString color, QString title) override
    {
        QStringList argument;
        argument << color << title;
        const Question answer = co_await Ask(QStringLiteral("Color"), QVariant(argument));
        co_return std::pair<bool, QString>{answer.Yes, answer.Value.toString()};
    }
    QCoro::Task<std::pair<bool, int>> ShowTimeEditorDialogAsync(int seconds) override
    {
        const Question answer = co_await Ask(QStringLiteral("Time"), seconds);
        // A value that is missing or not a number becomes 0, so a "yes" without a value reads as
        // zero seconds.
        co_return std::pair<bool, int>{answer.Yes, answer.Value.toInt()};
    }
    void ShowErrorDialogAsync(const QString &message) override { Events << QStringLiteral("ErrorDialog:") + message; }
    bool GoGamesListPage() override
    {
        Events << QStringLiteral("GoGamesListPage");
        return true;
    }
    void NotifyTechMessageStatus(bool success, const QString &message) override
    {
        Events << QStringLiteral("TechMessageStatus:%1 %2").arg(success ? QStringLiteral("ok") : QStringLiteral("failed"), message);
    }
    void ShowScoreboardWindow(const QString &pageType, Kelvane::Client::Model::BaseDataModel *game) override
    {
        // Without a game the identifier is left empty and the entry ends in a space.
        Events << QStringLiteral("Scoreboard:%1 %2").arg(pageType, game ? game->property("ID").toString() : QString());
    }

Q_SIGNALS:
    void AnsweredSignal();

private:
    QCoro::Task<Question> Ask(QString kind, QVariant argument)
    {
        // The index is kept rather than a reference, since a later append may move the entries
        // while this question is suspended.
        const qsizetype id = Questions.size();
        Questions.append(Question{kind, argument});
        // The signal does not say which question was answered. With two open, answering the second
        // also wakes the first, which finds itself still open and waits again.
        while (!Questions[id].Answered)
            co_await qCoro(this, &FakeShell::AnsweredSignal);
        co_return Questions[id];
    }
};

class FakeSession : public Kelvane::Client::ViewModels::Games::IGameManageSession
{
    Q_OBJECT

public:
    // Changing Unread or ActiveChat notifies nobody; a test emits ChatUpdated afterwards to have
    // them read again.
    int Unread = 0;
    bool ActiveChat = false;
    int ScoreboardRotations = 0;

    void RaiseRotateGame() override { Q_EMIT RotateGame(); }
    void RaiseRotateScoreboard() override
    {
        // Counted before the signal, so a connected slot already sees the new number.
        ++ScoreboardRotations;
        Q_EMIT RotateScoreboard();
    }
    [[nodiscard]] int UnreadMessagesCount() const override { return Unread; }
    [[nodiscard]] bool HasActiveChat() const override { return ActiveChat; }
};
