#include "client/resources/PopupDialog.h"
#include "client/services/DialogService.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Resources::PopupDialog;
using Result = DialogRequest::Result;

namespace {

// Starts the dialog function and keeps its answer once it comes.
template <class T>
QCoro::Task<> Keep(QCoro::Task<T> task, std::optional<T> *out)
{
    *out = co_await std::move(task);
}

DialogRequest *Current()
{
    return DialogService::Instance()->Current();
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT

    Kelvane::Platform::ScopedLocalSettingsFile m_settings;

private Q_SLOTS:
    void cleanup()
    {
        // Nothing may stay open for the next case.
        while (Current())
            Current()->Close(Result::None);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void confirmation_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("primary") << int(Result::Primary) << true;
        QTest::newRow("secondary") << int(Result::Secondary) << false;
        QTest::newRow("close or escape") << int(Result::None) << false;
    }

    void confirmation()
    {
        QFETCH(int, result);
        QFETCH(bool, confirmed);
        std::optional<bool> answer;
        Keep(DialogService::ShowCompleteConfirmDialogAsync(), &answer);
        QVERIFY(Current());
        QCOMPARE(Current()->Title(), PopupDialog::CompleteGame_Title());
        QCOMPARE(Current()->PrimaryButtonText(), PopupDialog::CompleteGame_Accept());
        QVERIFY(!answer);
        Current()->Close(Result(result));
        QTRY_VERIFY(answer);
        QCOMPARE(answer, std::optional<bool>(confirmed));
        QVERIFY(!Current());
    }

    void warningIsNeverConfirmed()
    {
        std::optional<bool> answer;
        Keep(DialogService::ShowActiveGameWarningDialogAsync(), &answer);
        QVERIFY(Current()->PrimaryButtonText().isEmpty());
        Current()->Close(Result::Primary); // no such button: counts as closed
        QTRY_VERIFY(answer);
        QCOMPARE(answer, std::optional<bool>(false));
    }

    void secondPressIsDeclinedAtOnce()
    {
        std::optional<DialogService::TextResult> ticker;
        Keep(DialogService::ShowTickerTextUpdateDialogAsync(QStringLiteral("Final")), &ticker);
        DialogRequest *first = Current();
        QCOMPARE(first->TextValue(), QStringLiteral("Final"));

        std::optional<bool> complete;
        Keep(DialogService::ShowCompleteConfirmDialogAsync(), &complete);
        QCOMPARE(complete, std::optional<bool>(false));
        QCOMPARE(Current(), first);
        QCOMPARE(DialogService::Instance()->QueuedCount(), 0);

        first->SetTextValue(QString());
        first->Close(Result::Primary);
        QTRY_VERIFY(ticker);
        QCOMPARE(*ticker, DialogService::TextResult(true, QString()));
    }

    void serviceConfirmationWaitsForTheOpenDialog()
    {
        std::optional<DialogService::TextResult> tech;
        Keep(DialogService::ShowTechMessageDialogAsync(), &tech);
        DialogRequest *first = Current();

        std::optional<bool> goal;
        std::optional<bool> period;
        Keep(DialogService::ShowGoalCongfirmDialogAsync(), &goal);
        Keep(DialogService::ShowPeriodCompleteConfirmDialog(), &period);
        QVERIFY(!goal);
        QCOMPARE(DialogService::Instance()->QueuedCount(), 2);

        QSignalSpy changed(DialogService::Instance(), &DialogService::CurrentChanged);
        first->Close(Result::Secondary);
        QTRY_VERIFY(tech);
        QCOMPARE(tech, std::optional(DialogService::TextResult(false, QString())));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Current()->Title(), PopupDialog::GoalAfterTime_Title());

        Current()->Close(Result::Primary);
        QTRY_VERIFY(goal);
        QCOMPARE(goal, std::optional<bool>(true));
        QCOMPARE(Current()->Title(), PopupDialog::CompletePeriod_Title());
        Current()->Close(Result::None);
        QTRY_VERIFY(period);
        QCOMPARE(period, std::optional<bool>(false));
        QVERIFY(!Current());
    }

    void errorMessagesQueueOnceEach()
    {
        std::optional<bool> leave;
        Keep(DialogService::ShowNavigateToGamesListConfirmDialogAsync(), &leave);
        DialogService::ShowErrorDialogAsync(QStringLiteral("Session expired"));
        DialogService::ShowErrorDialogAsync(QStringLiteral("Session expired"));
        DialogService::ShowErrorDialogAsync(QString());
        QCOMPARE(DialogService::Instance()->QueuedCount(), 2);

        Current()->Close(Result::Primary);
        QTRY_VERIFY(leave);
        QCOMPARE(leave, std::optional<bool>(true));
        QCOMPARE(Current()->Content(), QStringLiteral("Session expired"));
        QCOMPARE(Current()->CloseButtonText(), PopupDialog::Error_Accept());
        QVERIFY(Current()->PrimaryButtonText().isEmpty());
        // The one already shown is not shown again behind itself.
        DialogService::ShowErrorDialogAsync(QStringLiteral("Session expired"));
        QCOMPARE(DialogService::Instance()->QueuedCount(), 1);
        Current()->Close(Result::None);
        QVERIFY(Current()->Content().isEmpty());
        QVERIFY(!Current()->Content().isNull());
    }

