#pragma once

// What the management view model tests share: a real record read from the service's fixture
// answers, the scripted league service on loopback that records every request, and fakes of the
// shell (dialogs, navigation) and the session (rotations, chat).

#include "../unit/gameservices/ScriptedLeague.h"

#include "api/datacontract/APIResponse.h"
#include "api/enums/OpponentSide.h"
#include "api/http/APIHttpClient.h"
#include "api/json/JsonCodec.h"
#include "client/model/BaseDataModel.h"
#include "client/viewmodels/games/IGameManageSession.h"
#include "client/viewmodels/games/IGameManageShell.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>

#include <memory>

using Kelvane::Api::Enums::OpponentSide;

// The Data of a fixture answer (tests/fixtures/api/<file>) with `changes` written over it; a
// "Config" object in `changes` is written over the configuration's members.
inline QJsonObject FixtureData(const QString &file, const QJsonObject &changes = {})
{
    QFile source(QStringLiteral(KELVANE_FIXTURES_DIR "/api/") + file);
    if (!source.open(QIODevice::ReadOnly))
        qFatal("Missing fixture %s", qPrintable(file));
    QJsonObject data = QJsonDocument::fromJson(source.readAll()).object().value(QStringLiteral("Data")).toObject();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.key() == QLatin1String("Config") && it.value().isObject()) {
            QJsonObject config = data.value(it.key()).toObject();
            const QJsonObject over = it.value().toObject();
            for (auto c = over.begin(); c != over.end(); ++c)
                config.insert(c.key(), c.value());
            data.insert(it.key(), config);
        } else {
            data.insert(it.key(), it.value());
        }
    }
    return data;
}

// A real record of the sport, filled from the fixture as from an answer of the service.
template <class TGame>
std::unique_ptr<TGame> FixtureRecord(const QString &file, const QJsonObject &changes = {})
{
    using Contract = typename TGame::Contract;
    const QByteArray answer = ScriptedLeague::Good(FixtureData(file, changes));
    const auto decoded = Kelvane::Api::Json::ReadBytes<Kelvane::Api::DataContract::APIResponse<Contract>>(answer);
    if (!decoded || !decoded->Data)
        qFatal("Unreadable fixture %s", qPrintable(file));
    auto game = std::make_unique<TGame>();
    game->Update(&*decoded->Data);
    return game;
}

// A good answer without the game's data: the record stays as it is.
inline QByteArray Unchanged()
{
    return QJsonDocument(QJsonObject{{QStringLiteral("Status"), QStringLiteral("OK")},
                                     {QStringLiteral("Error"), QJsonValue()},
                                     {QStringLiteral("CodeError"), 0},
                                     {QStringLiteral("Data"), QJsonValue()}})
        .toJson(QJsonDocument::Compact);
}

// The league service on loopback, as the client's base address; every answer is `data` unless
// scripted otherwise.
inline std::unique_ptr<ScriptedLeague> StartLeague(const QJsonObject &data)
{
    auto league = std::make_unique<ScriptedLeague>();
    league->SetDefault(ScriptedLeague::Good(data));
    if (!Kelvane::Api::Http::APIHttpClient::SetServiceUrl(QUrl(league->BaseUrl())))
        qFatal("The league's address was refused");
    return league;
}

// Every question stays open until the test answers it; questions asked while another is open are
// kept in order, as the shell's dialog queue keeps them.
class FakeShell : public QObject, public Kelvane::Client::ViewModels::Games::IGameManageShell
{
    Q_OBJECT

public:
    struct Question
    {
        QString Kind;
        QVariant Argument;
        bool Answered = false;
        bool Yes = false;
        QVariant Value;
    };

    QList<Question> Questions;
    QStringList Events;
    // The longest time each time editor was told to take.
    QList<int> TimeLimits;

    // Answers the oldest open question of that kind.
    bool Answer(const QString &kind, bool yes, const QVariant &value = {})
    {
        for (qsizetype i = 0; i < Questions.size(); ++i) {
            if (!Questions[i].Answered && Questions[i].Kind == kind) {
                Questions[i].Answered = true;
                Questions[i].Yes = yes;
                Questions[i].Value = value;
                Q_EMIT AnsweredSignal();
                QCoreApplication::processEvents();
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] qsizetype OpenCount() const
    {
        return std::count_if(Questions.cbegin(), Questions.cend(), [](const Question &q) { return !q.Answered; });
    }
    void AnswerAllNo()
    {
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
    QCoro::Task<std::pair<bool, int>> ShowTimeEditorDialogAsync(int seconds, int maxSeconds) override
    {
        TimeLimits << maxSeconds;
        const Question answer = co_await Ask(QStringLiteral("Time"), seconds);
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
        Events << QStringLiteral("Scoreboard:%1 %2").arg(pageType, game ? game->property("ID").toString() : QString());
    }

Q_SIGNALS:
    void AnsweredSignal();

private:
    QCoro::Task<Question> Ask(QString kind, QVariant argument)
    {
        const qsizetype id = Questions.size();
        Questions.append(Question{kind, argument, false, false, {}});
        while (!Questions[id].Answered)
            co_await qCoro(this, &FakeShell::AnsweredSignal);
        co_return Questions[id];
    }
};

class FakeSession : public Kelvane::Client::ViewModels::Games::IGameManageSession
{
    Q_OBJECT

public:
    int Unread = 0;
    bool ActiveChat = false;
    int ScoreboardRotations = 0;

    void RaiseRotateGame() override { Q_EMIT RotateGame(); }
    void RaiseRotateScoreboard() override
    {
        ++ScoreboardRotations;
        Q_EMIT RotateScoreboard();
    }
    [[nodiscard]] int UnreadMessagesCount() const override { return Unread; }
    [[nodiscard]] bool HasActiveChat() const override { return ActiveChat; }
};
