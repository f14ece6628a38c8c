#pragma once

#include "api/datacontract/request/TeamDetailsRequest.h"
#include "client/model/ModelEvents.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/Team.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace Kelvane::Client::Model {

// The service's teams: load all, create, save, delete; each ends in one success or failure event.
class TeamsModel : public QObject
{
    Q_OBJECT

public:
    using TeamList = Data::RecordList<Data::Team>;
    using Request = Api::DataContract::Request::TeamDetailsRequest;

    explicit TeamsModel(QObject *parent = nullptr);
    ~TeamsModel() override;

    // Every team of the last load, in answer order; emptied when a load starts.
    [[nodiscard]] TeamList *Teams() const { return m_Teams; }

    void LoadAll();
    void Create(const Request &team);
    void Update(int id, const Request &team);
    void Delete(int id);

Q_SIGNALS:
    void TeamsUpdated();
    void TeamsUpdateFailed(const QString &text);
    void TeamCreated();
    void TeamCreateFailed(const QString &text);
    void TeamUpdated();
    void TeamUpdateFailed(const QString &text);
    void TeamDeleted();
    void TeamDeleteFailed(const QString &text);

private:
    QCoro::Task<> LoadAllAsync();
    QCoro::Task<> CreateAsync(Request team);
    QCoro::Task<> UpdateAsync(int id, Request team);
    QCoro::Task<> DeleteAsync(int id);

    TeamList *m_Teams = nullptr;
    RequestCounter m_loads;
};

} // namespace Kelvane::Client::Model
