/*
 * Turns plain functions into commands a button can bind to. Execute hands the stored function to
 * ICommand::RunGuarded; the typed form first checks the bound parameter and returns silently when
 * it does not fit. Execute does not consult CanExecute, so the caller has to ask first. Nothing
 * here notices a changed answer: the owner calls OnCanExecuteChanged to announce it.
 */
#pragma once

#include "client/commands/ICommand.h"

#include <QObject>
#include <QVariant>

#include <functional>
#include <stdexcept>
#include <type_traits>

namespace Kelvane::Client::Commands {

// A command made of a view model's function. RelayCommand<> runs without a parameter;
// RelayCommand<T> passes the bound parameter, and runs only when the parameter holds exactly a T
// (an enum value, not its number; a record of that type for pointer types).
template <class T = void>
class RelayCommand;

template <>
class RelayCommand<void> : public ICommand
{
public:
    explicit RelayCommand(std::function<void()> execute, std::function<bool()> canExecute = {},
                          QObject *parent = nullptr)
        : ICommand(parent)
        , _execute(std::move(execute))
        , _canExecute(std::move(canExecute))
    {
        // Tests the member because the parameter has been moved from by now. An empty canExecute
        // is accepted and makes CanExecute answer true.
        if (!_execute)
            throw std::invalid_argument("execute");
    }

    [[nodiscard]] bool CanExecute(const QVariant &) const override { return !_canExecute || _canExecute(); }
    void Execute(const QVariant &) override { RunGuarded(_execute); }
    void OnCanExecuteChanged() { Q_EMIT CanExecuteChanged(); }

private:
    std::function<void()> _execute;
    std::function<bool()> _canExecute;
};

template <class T>
class RelayCommand : public ICommand
{
public:
    explicit RelayCommand(std::function<void(T)> execute, std::function<bool()> canExecute = {},
                          QObject *parent = nullptr)
        : ICommand(parent)
        , _execute(std::move(execute))
        , _canExecute(std::move(canExecute))
    {
        if (!_execute)
            throw std::invalid_argument("execute");
    }

    [[nodiscard]] bool CanExecute(const QVariant &) const override { return !_canExecute || _canExecute(); }

    void Execute(const QVariant &parameter) override
    {
        if constexpr (std::is_pointer_v<T> && std::is_base_of_v<QObject, std::remove_pointer_t<T>>) {
            // Any QObject pointer is taken here and qobject_cast decides below, so a derived
            // object held as a base pointer still runs, while null or an unrelated class does
            // nothing.
            QObject *object = parameter.metaType().flags().testFlag(QMetaType::PointerToQObject)
                ? parameter.value<QObject *>()
                : nullptr;
            if (auto *item = qobject_cast<T>(object))
                RunGuarded([this, item] { _execute(item); });
        } else {
            // No conversion is tried: with T = int, a parameter holding the double 3.0 or the text
            // "3" is dropped, although value<T>() could convert it.
            if (parameter.metaType() != QMetaType::fromType<T>())
                return;
            const T value = parameter.value<T>();
            RunGuarded([this, &value] { _execute(value); });
        }
    }

    void OnCanExecuteChanged() { Q_EMIT CanExecuteChanged(); }

private:
    std::function<void(T)> _execute;
    std::function<bool()> _canExecute;
};

} // namespace Kelvane::Client::Commands
