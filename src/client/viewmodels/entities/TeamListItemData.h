#pragma once

#include "client/commands/ICommand.h"
#include "client/enums/Enums.h"
#include "client/model/data/Team.h"

#include <QObject>
#include <QPointer>

namespace Kelvane::Client::Entities {

// One row of a team list: the team, its look and the commands of its add and remove buttons.
// Built anew by the view model on every rebuild of its list; the values never change afterwards.
class TeamListItemData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::Data::Team *Team READ Team CONSTANT)
    Q_PROPERTY(Kelvane::Client::Enums::TeamListItemState State READ State CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *AddTeamCommand READ AddTeamCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *RemoveTeamCommand READ RemoveTeamCommand CONSTANT)

public:
    TeamListItemData(Model::Data::Team *team, Enums::TeamListItemState state = Enums::TeamListItemState::Full,
                     Commands::ICommand *addTeamCommand = nullptr, Commands::ICommand *removeTeamCommand = nullptr,
                     QObject *parent = nullptr);

    [[nodiscard]] Model::Data::Team *Team() const { return m_team.data(); }
    [[nodiscard]] Enums::TeamListItemState State() const { return m_state; }
    [[nodiscard]] Commands::ICommand *AddTeamCommand() const { return m_addTeamCommand.data(); }
    [[nodiscard]] Commands::ICommand *RemoveTeamCommand() const { return m_removeTeamCommand.data(); }

private:
    QPointer<Model::Data::Team> m_team;
    Enums::TeamListItemState m_state;
    QPointer<Commands::ICommand> m_addTeamCommand;
    QPointer<Commands::ICommand> m_removeTeamCommand;
};

} // namespace Kelvane::Client::Entities
