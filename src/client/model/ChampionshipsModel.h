#pragma once

#include "api/datacontract/request/ChampionshipDetailsRequest.h"
#include "api/datacontract/request/LeagueDetailsRequest.h"
#include "client/model/ModelEvents.h"
#include "client/model/data/Championship.h"
#include "client/model/data/League.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/Team.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace Kelvane::Client::Model {

// Championships with their team entries and leagues. Every operation is started and forgotten and
// ends in one success or one failure event; the lists are shared by every page that uses them.
class ChampionshipsModel : public QObject
{
    Q_OBJECT

public:
    using ChampionshipList = Data::RecordList<Data::Championship>;
    using TeamList = Data::RecordList<Data::Team>;
    using LeagueList = Data::RecordList<Data::League>;
    using ChampionshipRequest = Api::DataContract::Request::ChampionshipDetailsRequest;
    using LeagueRequest = Api::DataContract::Request::LeagueDetailsRequest;

    explicit ChampionshipsModel(QObject *parent = nullptr);
    ~ChampionshipsModel() override;

    [[nodiscard]] ChampionshipList *Championships() const { return m_Championships; }
    [[nodiscard]] TeamList *Teams() const { return m_Teams; }
    [[nodiscard]] LeagueList *Leagues() const { return m_Leagues; }

    // Empties Championships at once; only the latest of overlapping loads refills it.
    void LoadAll();
    void Load(int id);
    void Create(const ChampionshipRequest &champ);
    void Update(int id, const ChampionshipRequest &champ);
    void Delete(int id);
    // Empties Teams at once; only the latest of overlapping loads refills it.
    void LoadTeams(int champId);
    void AddTeam(int champId, int oppId);
    void RemoveTeam(int champId, int oppId);
    void LoadLeagues(int champId);
    void CreateLeague(int champId, const LeagueRequest &league);
    void UpdateLeague(int champId, int leagueId, const LeagueRequest &league);
    void DeleteLeague(int champId, int leagueId);

Q_SIGNALS:
    void ChampionshipsUpdated();
    // LoadAll got a bad answer (Championships stays empty).
    void ChampionshipsLoadFailed(const QString &text);
    // The record is the model's and lives until control returns to the event loop: copy it.
    void ChampionshipLoaded(Kelvane::Client::Model::Data::Championship *championship);
    void ChampionshipLoadFailed(const QString &text);
    void ChampionshipCreated(Kelvane::Client::Model::Data::Championship *championship);
    void ChampionshipCreateFailed(const QString &text);
    void ChampionshipUpdated();
    void ChampionshipUpdateFailed(const QString &text);
    void ChampionshipDeleted();
    void ChampionshipDeleteFailed(const QString &text);
    void TeamAdded();
    void TeamAddFailed(const QString &text);
    void TeamRemoved();
    void TeamRemoveFailed(const QString &text);
    void LeaguesLoaded();
    void LeaguesLoadFailed(const QString &text);
    void LeagueCreated();
    void LeagueCreateFailed(const QString &text);
    void LeagueUpdated();
    void LeagueUpdateFailed(const QString &text);
    void LeagueDeleted();
    void LeagueDeleteFailed(const QString &text);
    void TeamsUpdated();
    // LoadTeams got a bad answer (Teams stays empty).
    void TeamsUpdateFailed(const QString &text);

private:
    QCoro::Task<> LoadAllAsync();
    QCoro::Task<> LoadAsync(int id);
    QCoro::Task<> CreateAsync(ChampionshipRequest champ);
    QCoro::Task<> UpdateAsync(int id, ChampionshipRequest champ);
    QCoro::Task<> DeleteAsync(int id);
    QCoro::Task<> LoadTeamsAsync(int champId);
    QCoro::Task<> AddTeamAsync(int champId, int oppId);
    QCoro::Task<> RemoveTeamAsync(int champId, int oppId);
    QCoro::Task<> LoadLeaguesAsync(int champId);
    QCoro::Task<> CreateLeagueAsync(int champId, LeagueRequest league);
    QCoro::Task<> UpdateLeagueAsync(int champId, int leagueId, LeagueRequest league);
    QCoro::Task<> DeleteLeagueAsync(int champId, int leagueId);

    // Raises signal with the failure text of pattern, only when somebody listens.
    template <class Signal>
    void Fail(Signal signal, const QString &pattern, const QString &message)
    {
        if (isSignalConnected(QMetaMethod::fromSignal(signal)))
            Q_EMIT(this->*signal)(ModelEvents::FailureText(pattern, message));
    }
    // The record handed to a loaded/created event.
    Data::Championship *EventRecord(const Data::Championship::Contract *contract);

    ChampionshipList *m_Championships = nullptr;
    TeamList *m_Teams = nullptr;
    LeagueList *m_Leagues = nullptr;
    RequestCounter m_championshipLoads;
    RequestCounter m_teamLoads;
    RequestCounter m_leagueLoads;
};

} // namespace Kelvane::Client::Model
