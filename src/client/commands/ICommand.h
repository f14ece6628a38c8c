#pragma once

#include <QObject>
#include <QVariant>

#include <exception>
#include <functional>

namespace Kelvane::Client::Commands {

// What a button binds to: asks CanExecute, calls Execute with its parameter when pressed.
class ICommand : public QObject
{
    Q_OBJECT

public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    explicit ICommand(QObject *parent = nullptr);
    ~ICommand() override;

    [[nodiscard]] Q_INVOKABLE virtual bool CanExecute(const QVariant &parameter) const = 0;
    Q_INVOKABLE virtual void Execute(const QVariant &parameter) = 0;

    // Where an exception thrown by a command body goes: the application's unhandled-error
    // handling (Platform::UnhandledErrors), the same road as every other error nothing caught.
    static void SetUnhandledErrorHandler(ErrorHandler handler);

Q_SIGNALS:
    void CanExecuteChanged();

protected:
    static void RunGuarded(const std::function<void()> &body);
};

} // namespace Kelvane::Client::Commands