    void techMessage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString() << false << QString();
        QTest::newRow("blanks") << QStringLiteral(" \t\n") << false << QString();
        QTest::newRow("word in blanks") << QStringLiteral("  Delay 5 min ") << true << QStringLiteral("Delay 5 min");
    }

    void techMessage()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirmed);
        QFETCH(QString, text);
        std::optional<DialogService::TextResult> answer;
        Keep(DialogService::ShowTechMessageDialogAsync(), &answer);
        QVERIFY(!Current()->IsPrimaryButtonEnabled());
        Current()->SetTextValue(typed);
        QCOMPARE(Current()->IsPrimaryButtonEnabled(), confirmed);
        Current()->Close(Result::Primary);
        QTRY_VERIFY(answer);
        QCOMPARE(answer->first, confirmed);
        QCOMPARE(answer->second, text);
    }

    void timeEditor_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shownMinutes");
        QTest::addColumn<QString>("shownSeconds");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("secs");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("total");
        QTest::newRow("unchanged") << 754 << "12" << "34" << "12" << "34" << int(Result::Primary) << true << 754;
        QTest::newRow("hours stay minutes") << 3930 << "65" << "30" << "65" << "30" << int(Result::Primary) << true << 3930;
        QTest::newRow("cleared") << 754 << "12" << "34" << "" << "" << int(Result::Primary) << true << 0;
        QTest::newRow("typed") << 0 << "00" << "00" << "90" << "5" << int(Result::Primary) << true << 5405;
        QTest::newRow("leading zeros") << 0 << "00" << "00" << "1" << "059" << int(Result::Primary) << true << 119;
        QTest::newRow("cancelled keeps the total") << 754 << "12" << "34" << "1" << "5" << int(Result::Secondary) << false << 65;
        QTest::newRow("not a number") << 754 << "12" << "34" << "x1" << "5" << int(Result::Primary) << false << 0;
    }

    void timeEditor()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shownMinutes);
        QFETCH(QString, shownSeconds);
        QFETCH(QString, minutes);
        QFETCH(QString, secs);
        QFETCH(int, result);
        QFETCH(bool, confirmed);
        QFETCH(int, total);
        std::optional<DialogService::TimeResult> answer;
        Keep(DialogService::ShowTimeEditorDialogAsync(seconds), &answer);
        QCOMPARE(Current()->MinutesValue(), shownMinutes);
        QCOMPARE(Current()->SecondsValue(), shownSeconds);
        Current()->SetMinutesValue(minutes);
        Current()->SetSecondsValue(secs);
        Current()->Close(Result(result));
        QTRY_VERIFY(answer);
        QCOMPARE(answer, std::optional(DialogService::TimeResult(confirmed, total)));
    }

    void timeBoxFilters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<bool>("seconds");
        QTest::newRow("empty") << "" << true << true;
        QTest::newRow("56") << "56" << true << true;
        QTest::newRow("67") << "67" << true << false;
        QTest::newRow("60") << "60" << true << false;
        QTest::newRow("059") << "059" << true << true;
        QTest::newRow("9999") << "9999" << true << false;
        QTest::newRow("five digits") << "10000" << false << false;
        QTest::newRow("letter") << "5a" << false << false;
        QTest::newRow("sign") << "-5" << false << false;
        QTest::newRow("space") << "5 " << false << false;
        QTest::newRow("separator") << "5,0" << false << false;
        QTest::newRow("too long to read") << "99999999999999999999999" << false << false;
        QTest::newRow("many leading zeros") << "00000000000000000000000000059" << false << true;
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0665)) << false << false;
    }

    void timeBoxFilters()
    {
        QFETCH(QString, text);
        QFETCH(bool, minutes);
        QFETCH(bool, seconds);
        QCOMPARE(DialogRequest::IsMinutesTextAllowed(text), minutes);
        QCOMPARE(DialogRequest::IsSecondsTextAllowed(text), seconds);
    }

    void colourComesBackAsPicked()
    {
        std::optional<DialogService::TextResult> answer;
        Keep(DialogService::ShowColorEditorDialogAsync(QStringLiteral("Side 1"), QStringLiteral("#0050FF")), &answer);
        QCOMPARE(Current()->Header(), QStringLiteral("Side 1"));
        QCOMPARE(Current()->Color(), QStringLiteral("#0050FF"));
        Current()->SetColor(QStringLiteral("#FF0000"));
        Current()->Close(Result::Secondary);
        QTRY_VERIFY(answer);
        QCOMPARE(answer, std::optional(DialogService::TextResult(false, QStringLiteral("#FF0000"))));
    }

    void closedTwiceCountsOnce()
    {
        std::optional<bool> answer;
        Keep(DialogService::ShowGoalCongfirmDialogAsync(), &answer);
        DialogRequest *request = Current();
        QSignalSpy closed(request, &DialogRequest::Closed);
        request->Close(Result::None);
        request->Close(Result::Primary);
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(answer);
        QCOMPARE(answer, std::optional<bool>(false));
    }
};

QTEST_GUILESS_MAIN(DialogsTest)
#include "tst_dialogs.moc"
