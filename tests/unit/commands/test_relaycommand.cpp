/*
 * Runs the plain and the typed relay command with lambdas that write into local variables, and
 * checks when the action runs, what the optional test decides and where an exception ends up. The
 * typed form passes on a parameter only if it really has the command's type, while the plain one
 * takes no notice of it. The handler for errors is shared by the commands, so the test that sets
 * it also clears it.
 */
#include "client/commands/RelayCommand.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Commands::RelayCommand;

namespace Sides {
Q_NAMESPACE
enum class OpponentSide { Unknown = 0, Home = 1, Away = 2 };
Q_ENUM_NS(OpponentSide)
} // namespace Sides
using Sides::OpponentSide;

class Row : public QObject
{
    Q_OBJECT
};

// Row and OtherRow are both QObjects, so behind a QObject pointer only a run-time check tells them
// apart.
class OtherRow : public QObject
{
    Q_OBJECT
};

class TestRelayCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainCommandIgnoresItsParameter()
    {
        int runs = 0;
        RelayCommand<> command([&runs] { ++runs; });
        for (const QVariant &parameter : {QVariant(), QVariant(1), QVariant(QStringLiteral("x"))}) {
            QVERIFY(command.CanExecute(parameter));
            command.Execute(parameter);
        }
        QCOMPARE(runs, 3);
    }

    void canExecuteAsksTheTestWhateverTheParameter()
    {
        bool allowed = false;
        RelayCommand<> plain([] {}, [&allowed] { return allowed; });
        // The flag is captured by reference, so both commands answer with its value at the time of
        // the call.
        RelayCommand<OpponentSide> typed([](OpponentSide) {}, [&allowed] { return allowed; });
        QVERIFY(!plain.CanExecute(QVariant()));
        QVERIFY(!typed.CanExecute(QVariant::fromValue(OpponentSide::Home)));
        allowed = true;
        QVERIFY(plain.CanExecute(QVariant(5)));
        // Without a parameter the typed command still says yes, although executing it that way
        // would run nothing.
        QVERIFY(typed.CanExecute(QVariant()));
    }

    void typedCommandRunsOnlyForItsType_data()
    {
        QTest::addColumn<QVariant>("parameter");
        QTest::addColumn<int>("runs");
        QTest::newRow("enum value") << QVariant::fromValue(OpponentSide::Away) << 1;
        QTest::newRow("absent") << QVariant() << 0;
        // QVariant could turn 2 or the text Away into the enum, as the enum is known to the
        // meta-object system; the command must not make use of that.
        QTest::newRow("underlying integer") << QVariant(2) << 0;
        QTest::newRow("text") << QVariant(QStringLiteral("Away")) << 0;
    }

    void typedCommandRunsOnlyForItsType()
    {
        QFETCH(QVariant, parameter);
        QFETCH(int, runs);
        QList<OpponentSide> seen;
        RelayCommand<OpponentSide> command([&seen](OpponentSide side) { seen << side; });
        command.Execute(parameter);
        QCOMPARE(seen.size(), runs);
        if (runs)
            QCOMPARE(seen.first(), OpponentSide::Away);
    }

    void typedCommandOverRecords()
    {
        Row row;
        OtherRow other;
        QList<Row *> seen;
        RelayCommand<Row *> command([&seen](Row *item) { seen << item; });
        // The row is accepted both as a QObject pointer and as its own type, so it is seen twice.
        // The other type, the null pointer and the empty variant are dropped.
        command.Execute(QVariant::fromValue(static_cast<QObject *>(&row)));
        command.Execute(QVariant::fromValue(&row));
        command.Execute(QVariant::fromValue(static_cast<QObject *>(&other)));
        command.Execute(QVariant::fromValue(static_cast<QObject *>(nullptr)));
        command.Execute(QVariant());
        QCOMPARE(seen, (QList<Row *>{&row, &row}));
    }

    void absentExecuteIsRefused()
    {
        try {
            // The braces matter: with round brackets this would declare a function. The error is
            // caught by hand so that its text can be read.
            RelayCommand<> command{std::function<void()>()};
            QFAIL("no error");
        } catch (const std::invalid_argument &error) {
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("execute"));
        }
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RelayCommand<OpponentSide>{std::function<void(OpponentSide)>()});
    }

    void canExecuteChangedOnlyWhenAsked()
    {
        RelayCommand<> command([] {});
        QSignalSpy spy(&command, &ICommand::CanExecuteChanged);
        command.Execute(QVariant());
        // Executing does not raise the signal; whoever changes the condition has to ask for it.
        QCOMPARE(spy.count(), 0);
        command.OnCanExecuteChanged();
        QCOMPARE(spy.count(), 1);
    }

    void thrownErrorGoesToTheHandler()
    {
        QStringList errors;
        ICommand::SetUnhandledErrorHandler([&errors](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                errors << QString::fromLatin1(e.what());
            }
        });
        RelayCommand<> failing([] { throw std::runtime_error("boom"); });
        failing.Execute(QVariant());
        RelayCommand<OpponentSide> typed([](OpponentSide) { throw std::runtime_error("typed"); });
        typed.Execute(QVariant::fromValue(OpponentSide::Home));
        // The handler refers to the local list, so it is removed before the list goes. Without a
        // handler the error ends up as a critical message, which the rest of the test expects.
        ICommand::SetUnhandledErrorHandler({});
        QCOMPARE(errors, (QStringList{QStringLiteral("boom"), QStringLiteral("typed")}));
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled error: quiet");
        RelayCommand<> unhandled([] { throw std::runtime_error("quiet"); });
        unhandled.Execute(QVariant());
    }
};

QTEST_GUILESS_MAIN(TestRelayCommand)
#include "test_relaycommand.moc"
