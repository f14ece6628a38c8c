#pragma once

#include "api/datacontract/response/TeamContract.h"
#include "client/entities/SportItem.h"
#include "client/model/BaseDataModel.h"

namespace Kelvane::Client::Model::Data {

// A team of the service. DisplayName and AdditionalName follow the team-name display mode of the
// settings when they are read.
class Team : public BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(int, ID, 0)
    KELVANE_PROPERTY_DECL(QString, Name)
    KELVANE_PROPERTY_DECL(QString, ShortName)
    KELVANE_PROPERTY(QString, Description)
    KELVANE_PROPERTY(Kelvane::Client::Entities::SportItem *, Sport, nullptr)
    KELVANE_PROPERTY(int, LogoID, 0)
    KELVANE_READONLY_PROPERTY(QString, DisplayName)
    KELVANE_READONLY_PROPERTY(QString, AdditionalName)
    KELVANE_READONLY_PROPERTY(QString, SearchSource)

public:
    using Contract = Api::DataContract::Response::TeamContract;

    // Texts and Sport stay null until the record is reset or updated.
    explicit Team(QObject *parent = nullptr);

    [[nodiscard]] static Team *FromContract(const Contract *contract, QObject *parent = nullptr);

    [[nodiscard]] QString Name() const { return m_Name; }
    void setName(const QString &value);
    [[nodiscard]] QString ShortName() const { return m_ShortName; }
    void setShortName(const QString &value);
    [[nodiscard]] QString DisplayName() const;
    [[nodiscard]] QString AdditionalName() const;
    [[nodiscard]] QString SearchSource() const;

    void Reset() override;
    void Update(const Contract *contract);
    void Update(const Team *other);

private:
    void NotifyNames();

    QString m_Name;
    QString m_ShortName;
};

} // namespace Kelvane::Client::Model::Data
