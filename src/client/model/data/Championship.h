#pragma once

#include "api/datacontract/response/ChampionshipContract.h"
#include "client/entities/SportItem.h"
#include "client/model/BaseDataModel.h"
#include "client/model/data/LogoBinding.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/Team.h"

namespace Kelvane::Client::Model::Data {

// A championship with its logo and its entered teams. IsModified turns true whenever a name, the
// description or the sport is set; the details page clears it.
class Championship : public BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(int, ID, 0)
    KELVANE_PROPERTY_DECL(QString, Name)
    KELVANE_PROPERTY_DECL(QString, NameEn)
    KELVANE_PROPERTY_DECL(QString, Description)
    KELVANE_PROPERTY_DECL(Kelvane::Client::Entities::SportItem *, Sport)
    Q_PROPERTY(Kelvane::Client::Model::Data::LogoBinding *Logo READ Logo CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *Teams READ TeamsModel CONSTANT)
    KELVANE_PROPERTY(bool, IsModified, false)
    KELVANE_READONLY_PROPERTY(QString, LocalizedName)

public:
    using Contract = Api::DataContract::Response::ChampionshipContract;
    using TeamList = RecordList<Data::Team>;

    explicit Championship(QObject *parent = nullptr);
    ~Championship() override;

    [[nodiscard]] static Championship *FromContract(const Contract *contract, QObject *parent = nullptr);

    [[nodiscard]] QString Name() const { return m_Name; }
    void setName(const QString &value);
    [[nodiscard]] QString NameEn() const { return m_NameEn; }
    void setNameEn(const QString &value);
    [[nodiscard]] QString Description() const { return m_Description; }
    void setDescription(const QString &value);
    [[nodiscard]] Entities::SportItem *Sport() const { return m_Sport; }
    void setSport(Entities::SportItem *value);
    [[nodiscard]] QString LocalizedName() const;

    [[nodiscard]] LogoBinding *Logo() const { return m_Logo; }
    // Changed only by the record: merged row by row on every copy that carries teams.
    [[nodiscard]] const TeamList *Teams() const { return m_Teams; }
    [[nodiscard]] RecordListModel *TeamsModel() const { return m_Teams; }

    // Keeps the list of teams.
    void Reset() override;
    void Update(const Contract *contract);
    // Takes the other's values; its logo and teams are copied into this record's own objects.
    void Update(const Championship *other);
    // Replaces the entered teams with copies of the given ones.
    void UpdateTeams(const TeamList *teams);

private:
    QString m_Name;
    QString m_NameEn;
    QString m_Description;
    Entities::SportItem *m_Sport = nullptr;
    LogoBinding *m_Logo = nullptr;
    TeamList *m_Teams = nullptr;
};

} // namespace Kelvane::Client::Model::Data
