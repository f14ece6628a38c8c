/*
 * Copies the given championship into a record of its own for the page to work on.
 */
#include "client/entities/ChampDetailsNavigationInfo.h"

namespace Kelvane::Client::Entities {

ChampDetailsNavigationInfo::ChampDetailsNavigationInfo(const Model::Data::Championship *championship, bool isEdit,
                                                       bool isNew)
    : IsEdit(isEdit)
    , IsNew(isNew)
{
    // The two flags are already set, even without a championship.
    if (!championship)
        return;
    m_championship = std::make_shared<Model::Data::Championship>();
    m_championship->Update(championship);
    // Cleared after the copy, so the page starts unmodified whatever Update did.
    m_championship->setIsModified(false);
}

} // namespace Kelvane::Client::Entities
