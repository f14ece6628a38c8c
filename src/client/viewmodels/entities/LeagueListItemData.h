#pragma once

#include "client/commands/ICommand.h"
#include "client/model/data/League.h"

#include <QObject>
#include <QPointer>

namespace Kelvane::Client::Entities {

// One row of a league list: the league, the commands of its edit and delete buttons, and whether
// the row offers them. Built anew by the view model on every rebuild of its list.
class LeagueListItemData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::Data::League *League READ League CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *EditCommand READ EditCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *DeleteCommand READ DeleteCommand CONSTANT)
    Q_PROPERTY(bool IsEdit READ IsEdit CONSTANT)

public:
    LeagueListItemData(Model::Data::League *league, Commands::ICommand *editCommand, Commands::ICommand *deleteCommand,
                       bool isEdit, QObject *parent = nullptr);

    [[nodiscard]] Model::Data::League *League() const { return m_league.data(); }
    [[nodiscard]] Commands::ICommand *EditCommand() const { return m_editCommand.data(); }
    [[nodiscard]] Commands::ICommand *DeleteCommand() const { return m_deleteCommand.data(); }
    [[nodiscard]] bool IsEdit() const { return m_isEdit; }

private:
    QPointer<Model::Data::League> m_league;
    QPointer<Commands::ICommand> m_editCommand;
    QPointer<Commands::ICommand> m_deleteCommand;
    bool m_isEdit;
};

} // namespace Kelvane::Client::Entities
