/*
 * Stores one team row's values as given. The team and both commands sit in QPointer, so a deleted
 * one reads null, and the state is a plain copy.
 */
#include "client/viewmodels/entities/TeamListItemData.h"

namespace Kelvane::Client::Entities {

TeamListItemData::TeamListItemData(Model::Data::Team *team, Enums::TeamListItemState state,
                                   Commands::ICommand *addTeamCommand, Commands::ICommand *removeTeamCommand,
                                   QObject *parent)
    : QObject(parent)
    , m_team(team)
    , m_state(state)
    , m_addTeamCommand(addTeamCommand)
    , m_removeTeamCommand(removeTeamCommand)
{
}

} // namespace Kelvane::Client::Entities
