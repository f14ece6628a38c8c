#pragma once

#include "api/enums/OpponentSide.h"
#include "client/commands/ICommand.h"

#include <functional>

namespace Kelvane::Client::ViewModels::Games {

// A command with a side as its parameter. A page's binding hands the side over either as the
// enum value or, having passed through QML, as its number; only Home (1) and Away (2) run it.
class SideCommand : public Commands::ICommand
{
    Q_OBJECT

public:
    explicit SideCommand(std::function<void(Api::Enums::OpponentSide)> execute, QObject *parent = nullptr);

    [[nodiscard]] bool CanExecute(const QVariant &parameter) const override;
    void Execute(const QVariant &parameter) override;

    // Home or Away from the parameter; Unknown for anything else.
    [[nodiscard]] static Api::Enums::OpponentSide SideOf(const QVariant &parameter);

private:
    std::function<void(Api::Enums::OpponentSide)> m_execute;
};

} // namespace Kelvane::Client::ViewModels::Games
