#pragma once

#include "StoreRecords.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>
#include <vector>

namespace Standin {

// The service's data that is not a live game: operators, teams, championships with their leagues and
// team entries, the schedule and the chats. Answers are built here by the service's wire names.
class LeagueStore
{
public:
    // Replaces everything with the seed's content; nowMs dates relative seed entries.
    // Returns an empty text, or why the seed is not usable.
    QString load(const QJsonObject &seed, qint64 nowMs);

    // Operators
    [[nodiscard]] const OperatorRecord *operatorByLogin(const QString &login) const;
    [[nodiscard]] const OperatorRecord *operatorById(qint32 id) const;
    [[nodiscard]] QJsonObject userJson(const OperatorRecord &op) const;

    // Teams
    [[nodiscard]] const std::vector<TeamRecord> &teams() const { return m_teams; }
    [[nodiscard]] const TeamRecord *team(qint32 id) const;
    TeamRecord &createTeam(TeamRecord team);
    bool updateTeam(qint32 id, const TeamRecord &values);
    bool removeTeam(qint32 id);
    [[nodiscard]] static QJsonObject teamJson(const TeamRecord &team);

    // Championships, entries, leagues
    [[nodiscard]] const std::vector<ChampionshipRecord> &championships() const { return m_champs; }
    [[nodiscard]] const ChampionshipRecord *championship(qint32 id) const;
    ChampionshipRecord &createChampionship(ChampionshipRecord champ);
    bool updateChampionship(qint32 id, const ChampionshipRecord &values);
    bool removeChampionship(qint32 id);
    bool enterTeam(qint32 champId, qint32 teamId);
    bool withdrawTeam(qint32 champId, qint32 teamId);
    [[nodiscard]] QJsonObject championshipJson(const ChampionshipRecord &champ) const;
    [[nodiscard]] QJsonArray championshipTeamsJson(const ChampionshipRecord &champ) const;

    [[nodiscard]] std::vector<LeagueRecord> leaguesOf(qint32 champId) const;
    [[nodiscard]] const LeagueRecord *league(qint32 id) const;
    LeagueRecord &createLeague(LeagueRecord league);
    bool updateLeague(qint32 id, const LeagueRecord &values);
    std::optional<LeagueRecord> removeLeague(qint32 id);
    [[nodiscard]] static QJsonObject leagueJson(const LeagueRecord &league);

    // Schedule
    [[nodiscard]] std::vector<ScheduledGameRecord> scheduleOf(qint32 champId) const;
    [[nodiscard]] const ScheduledGameRecord *scheduledGame(qint32 id) const;
    ScheduledGameRecord &createScheduledGame(ScheduledGameRecord game);
    bool updateScheduledGame(qint32 id, const ScheduledGameRecord &values);
    std::optional<ScheduledGameRecord> removeScheduledGame(qint32 id);
    [[nodiscard]] QJsonObject scheduledGameJson(const ScheduledGameRecord &game) const;

    // Chats
    [[nodiscard]] std::vector<ChatMessageRecord> messagesFor(qint32 operatorId) const;
    ChatMessageRecord &addMessage(ChatMessageRecord message);
    // A message that the operator's update hands out (meant for or written by the operator), whatever
    // chat it belongs to: the client shows all of them in the panel of its active chat.
    [[nodiscard]] ChatMessageRecord *messageOf(qint32 operatorId, qint64 messageId);
    // Messages of the chat meant for the operator, sent by someone else and not read yet.
    [[nodiscard]] int unreadCount(qint64 chatId, qint32 operatorId) const;
    [[nodiscard]] static QJsonObject messageJson(const ChatMessageRecord &message, qint64 nowMs);

    static constexpr size_t kMaxMessages = 10000;

private:
    std::vector<OperatorRecord> m_operators;
    std::vector<TeamRecord> m_teams;
    std::vector<ChampionshipRecord> m_champs;
    std::vector<LeagueRecord> m_leagues;
    std::vector<ScheduledGameRecord> m_schedule;
    std::vector<ChatMessageRecord> m_messages;
    qint32 m_nextTeamId = 1;
    qint32 m_nextChampId = 1;
    qint32 m_nextLeagueId = 1;
    qint32 m_nextScheduleId = 1;
    qint64 m_nextMessageId = 1;
};

} // namespace Standin
