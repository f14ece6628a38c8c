#include "client/commands/ICommand.h"

#include <QMutex>
#include <QtDebug>

#include <stdexcept>

namespace Kelvane::Client::Commands {

namespace {
QMutex handlerMutex;
ICommand::ErrorHandler errorHandler;
} // namespace

ICommand::ICommand(QObject *parent)
    : QObject(parent)
{
}

ICommand::~ICommand() = default;

void ICommand::SetUnhandledErrorHandler(ErrorHandler handler)
{
    QMutexLocker lock(&handlerMutex);
    errorHandler = std::move(handler);
}

void ICommand::RunGuarded(const std::function<void()> &body)
{
    try {
        body();
    } catch (...) {
        ErrorHandler handler;
        {
            QMutexLocker lock(&handlerMutex);
            handler = errorHandler;
        }
        if (handler) {
            handler(std::current_exception());
            return;
        }
        try {
            throw;
        } catch (const std::exception &error) {
            qCritical("Command failed: %s", error.what());
        } catch (...) {
            qCritical("Command failed with an unknown exception");
        }
    }
}

} // namespace Kelvane::Client::Commands
