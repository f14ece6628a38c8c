#pragma once

#include "client/commands/ICommand.h"
#include "client/model/GameModel.h"

namespace Kelvane::Client::Entities {

// One row of the live games list: the game's record and the command that takes it over.
struct GamesListItemData
{
    Model::GameModel::GamePtr Game;
    Commands::ICommand *ManageGameCommand = nullptr;
};

} // namespace Kelvane::Client::Entities
