/*
 * Declares a scheduled game that views can bind to and that converts from and to the service's
 * contracts. The ID and the names have hand-written setters, because a change of one also alters a
 * composed text. The composed texts hold no state of their own and are computed on reading. The
 * two teams are child records that are refilled, not replaced, when new data comes in.
 */
#pragma once

#include "api/datacontract/IDataModel.h"
#include "api/datacontract/request/ScheduleGameRequest.h"
#include "api/datacontract/response/ScheduleGameContract.h"
#include "client/model/BaseDataModel.h"
#include "client/model/data/Team.h"

#include <QDateTime>

namespace Kelvane::Client::Model::Data {

// A scheduled game of a championship. StartAt is local time; the service speaks universal time.
class ScheduleGame : public BaseDataModel,
                     public Api::DataContract::IDataModel<Api::DataContract::Response::ScheduleGameContract>
{
    Q_OBJECT
    KELVANE_PROPERTY_DECL(int, ID)
    KELVANE_PROPERTY(QDateTime, StartAt)
    KELVANE_PROPERTY(int, ChampionshipID, 0)
    KELVANE_PROPERTY_DECL(QString, ChampionshipName)
    KELVANE_PROPERTY_DECL(QString, ChampionshipName_EN)
    KELVANE_PROPERTY(int, OpponentHomeID, 0)
    KELVANE_PROPERTY_DECL(QString, OpponentHomeName)
    Q_PROPERTY(Kelvane::Client::Model::Data::Team *OpponentHome READ OpponentHome CONSTANT)
    KELVANE_PROPERTY(int, OpponentAwayID, 0)
    KELVANE_PROPERTY_DECL(QString, OpponentAwayName)
    Q_PROPERTY(Kelvane::Client::Model::Data::Team *OpponentAway READ OpponentAway CONSTANT)
    KELVANE_PROPERTY(int, LeagueID, 0)
    KELVANE_PROPERTY_DECL(QString, LeagueName)
    KELVANE_PROPERTY_DECL(QString, LeagueName_EN)
    KELVANE_PROPERTY(QString, Description)
    KELVANE_READONLY_PROPERTY(QString, LocalizedChampionshipName)
    KELVANE_READONLY_PROPERTY(QString, LocallizedLeagueName)
    KELVANE_READONLY_PROPERTY(QString, FullName)

public:
    using Contract = Api::DataContract::Response::ScheduleGameContract;
    using Request = Api::DataContract::Request::ScheduleGameRequest;

    explicit ScheduleGame(QObject *parent = nullptr);

    // Does not return null, even for a null contract; a result without a parent is left to the
    // caller to own.
    [[nodiscard]] static ScheduleGame *FromContract(const Contract *contract, QObject *parent = nullptr);

    [[nodiscard]] int ID() const { return m_ID; }
    // Announces FullName too, as the ID is part of that text.
    void setID(int value);
    [[nodiscard]] QString ChampionshipName() const { return m_ChampionshipName; }
    void setChampionshipName(const QString &value);
    [[nodiscard]] QString ChampionshipName_EN() const { return m_ChampionshipName_EN; }
    void setChampionshipName_EN(const QString &value);
    [[nodiscard]] QString OpponentHomeName() const { return m_OpponentHomeName; }
    void setOpponentHomeName(const QString &value);
    [[nodiscard]] QString OpponentAwayName() const { return m_OpponentAwayName; }
    void setOpponentAwayName(const QString &value);
    [[nodiscard]] QString LeagueName() const { return m_LeagueName; }
    // Announces FullName and LocallizedLeagueName too, whether or not the value is new.
    void setLeagueName(const QString &value);
    [[nodiscard]] QString LeagueName_EN() const { return m_LeagueName_EN; }
    void setLeagueName_EN(const QString &value);
    // The pointer stays the same for the life of the game, which the CONSTANT property relies on;
    // new data shows in the Team's own properties.
    [[nodiscard]] Team *OpponentHome() const { return m_OpponentHome; }
    [[nodiscard]] Team *OpponentAway() const { return m_OpponentAway; }

    // Takes the English name when the session is English and that name is not empty, otherwise the
    // plain one.
    [[nodiscard]] QString LocalizedChampionshipName() const;
    [[nodiscard]] QString LocallizedLeagueName() const;
    // "[dd.MM HH:mm] id. championship. league. home - away" (no league part without a league).
    [[nodiscard]] QString FullName() const;

    // Implements the IDataModel side; the pointer overload below adds a null check and forwards
    // here.
    void Update(const Contract &contract) override;
    void Update(const Contract *contract);
    [[nodiscard]] Contract ToContract() const override;
    // The body of creating or editing this game: StartAt in universal time.
    [[nodiscard]] Request ToRequestContract() const;

private:
    int m_ID = 0;
    QString m_ChampionshipName;
    QString m_ChampionshipName_EN;
    QString m_OpponentHomeName;
    QString m_OpponentAwayName;
    QString m_LeagueName;
    QString m_LeagueName_EN;
    // Both teams are created in the constructor with the game as parent, so they are deleted with
    // it.
    Team *m_OpponentHome = nullptr;
    Team *m_OpponentAway = nullptr;
};

} // namespace Kelvane::Client::Model::Data
