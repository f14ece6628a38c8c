/*
 * Both static functions pass straight on to Platform::UnhandledErrors, so a handler set here goes
 * to the same place as the one App sets.
 */
#include "client/commands/ICommand.h"

#include "platform/UnhandledErrors.h"

namespace Kelvane::Client::Commands {

ICommand::ICommand(QObject *parent)
    : QObject(parent)
{
}

ICommand::~ICommand() = default;

void ICommand::SetUnhandledErrorHandler(ErrorHandler handler)
{
    Platform::UnhandledErrors::SetHandler(std::move(handler));
}

void ICommand::RunGuarded(const std::function<void()> &body)
{
    Platform::UnhandledErrors::RunGuarded(body);
}

} // namespace Kelvane::Client::Commands
