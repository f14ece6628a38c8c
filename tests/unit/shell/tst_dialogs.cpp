/*
 * Drives the dialog service without a window: a case calls a Show function, acts as the operator
 * on the request that becomes current, closes it with a result and checks the answer the coroutine
 * delivers. The service is one shared instance, so its open and queued requests must be gone
 * before the next case starts. The cases fix which calls wait in the queue and which are declined
 * at once, when the primary button is enabled, how typed text and times are converted, and when
 * edits reach the caller's record. Answers are written into optionals on the case's stack, so they
 * have to arrive before the case ends.
 */
#include "client/entities/SportItem.h"
#include "client/helpers/UI.h"
#include "client/model/data/League.h"
#include "client/model/data/Team.h"
#include "client/resources/PopupDialog.h"
#include "client/services/DialogService.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Entities::SportItem;
using Kelvane::Client::Model::Data::League;
using Kelvane::Client::Model::Data::Team;
using Sport = Kelvane::Api::Enums::Sport;
using Kelvane::Client::Resources::PopupDialog;
using Result = DialogRequest::Result;

namespace {

// Starts the dialog function and keeps its answer once it comes.
template <class T>
QCoro::Task<> Keep(QCoro::Task<T> task, std::optional<T> *out)
{
    *out = co_await std::move(task);
}

// Null when no dialog is open; the loop in cleanup and the closing checks of several cases depend
// on that.
DialogRequest *Current()
{
    return DialogService::Instance()->Current();
}

// The row is the position in SportItem::All(), the same numbering SelectSport and
// SelectedSportIndex use. A sport not in the list would give -1, which reads as "nothing
// selected".
int SportRow(Sport sport)
{
    return int(SportItem::All().indexOf(SportItem::Find(sport)));
}

// A team as the teams list hands it over: saved already, with a sport.
std::unique_ptr<Team> SavedTeam()
{
    auto team = std::make_unique<Team>();
    // Runs ahead of the setters so that it cannot undo the values they put in.
    team->Reset();
    // The ID appears in the edit title, and confirming must leave it as it is.
    team->setID(12);
    team->setName(QStringLiteral("Torpedo"));
    team->setShortName(QStringLiteral("TOR"));
    team->setDescription(QStringLiteral("Founded 1954"));
    team->setSport(SportItem::Find(Sport::Hockey));
    return team;
}

} // namespace

// Qt Test runs the private slots as cases, and a slot ending in _data feeds its rows to the slot
// of the same name. The scoped settings member lives as long as the test object, so it covers the
// whole run rather than one case.
class DialogsTest : public QObject
{
    Q_OBJECT

    Kelvane::Platform::ScopedLocalSettingsFile m_settings;

private Q_SLOTS:
    // Qt Test calls this after a test function and again after each data row, also when a check
    // has failed. Closing one request can bring a queued one forward, so the loop goes on until
    // nothing is current.
    void cleanup()
    {
        // Nothing may stay open for the next case.
        while (Current())
            Current()->Close(Result::None);
        // Objects released with deleteLater are destroyed here instead of at some point during the
        // next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Only the primary result means yes; the second button and a plain dismissal must both come
    // back as no.
    void confirmation_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("confirmed");
        // The enum travels through the table as an int and is cast back where the dialog is
        // closed.
        QTest::newRow("primary") << int(Result::Primary) << true;
        QTest::newRow("secondary") << int(Result::Secondary) << false;
        QTest::newRow("close or escape") << int(Result::None) << false;
    }

    // Follows one yes/no dialog from the call to its answer.
    void confirmation()
    {
        QFETCH(int, result);
        QFETCH(bool, confirmed);
        // Stays empty until the coroutine has finished, which tells "not answered yet" apart from
        // "answered no".
        std::optional<bool> answer;
        // The coroutine runs up to its first wait inside this call, so the request is already
        // current when Keep returns.
        Keep(DialogService::ShowCompleteConfirmDialogAsync(), &answer);
        QVERIFY(Current());
        QCOMPARE(Current()->Title(), PopupDialog::CompleteGame_Title());
        QCOMPARE(Current()->PrimaryButtonText(), PopupDialog::CompleteGame_Accept());
        QVERIFY(!answer);
        Current()->Close(Result(result));
        // The coroutine may need the event loop to resume, so this keeps processing events until
        // the answer is there or the time runs out.
        QTRY_VERIFY(answer);
        QCOMPARE(answer, std::optional<bool>(confirmed));
        // Nothing was queued, so closing must leave no request behind.
        QVERIFY(!Current());
    }

