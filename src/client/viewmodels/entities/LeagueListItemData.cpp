/*
 * Stores what one league row shows and offers, guarding the league and the two commands with
 * QPointer so that a deleted one reads null.
 */
#include "client/viewmodels/entities/LeagueListItemData.h"

namespace Kelvane::Client::Entities {

LeagueListItemData::LeagueListItemData(Model::Data::League *league, Commands::ICommand *editCommand,
                                       Commands::ICommand *deleteCommand, bool isEdit, QObject *parent)
    : QObject(parent)
    , m_league(league)
    , m_editCommand(editCommand)
    , m_deleteCommand(deleteCommand)
    , m_isEdit(isEdit)
{
}

} // namespace Kelvane::Client::Entities
