/*
 * Runs a callback for the side given by a loosely typed command parameter. SideOf is the single
 * judge of that parameter: CanExecute and Execute both ask it, so a button's enabled state and its
 * action can't disagree about a side.
 */
#include "client/viewmodels/games/SideCommand.h"

#include <cmath>

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;

SideCommand::SideCommand(std::function<void(OpponentSide)> execute, QObject *parent)
    : ICommand(parent)
    , m_execute(std::move(execute))
{
}

OpponentSide SideCommand::SideOf(const QVariant &parameter)
{
    int number = 0;
    // The stored type is tested, not convertibility, so the string "1" gives Unknown although
    // QVariant could convert it.
    const QMetaType type = parameter.metaType();
    if (type == QMetaType::fromType<OpponentSide>()) {
        number = int(parameter.value<OpponentSide>());
    } else if (type.id() == QMetaType::Int || type.id() == QMetaType::LongLong || type.id() == QMetaType::UInt) {
        number = parameter.toInt();
    } else if (type.id() == QMetaType::Double) {
        const double value = parameter.toDouble();
        // A fraction is refused rather than cut: 1.0 becomes Home, but 1.5 must not.
        if (value != std::floor(value))
            return OpponentSide::Unknown;
        number = int(value);
    } else {
        return OpponentSide::Unknown;
    }
    if (number == int(OpponentSide::Home))
        return OpponentSide::Home;
    if (number == int(OpponentSide::Away))
        return OpponentSide::Away;
    return OpponentSide::Unknown;
}

bool SideCommand::CanExecute(const QVariant &parameter) const
{
    return SideOf(parameter) != OpponentSide::Unknown;
}

void SideCommand::Execute(const QVariant &parameter)
{
    const OpponentSide side = SideOf(parameter);
    // Checked again because a caller may skip CanExecute, which also doesn't look at whether a
    // callback was given.
    if (side == OpponentSide::Unknown || !m_execute)
        return;
    RunGuarded([this, side] { m_execute(side); });
}

} // namespace Kelvane::Client::ViewModels::Games