    // A dialog without a primary button has no way to say yes, so even an explicit primary result
    // must end as false.
    void warningIsNeverConfirmed()
    {
        std::optional<bool> answer;
        Keep(DialogService::ShowActiveGameWarningDialogAsync(), &answer);
        QVERIFY(Current()->PrimaryButtonText().isEmpty());
        Current()->Close(Result::Primary); // no such button: counts as closed
        QTRY_VERIFY(answer);
        QCOMPARE(answer, std::optional<bool>(false));
    }

    // A dialog the operator asks for while another is open is refused, not queued. The second
    // coroutine ends with false inside the call, which is why its answer is compared without
    // waiting, and the first request stays current.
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

        // An emptied ticker text is a valid answer and comes back with true. The tech message
        // differs: there the primary button needs some text. QString compares null and empty as
        // equal, so the check below accepts either.
        first->SetTextValue(QString());
        first->Close(Result::Primary);
        QTRY_VERIFY(ticker);
        QCOMPARE(*ticker, DialogService::TextResult(true, QString()));
    }

    // Goal and period confirmations wait behind an open dialog instead of being declined, and come
    // up in the order they were asked for. Their answers stay empty while they wait.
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
        // The open request is not part of the count: one is shown and two wait, so the result is
        // 2.
        QCOMPARE(DialogService::Instance()->QueuedCount(), 2);

        // Created after the queueing, so it counts only what closing the first request causes.
        // That must be a single change, straight from the tech message to the goal question, with
        // no empty state announced between them.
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
        // Dismissing the last one answers no and empties the service.
        Current()->Close(Result::None);
        QTRY_VERIFY(period);
        QCOMPARE(period, std::optional<bool>(false));
        QVERIFY(!Current());
    }

    // An error message waits behind the open dialog, but a text that is already shown or waiting
    // is not added again. Of the three calls made while the question is open, the repeated text
    // counts once and the empty text once, which gives a queue of 2.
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
        // The messages come forward in the order they were first reported.
        QCOMPARE(Current()->Content(), QStringLiteral("Session expired"));
        QCOMPARE(Current()->CloseButtonText(), PopupDialog::Error_Accept());
        QVERIFY(Current()->PrimaryButtonText().isEmpty());
        // The one already shown is not shown again behind itself.
        DialogService::ShowErrorDialogAsync(QStringLiteral("Session expired"));
        // One of the two messages moved from the queue to the screen and the repeat was dropped,
        // so only the empty one still waits.
        QCOMPARE(DialogService::Instance()->QueuedCount(), 1);
        Current()->Close(Result::None);
        QVERIFY(Current()->Content().isEmpty());
        // isEmpty is also true for a null string, so this second check is what shows that the null
        // text passed in became an empty, non-null one.
        QVERIFY(!Current()->Content().isNull());
    }

    // Blanks at both ends are cut and those inside are kept, so "  Delay 5 min " gives "Delay 5
    // min". Input made of blanks alone counts as no input.
    void techMessage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString() << false << QString();
        QTest::newRow("blanks") << QStringLiteral(" \t\n") << false << QString();
        QTest::newRow("word in blanks") << QStringLiteral("  Delay 5 min ") << true << QStringLiteral("Delay 5 min");
    }

    // The primary button follows the trimmed text. The primary result is sent in all rows, also
    // where the button is disabled, and must then count as not confirmed with an empty text.
    void techMessage()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirmed);
        QFETCH(QString, text);
        std::optional<DialogService::TextResult> answer;
        Keep(DialogService::ShowTechMessageDialogAsync(), &answer);
        // The dialog opens without text, so the button starts out disabled.
        QVERIFY(!Current()->IsPrimaryButtonEnabled());
        Current()->SetTextValue(typed);
        QCOMPARE(Current()->IsPrimaryButtonEnabled(), confirmed);
        Current()->Close(Result::Primary);
        QTRY_VERIFY(answer);
        QCOMPARE(answer->first, confirmed);
        QCOMPARE(answer->second, text);
    }

    // A row holds the starting time in seconds, the two box texts it must open with, the texts
    // typed over them, the closing result, and the expected flag and total.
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
        // 754 is 12 * 60 + 34. The untouched texts must add up to the time that came in.
        QTest::newRow("unchanged") << 754 << "12" << "34" << "12" << "34" << int(Result::Primary) << true << 754;
        // 65 * 60 + 30 = 3930. Minutes run on past 59 because there is no box for hours.
        QTest::newRow("hours stay minutes") << 3930 << "65" << "30" << "65" << "30" << int(Result::Primary) << true << 3930;
        // An empty box counts as zero, so clearing both is a valid way to enter 0 and is
        // confirmed.
        QTest::newRow("cleared") << 754 << "12" << "34" << "" << "" << int(Result::Primary) << true << 0;
        // 90 * 60 + 5 = 5405. The opening texts are padded to two digits, but typed ones need no
        // padding.
        QTest::newRow("typed") << 0 << "00" << "00" << "90" << "5" << int(Result::Primary) << true << 5405;
        // 1 * 60 + 59 = 119. A leading zero neither changes the base nor makes the seconds too
        // long.
        QTest::newRow("leading zeros") << 0 << "00" << "00" << "1" << "059" << int(Result::Primary) << true << 119;
        // The total is worked out from the boxes on cancel too: 1 * 60 + 5 = 65 comes back, not
        // the 754 the dialog opened with. A caller has to look at the flag before using the
        // number.
        QTest::newRow("cancelled keeps the total") << 754 << "12" << "34" << "1" << "5" << int(Result::Secondary) << false << 65;
        // Unreadable minutes turn a primary result into "not confirmed" with a total of 0; the
        // valid 5 seconds are not returned on their own.
        QTest::newRow("not a number") << 754 << "12" << "34" << "x1" << "5" << int(Result::Primary) << false << 0;
    }

    // The texts are set on the request directly, without asking the filters tested further down,
    // so "x1" gets as far as the conversion at closing.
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

    // The filters judge the whole content of a box. Minutes go up to 9999 and seconds up to 59, so
    // "60" passes only as minutes. Empty is allowed in both, in line with the time editor, where a
    // cleared box counts as zero.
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
        // QString's own number conversion accepts a sign and surrounding blanks, so this row and
        // the next would pass if a filter relied on it alone.
        QTest::newRow("sign") << "-5" << false << false;
        QTest::newRow("space") << "5 " << false << false;
        QTest::newRow("separator") << "5,0" << false << false;
        // A number beyond the integer range must be refused, not wrapped round to one that fits.
        QTest::newRow("too long to read") << "99999999999999999999999" << false << false;
        // Here the filters part ways. Minutes refuse the text for its length although its value is
        // 59, while seconds go by the value and accept it.
        QTest::newRow("many leading zeros") << "00000000000000000000000000059" << false << true;
        // Unicode classes this character as a digit, yet only 0 to 9 may pass, so a check built on
        // QChar::isDigit would be too wide.
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0665)) << false << false;
    }

    // The filters are static functions, so no dialog is opened here.
    void timeBoxFilters()
    {
        QFETCH(QString, text);
        QFETCH(bool, minutes);
        QFETCH(bool, seconds);
        QCOMPARE(DialogRequest::IsMinutesTextAllowed(text), minutes);
        QCOMPARE(DialogRequest::IsSecondsTextAllowed(text), seconds);
    }

    // The picked colour is returned even when the dialog is not confirmed, with false beside it,
    // so the flag and not the text tells the caller whether to apply it.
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

    // An existing team is edited through a copy held by the request. The caller's record changes
    // only on the primary result, and the answer then points to that record, never to the copy.
    void teamConfirmCopiesIntoTheSameRecord()
    {
        const auto team = SavedTeam();
        std::optional<DialogService::TeamResult> answer;
        Keep(DialogService::ShowTeamDetailsDialog(team.get(), true), &answer);
        DialogRequest *request = Current();
        QCOMPARE(request->DialogKind(), DialogRequest::Kind::TeamDetails);
        QCOMPARE(request->Title(), Kelvane::Client::Helpers::UI::Format(PopupDialog::TeamDetails_Edit_Title(), 12));
        QCOMPARE(request->PrimaryButtonText(), PopupDialog::DialogAction_Save());
        QCOMPARE(request->CloseButtonText(), PopupDialog::DialogAction_Cancel());
        QVERIFY(request->IsPrimaryButtonEnabled()); // an existing team at once
        QVERIFY(request->Team() != team.get());
        QCOMPARE(request->Team()->Name(), QStringLiteral("Torpedo"));
        // The sport the team already has must be selected when the dialog opens.
        QCOMPARE(request->SelectedSportIndex(), SportRow(Sport::Hockey));

        request->Team()->setName(QStringLiteral("Torpedo Nizhny"));
        request->Team()->setShortName(QStringLiteral("   "));
        request->SelectSport(SportRow(Sport::Basketball));
        QCOMPARE(team->Name(), QStringLiteral("Torpedo")); // nothing reaches the record while open
        QCOMPARE(team->Sport()->Id(), Sport::Hockey);

        request->Close(Result::Primary);
        QTRY_VERIFY(answer);
        QVERIFY(answer->first);
        // Compares pointers: whoever else holds this record must see the edit without having to
        // swap objects.
        QCOMPARE(answer->second, team.get());
        QCOMPARE(team->Name(), QStringLiteral("Torpedo Nizhny"));
        QCOMPARE(team->ShortName(), QStringLiteral("Torpedo Nizhny")); // a blank short name takes the name
        QCOMPARE(team->Sport()->Id(), Sport::Basketball);
        // This case does not edit the ID or the description, so copying back must leave both as
        // they were.
        QCOMPARE(team->ID(), 12);
        QCOMPARE(team->Description(), QStringLiteral("Founded 1954"));
    }

    // Runs both kinds of record against both ways of not confirming. The cancel button is the
    // close button of these dialogs and gives None.
    void notConfirmedLeavesTheRecordUntouched_data()
    {
        QTest::addColumn<bool>("league");
        QTest::addColumn<int>("result");
        QTest::newRow("team, cancel button") << false << int(Result::None);
        QTest::newRow("team, secondary") << false << int(Result::Secondary);
        QTest::newRow("league, cancel button") << true << int(Result::None);
        QTest::newRow("league, secondary") << true << int(Result::Secondary);
    }

    // Edits go into the dialog's copy and must vanish with it.
    void notConfirmedLeavesTheRecordUntouched()
    {
        QFETCH(bool, league);
        QFETCH(int, result);
        if (!league) {
            const auto team = SavedTeam();
            // Watches the record from before the dialog opens. The value checks alone would miss a
            // write that is undone later; this count would show it.
            QSignalSpy changes(team.get(), &Team::PropertyChanged);
            std::optional<DialogService::TeamResult> answer;
            Keep(DialogService::ShowTeamDetailsDialog(team.get(), true), &answer);
            Current()->Team()->setName(QStringLiteral("Typed"));
            Current()->Team()->setShortName(QStringLiteral("T"));
            Current()->SelectSport(SportRow(Sport::Soccer));
            Current()->Close(Result(result));
            QTRY_VERIFY(answer);
            // The unconfirmed answer still carries the record, so a non-null pointer does not mean
            // that it was saved.
            QCOMPARE(*answer, DialogService::TeamResult(false, team.get()));
            QCOMPARE(team->Name(), QStringLiteral("Torpedo"));
            QCOMPARE(team->ShortName(), QStringLiteral("TOR"));
            QCOMPARE(team->Sport()->Id(), Sport::Hockey);
            QCOMPARE(changes.count(), 0);
        } else {
            // A local object, which works only because the dialog leaves ownership of an existing
            // record with the caller.
            League record;
            record.setID(5);
            record.setName(QStringLiteral("Higher"));
            QSignalSpy changes(&record, &League::PropertyChanged);
            std::optional<DialogService::LeagueResult> answer;
            Keep(DialogService::ShowLeagueDetailsDialog(&record), &answer);
            Current()->League()->setName(QStringLiteral("Typed"));
            Current()->League()->setNameEN(QStringLiteral("Typed EN"));
            Current()->Close(Result(result));
            QTRY_VERIFY(answer);
            QCOMPARE(*answer, DialogService::LeagueResult(false, &record));
            QCOMPARE(record.Name(), QStringLiteral("Higher"));
            // Holds for an unset NameEN whether it is null or empty, as QString treats the two as
            // equal in a comparison.
            QCOMPARE(record.NameEN(), QStringLiteral(""));
            QCOMPARE(changes.count(), 0);
        }
    }

    // Passing null asks for a new team: title and button text switch from editing to creating. The
    // primary button is enabled only while the copy has both a name and a sport, and clearing the
    // name later must disable it again.
    void newTeamNeedsANameAndASport()
    {
        std::optional<DialogService::TeamResult> answer;
        Keep(DialogService::ShowTeamDetailsDialog(nullptr, true), &answer);
        DialogRequest *request = Current();
        QCOMPARE(request->Title(), PopupDialog::TeamDetails_New_Title());
        QCOMPARE(request->PrimaryButtonText(), PopupDialog::DialogAction_Create());
        QVERIFY(!request->IsPrimaryButtonEnabled());
        QCOMPARE(request->SelectedSportIndex(), -1);
        // The placeholder shows what a blank short name will turn into: a general hint while there
        // is no name, then the name itself.
        QCOMPARE(request->ShortNamePlaceholder(), PopupDialog::TeamDetails_DisplayNamePlaceholder());

        QSignalSpy enabled(request, &DialogRequest::PrimaryButtonEnabledChanged);
        request->Team()->setName(QStringLiteral("Dynamo"));
        QVERIFY(!request->IsPrimaryButtonEnabled()); // still no sport
        QCOMPARE(request->ShortNamePlaceholder(), QStringLiteral("Dynamo"));
        // size() is one past the last valid row. Such an index must not count as a chosen sport.
        request->SelectSport(SportItem::All().size()); // no such row
        QVERIFY(!request->IsPrimaryButtonEnabled());
        request->SelectSport(SportRow(Sport::Volleyball));
        QVERIFY(request->IsPrimaryButtonEnabled());
        request->Team()->setName(QStringLiteral(""));
        QVERIFY(!request->IsPrimaryButtonEnabled());
        // The state itself changes only twice, to enabled with the sport and back when the name is
        // cleared. Expecting at least three signals means they also come without a change, so a
        // listener must read the state and not toggle on the signal.
        QVERIFY(enabled.count() >= 3);

        request->Close(Result::Primary); // disabled: counts as not confirmed
        QTRY_VERIFY(answer);
        QVERIFY(!answer->first);
        // For a new team the answer brings a record the caller owns, even when nothing was
        // confirmed. Taking it into a unique_ptr frees it, and the parent check below makes sure
        // no QObject parent would delete it a second time.
        const std::unique_ptr<Team> made(answer->second);
        QVERIFY(made);
        QCOMPARE(made->parent(), nullptr);
        QVERIFY(made->Name().isNull()); // the operator's typing stayed in the dialog's copy
    }

    // With false as the second argument the sport is locked for the operator, but SelectSport
    // called from code still takes effect, so the team comes back as Soccer. The short name was
    // left blank and therefore takes the name.
    void newTeamConfirmedComesBack()
    {
        std::optional<DialogService::TeamResult> answer;
        Keep(DialogService::ShowTeamDetailsDialog(nullptr, false), &answer);
        QVERIFY(!Current()->CanSelectSport());
        Current()->Team()->setName(QStringLiteral("Dynamo"));
        Current()->SelectSport(SportRow(Sport::Soccer));
        Current()->Close(Result::Primary);
        QTRY_VERIFY(answer);
        QVERIFY(answer->first);
        const std::unique_ptr<Team> made(answer->second);
        QCOMPARE(made->Name(), QStringLiteral("Dynamo"));
        QCOMPARE(made->ShortName(), QStringLiteral("Dynamo"));
        QCOMPARE(made->Sport()->Id(), Sport::Soccer);
    }

    // A league needs only its name: the button is enabled while NameEN is still unset. As with the
    // team, clearing the name disables it again.
    void leagueNeedsAName()
    {
        std::optional<DialogService::LeagueResult> answer;
        Keep(DialogService::ShowLeagueDetailsDialog(nullptr), &answer);
        DialogRequest *request = Current();
        QCOMPARE(request->DialogKind(), DialogRequest::Kind::LeagueDetails);
        QCOMPARE(request->Title(), PopupDialog::LeagueDetails_New_Title());
        QCOMPARE(request->PrimaryButtonText(), PopupDialog::DialogAction_Create());
        QVERIFY(!request->IsPrimaryButtonEnabled());
        request->League()->setName(QStringLiteral("North"));
        QVERIFY(request->IsPrimaryButtonEnabled());
        request->League()->setName(QStringLiteral(""));
        QVERIFY(!request->IsPrimaryButtonEnabled());
        request->League()->setName(QStringLiteral("North"));
        request->League()->setNameEN(QStringLiteral("North EN"));
        request->Close(Result::Primary);
        QTRY_VERIFY(answer);
        QVERIFY(answer->first);
        const std::unique_ptr<League> made(answer->second);
        QCOMPARE(made->Name(), QStringLiteral("North"));
        QCOMPARE(made->NameEN(), QStringLiteral("North EN"));
        // Confirming does not give the new league an ID; it stays 0.
        QCOMPARE(made->ID(), 0);
    }

    // The league counterpart of the team edit: the same object comes back with the typed NameEN,
    // and ChampionshipID, which is not edited here, keeps its value. The name is already set, so
    // the button is enabled on opening.
    void existingLeagueConfirmsIntoItself()
    {
        League record;
        record.setID(7);
        record.setName(QStringLiteral("Higher"));
        record.setChampionshipID(3);
        std::optional<DialogService::LeagueResult> answer;
        Keep(DialogService::ShowLeagueDetailsDialog(&record), &answer);
        QCOMPARE(Current()->Title(), Kelvane::Client::Helpers::UI::Format(PopupDialog::LeagueDetails_Edit_Title(), 7));
        QCOMPARE(Current()->PrimaryButtonText(), PopupDialog::DialogAction_Save());
        QVERIFY(Current()->IsPrimaryButtonEnabled());
        Current()->League()->setNameEN(QStringLiteral("Premier"));
        Current()->Close(Result::Primary);
        QTRY_VERIFY(answer);
        QCOMPARE(*answer, DialogService::LeagueResult(true, &record));
        QCOMPARE(record.NameEN(), QStringLiteral("Premier"));
        QCOMPARE(record.ChampionshipID(), 3);
    }

    // A details dialog blocks other details dialogs, even one for the same record. The declined
    // calls return at once with false and the caller's own pointer, so the caller keeps what it
    // passed in.
    void detailsDialogsFollowTheOneDialogRule()
    {
        const auto team = SavedTeam();
        std::optional<DialogService::TeamResult> first;
        Keep(DialogService::ShowTeamDetailsDialog(team.get(), true), &first);
        DialogRequest *open = Current();

        League league;
        std::optional<DialogService::LeagueResult> second;
        Keep(DialogService::ShowLeagueDetailsDialog(&league), &second);
        // No waiting here: the answer must already be present when the call returns.
        QCOMPARE(second, std::optional(DialogService::LeagueResult(false, &league)));
        std::optional<DialogService::TeamResult> third;
        Keep(DialogService::ShowTeamDetailsDialog(team.get(), true), &third);
        QCOMPARE(third, std::optional(DialogService::TeamResult(false, team.get())));
        QCOMPARE(Current(), open);
        QCOMPARE(DialogService::Instance()->QueuedCount(), 0);

        // A service confirmation waits behind it, as for the other dialogs.
        std::optional<bool> goal;
        Keep(DialogService::ShowGoalCongfirmDialogAsync(), &goal);
        QCOMPARE(DialogService::Instance()->QueuedCount(), 1);
        open->Close(Result::None);
        QTRY_VERIFY(first);
        QCOMPARE(Current()->Title(), PopupDialog::GoalAfterTime_Title());
        Current()->Close(Result::None);
        QTRY_VERIFY(goal);
    }

    // The caller may destroy the record while its dialog is open. The confirmation then has
    // nowhere to write, so it must end as false with a null pointer instead of handing back a
    // dangling one.
    void recordDeletedWhileOpen()
    {
        auto team = SavedTeam();
        std::optional<DialogService::TeamResult> answer;
        Keep(DialogService::ShowTeamDetailsDialog(team.get(), true), &answer);
        team.reset();
        Current()->Close(Result::Primary);
        QTRY_VERIFY(answer);
        QCOMPARE(*answer, DialogService::TeamResult(false, nullptr));
    }

    // The first Close decides. A later one must neither signal again nor turn the no into a yes.
    void closedTwiceCountsOnce()
    {
        std::optional<bool> answer;
        Keep(DialogService::ShowGoalCongfirmDialogAsync(), &answer);
        DialogRequest *request = Current();
        QSignalSpy closed(request, &DialogRequest::Closed);
        request->Close(Result::None);
        // The request is still used after its first Close, so it must not be destroyed inside that
        // call; no events are processed between the two.
        request->Close(Result::Primary);
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(answer);
        QCOMPARE(answer, std::optional<bool>(false));
    }
};

// Creates only a QCoreApplication. That is enough because the requests are plain objects and no
// window is shown.
QTEST_GUILESS_MAIN(DialogsTest)
#include "tst_dialogs.moc"
