/*
 * Fills a new Team from the given one, so m_team does not point at the caller's object.
 */
#include "client/entities/TeamDetailsNavigationInfo.h"

namespace Kelvane::Client::Entities {

TeamDetailsNavigationInfo::TeamDetailsNavigationInfo(const Model::Data::Team *team, bool isEdit, bool isNew)
    : IsEdit(isEdit)
    , IsNew(isNew)
{
    if (!team)
        return;
    m_team = std::make_shared<Model::Data::Team>();
    m_team->Update(team);
}

} // namespace Kelvane::Client::Entities
