/*
 * Declares a league record with an ID, a championship ID and two names, between which
 * LocalizedName chooses on each read.
 */
#pragma once

#include "api/datacontract/response/LeagueContract.h"
#include "client/model/BaseDataModel.h"

namespace Kelvane::Client::Model::Data {

// A league of a championship.
class League : public BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(int, ID, 0)
    KELVANE_PROPERTY_DECL(QString, Name)
    KELVANE_PROPERTY_DECL(QString, NameEN)
    KELVANE_PROPERTY(int, ChampionshipID, 0)
    KELVANE_READONLY_PROPERTY(QString, LocalizedName)

public:
    using Contract = Api::DataContract::Response::LeagueContract;

    explicit League(QObject *parent = nullptr);

    // Without a parent the caller owns the returned league and has to delete it.
    [[nodiscard]] static League *FromContract(const Contract *contract, QObject *parent = nullptr);

    [[nodiscard]] QString Name() const { return m_Name; }
    // Defined by hand, since a change of either name also concerns LocalizedName.
    void setName(const QString &value);
    [[nodiscard]] QString NameEN() const { return m_NameEN; }
    void setNameEN(const QString &value);
    // NameEN in English when it has text, else Name.
    [[nodiscard]] QString LocalizedName() const;

    void Reset() override;
    // Null leaves the league as it is.
    void Update(const Contract *contract);
    void Update(const League *other);

private:
    QString m_Name;
    QString m_NameEN;
};

} // namespace Kelvane::Client::Model::Data
