#pragma once

#include "client/model/data/Team.h"

#include <QMetaType>

#include <memory>

namespace Kelvane::Client::Entities {

// What the team page is opened with; the team is a snapshot shared by the record's copies.
class TeamDetailsNavigationInfo
{
    Q_GADGET
    Q_PROPERTY(Kelvane::Client::Model::Data::Team *Team READ Team)
    Q_PROPERTY(bool IsEdit MEMBER IsEdit)
    Q_PROPERTY(bool IsNew MEMBER IsNew)

public:
    TeamDetailsNavigationInfo() = default;
    // A null team gives a record without one.
    explicit TeamDetailsNavigationInfo(const Model::Data::Team *team, bool isEdit = false, bool isNew = false);

    [[nodiscard]] Model::Data::Team *Team() const { return m_team.get(); }

    bool IsEdit = false;
    bool IsNew = false;

private:
    std::shared_ptr<Model::Data::Team> m_team;
};

} // namespace Kelvane::Client::Entities

Q_DECLARE_METATYPE(Kelvane::Client::Entities::TeamDetailsNavigationInfo)
