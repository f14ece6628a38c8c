/*
 * Shows modal dialogs one at a time and hands their answers back as coroutine results. A typical
 * Show method builds a DialogRequest and gives it to Run, where Admit makes it current, queues it
 * or declines it by policy, and Run then waits for Closed. OnClosed brings the next waiting
 * request forward, while DropWhenDone deletes the finished one after its function has read the
 * values. The current request and the queue are shared without locks, so calls belong on the
 * service's own thread. A declined, dismissed or failed dialog counts as not confirmed.
 */
#include "client/services/DialogService.h"

#include "client/helpers/UI.h"
#include "client/resources/PopupDialog.h"
#include "platform/UnhandledErrors.h"

#include <QCoro/QCoroSignal>
#include <QQmlEngine>

namespace Kelvane::Client::Helpers {

namespace {
// The request stays until its function has read it; the resumption after Closed is queued.
struct DropWhenDone
{
    // Becomes null if the request is destroyed earlier, for example with its parent, so the
    // destructor does not touch a dead object.
    QPointer<DialogRequest> Request;
    ~DropWhenDone()
    {
        if (Request)
            Request->deleteLater();
    }
};
} // namespace

using Resources::PopupDialog;
using Result = DialogRequest::Result;

DialogService::DialogService(QObject *parent)
    : QObject(parent)
{
}

DialogService *DialogService::Instance()
{
    // Built on the first call and kept until the program exits; it is also the parent of the
    // requests made below.
    static DialogService service;
    return &service;
}

DialogService *DialogService::create(QQmlEngine *, QJSEngine *)
{
    // The object is a function-local static, so the QML engine must not take ownership: its
    // garbage collector would otherwise delete memory that was never allocated with new.
    QQmlEngine::setObjectOwnership(Instance(), QQmlEngine::CppOwnership);
    return Instance();
}

bool DialogService::Admit(DialogRequest *request, Policy policy)
{
    // Connected before the policy is applied, so a request closed while it still waits also
    // reaches OnClosed and leaves the queue.
    connect(request, &DialogRequest::Closed, this, [this, request] { OnClosed(request); });
    if (!m_current) {
        m_current = request;
        Q_EMIT CurrentChanged();
        return true;
    }
    // A declined request is neither shown nor queued; Run answers None for it at once.
    if (policy == Policy::DeclineWhenBusy)
        return false;
    m_queue.append(request);
    return true;
}

void DialogService::OnClosed(DialogRequest *request)
{
    m_queue.removeAll(request);
    // A request that closed while waiting changes nothing on screen, so no signal is sent.
    if (m_current != request)
        return;
    m_current = nullptr;
    // Entries whose request has been destroyed read as null and are skipped: with a destroyed B
    // ahead of a live C, the loop takes both and C becomes current.
    while (!m_queue.isEmpty() && !m_current)
        m_current = m_queue.takeFirst();
    // Sent once, after the successor is chosen, so listeners go straight from one dialog to the
    // next without seeing an empty state between them.
    Q_EMIT CurrentChanged();
}

void DialogService::CloseAllUnconfirmed()
{
    // The waiting ones first: each closed one leaves the queue, and the open one, closed last,
    // finds none to show after it.
    const QList<QPointer<DialogRequest>> waiting = m_queue;
    // Walks a copy, because each Close runs OnClosed, which removes the request from m_queue
    // during the loop.
    for (const QPointer<DialogRequest> &request : waiting) {
        if (request && request->IsOpen())
            request->Close(Result::None);
    }
    if (m_current && m_current->IsOpen())
        m_current->Close(Result::None);
}

QCoro::Task<Result> DialogService::Run(DialogRequest *request, Policy policy)
{
    // The request can be destroyed while this coroutine is suspended, so it is looked at through
    // the guard afterwards.
    QPointer<DialogRequest> guard(request);
    if (!Instance()->Admit(request, policy))
        co_return Result::None;
    // A handler of CurrentChanged may already have closed the request inside Admit. Closed is
    // emitted once per request, so waiting for it then would miss the signal.
    if (guard && guard->IsOpen())
        co_await qCoro(guard.data(), &DialogRequest::Closed);
    co_return guard ? guard->DialogResult() : Result::None;
}

void DialogService::ShowErrorDialogAsync(const QString &message)
{
    DialogService *service = Instance();
    const QString body = message.isNull() ? QStringLiteral("") : message;
    // Two errors are the same when kind, close button, missing primary button and content agree.
    // Repeated reports of one failure thus give a single dialog while it is open or waiting, and a
    // different message is queued behind it.
    const auto same = [&body](const QPointer<DialogRequest> &open) {
        return open && open->DialogKind() == DialogRequest::Kind::Message && open->CloseButtonText() == PopupDialog::Error_Accept()
            && open->PrimaryButtonText().isEmpty() && open->Content() == body;
    };
    if (same(service->m_current) || std::any_of(service->m_queue.cbegin(), service->m_queue.cend(), same))
        return;
    auto *request = new DialogRequest(DialogRequest::Kind::Message,
                                      {PopupDialog::Error_Title(), body, {}, {}, {}, PopupDialog::Error_Accept()},
                                      service);
    // Started and left to run: the task keeps itself alive until the dialog closes.
    Platform::FireAndForget([](DialogRequest *r) -> QCoro::Task<> {
        // The request comes in as a parameter because parameters are copied into the coroutine's
        // frame; a capture would live in the temporary lambda, which is gone once this statement
        // ends.
        DropWhenDone drop{r};
        co_await Run(r, Policy::QueueWhenBusy);
    }(request));
}

// True for Primary alone: the secondary and close buttons, a declined request and an exception all
// give false. The texts are taken by value so that they belong to the coroutine.
QCoro::Task<bool> DialogService::Confirm(DialogRequest::Texts texts, Policy policy)
{
    try {
        auto *request = new DialogRequest(DialogRequest::Kind::Message, std::move(texts), Instance());
        DropWhenDone drop{request};
        // The result is read before drop is destroyed at the end of the scope, so the request
        // still exists at that point.
        co_return (co_await Run(request, policy)) == Result::Primary;
    } catch (...) {
        co_return false;
    }
}

// If another dialog is open, this answers false at once without asking, so a caller cannot tell
// that case from a refusal.
QCoro::Task<bool> DialogService::ShowCompleteConfirmDialogAsync()
{
    return Confirm({PopupDialog::CompleteGame_Title(), PopupDialog::CompleteGame_Message(), {},
                    PopupDialog::CompleteGame_Accept(), {}, PopupDialog::CompleteGame_Cancel()},
                   Policy::DeclineWhenBusy);
}

QCoro::Task<bool> DialogService::ShowNavigateToGamesListConfirmDialogAsync()
{
    return Confirm({PopupDialog::LeaveGame_Title(), PopupDialog::LeaveGame_Message(), {},
                    PopupDialog::LeaveGame_Accept(), {}, PopupDialog::LeaveGame_Cancel()},
                   Policy::DeclineWhenBusy);
}

// Queued when another dialog is open, so the operator is still asked after that one closes, where
// declining would answer false unseen.
QCoro::Task<bool> DialogService::ShowPeriodCompleteConfirmDialog()
{
    return Confirm({PopupDialog::CompletePeriod_Title(), PopupDialog::CompletePeriod_Message(), {},
                    PopupDialog::CompletePeriod_Accept(), {}, PopupDialog::CompletePeriod_Cancel()},
                   Policy::QueueWhenBusy);
}

QCoro::Task<bool> DialogService::ShowGoalCongfirmDialogAsync()
{
    return Confirm({PopupDialog::GoalAfterTime_Title(), PopupDialog::GoalAfterTime_Message(), {},
                    PopupDialog::GoalAfterTime_Accept(), {}, PopupDialog::GoalAfterTime_Cancel()},
                   Policy::QueueWhenBusy);
}

QCoro::Task<bool> DialogService::ShowDeleteConfirmDialogAsync(QString entityType, QString item)
{
    return Confirm({PopupDialog::DeleteConfirm_Title(), UI::Format(PopupDialog::DeleteConfirm_Message(), entityType, item),
                    {}, PopupDialog::DeleteConfirm_Accept(), {}, PopupDialog::Dialog_Cancel()},
                   Policy::DeclineWhenBusy);
}

QCoro::Task<bool> DialogService::ShowActiveGameWarningDialogAsync()
{
    // Named first: a braced temporary inside a co_await expression is destroyed twice by GCC 12.
    DialogRequest::Texts texts{PopupDialog::NonActiveGameSelected_Title(), PopupDialog::NonActiveGameSelected_Message(),
                               {}, {}, {}, PopupDialog::DialogAction_Ok()};
    QCoro::Task<bool> shown = Confirm(std::move(texts), Policy::DeclineWhenBusy);
    // Awaited so that the caller resumes after the warning is gone. The outcome is dropped, as a
    // dialog without a primary button has nothing to confirm.
    co_await std::move(shown);
    co_return false;
}

void DialogService::CloseActiveGameWarning()
{
    DialogService *service = Instance();
    // Requests carry no identifier, so the warning is recognised by its title and message together
    // with the missing primary button.
    const auto isWarning = [](const QPointer<DialogRequest> &request) {
        return request && request->IsOpen() && request->DialogKind() == DialogRequest::Kind::Message
            && request->Title() == PopupDialog::NonActiveGameSelected_Title()
            && request->Content() == PopupDialog::NonActiveGameSelected_Message() && request->PrimaryButtonText().isEmpty();
    };
    const QList<QPointer<DialogRequest>> waiting = service->m_queue;
    for (const QPointer<DialogRequest> &request : waiting) {
        if (isWarning(request))
            request->Close(Result::None);
    }
    if (isWarning(service->m_current))
        service->m_current->Close(Result::None);
}

// An empty text can be confirmed here, because CanBeEmpty keeps its default of true. After a
// cancel the typed text still comes back, with the flag false. The argument is taken by value, as
// a reference could dangle while the coroutine is suspended.
QCoro::Task<DialogService::TextResult> DialogService::ShowTickerTextUpdateDialogAsync(QString text)
{
    try {
        auto *request = new DialogRequest(DialogRequest::Kind::Text,
                                          {PopupDialog::TickerTextEditor_Title(), {}, PopupDialog::TickerTextEditor_Message(),
                                           PopupDialog::TickerTextEditor_Accept(), PopupDialog::TickerTextEditor_Cancel(), {}},
                                          Instance());
        request->SetTextValue(text.isNull() ? QStringLiteral("") : text);
        QPointer<DialogRequest> guard(request);
        DropWhenDone drop{request};
        const Result result = co_await Run(request, Policy::DeclineWhenBusy);
        if (result != Result::Primary || !guard)
            co_return TextResult{false, guard ? guard->TextValue() : QString()};
        co_return TextResult{true, guard->TextValue()};
    } catch (...) {
        co_return TextResult{false, QString()};
    }
}

QCoro::Task<DialogService::TextResult> DialogService::ShowTechMessageDialogAsync()
{
    try {
        auto *request = new DialogRequest(DialogRequest::Kind::Text,
                                          {PopupDialog::TechMessageEditor_Title(), {}, PopupDialog::TechMessageEditor_Message(),
                                           PopupDialog::TechMessageEditor_Accept(), PopupDialog::TechMessageEditor_Cancel(), {}},
                                          Instance());
        request->SetTextValue(QStringLiteral(""));
        // Keeps the primary button disabled until a character other than white space is typed.
        request->SetCanBeEmpty(false);
        QPointer<DialogRequest> guard(request);
        DropWhenDone drop{request};
        const Result result = co_await Run(request, Policy::DeclineWhenBusy);
        // Outer white space is removed, so " hello " comes back as "hello"; this applies to a
        // cancelled text too.
        const QString typed = guard ? guard->TextValue().trimmed() : QString();
        co_return TextResult{result == Result::Primary, typed};
    } catch (...) {
        co_return TextResult{false, QString()};
    }
}

QCoro::Task<DialogService::TextResult> DialogService::ShowColorEditorDialogAsync(QString header, QString color)
{
    try {
        auto *request = new DialogRequest(DialogRequest::Kind::Color,
                                          {{}, {}, header, PopupDialog::Dialog_Accept(), PopupDialog::Dialog_Cancel(), {}},
                                          Instance());
        request->SetColor(color);
        QPointer<DialogRequest> guard(request);
        DropWhenDone drop{request};
        const Result result = co_await Run(request, Policy::DeclineWhenBusy);
        // The colour chosen so far is returned even after a cancel, so the caller has to check the
        // flag before using it. If the request is gone, the colour passed in comes back.
        co_return TextResult{result == Result::Primary, guard ? guard->Color() : color};
    } catch (...) {
        co_return TextResult{false, color};
    }
}

QCoro::Task<DialogService::TeamResult> DialogService::ShowTeamDetailsDialog(Model::Data::Team *team, bool canSelectSport)
{
    using Model::Data::Team;
    // Without a team a new record is made. The caller's record may be destroyed while the dialog
    // is open, so it is held weakly and checked again after the wait.
    QPointer<Team> record(team ? team : new Team());
    const bool isNew = record->ID() == 0;
    DialogRequest::Texts texts{isNew ? PopupDialog::TeamDetails_New_Title()
                                     : UI::Format(PopupDialog::TeamDetails_Edit_Title(), record->ID()),
                               {}, {}, isNew ? PopupDialog::DialogAction_Create() : PopupDialog::DialogAction_Save(), {},
                               PopupDialog::DialogAction_Cancel()};
    auto *request = new DialogRequest(DialogRequest::Kind::TeamDetails, std::move(texts), Instance());
    auto *copy = new Team();
    // Filled before SetTeam, which starts listening for changes: a name or sport signal raised by
    // this step afterwards would count as an edit by the operator.
    copy->Update(record.data());
    request->SetTeam(copy);
    request->SetCanSelectSport(canSelectSport);
    try {
        QPointer<DialogRequest> guard(request);
        DropWhenDone drop{request};
        const Result result = co_await Run(request, Policy::DeclineWhenBusy);
        if (!record)
            co_return TeamResult{false, nullptr};
        if (result != Result::Primary || !guard)
            co_return TeamResult{false, record.data()};
        const Team *edited = guard->Team();
        // Just these three values are copied back, so whatever else changed in the record while
        // the dialog was open is kept. A cancel leaves the record untouched, since the edits went
        // to the copy.
        record->setName(edited->Name());
        record->setShortName(edited->ShortName());
        record->setSport(edited->Sport());
        co_return TeamResult{true, record.data()};
    } catch (...) {
        co_return TeamResult{false, record.data()};
    }
}

// Works as the team dialog does, on a copy that is written back after Primary alone, but the
// button needs just a name, whether or not anything was edited.
QCoro::Task<DialogService::LeagueResult> DialogService::ShowLeagueDetailsDialog(Model::Data::League *league)
{
    using Model::Data::League;
    QPointer<League> record(league);
    if (!record) {
        record = new League();
        record->Reset();
    }
    const bool isNew = record->ID() == 0;
    DialogRequest::Texts texts{isNew ? PopupDialog::LeagueDetails_New_Title()
                                     : UI::Format(PopupDialog::LeagueDetails_Edit_Title(), record->ID()),
                               {}, {}, isNew ? PopupDialog::DialogAction_Create() : PopupDialog::DialogAction_Save(), {},
                               PopupDialog::DialogAction_Cancel()};
    auto *request = new DialogRequest(DialogRequest::Kind::LeagueDetails, std::move(texts), Instance());
    auto *copy = new League();
    copy->Update(record.data());
    request->SetLeague(copy);
    try {
        QPointer<DialogRequest> guard(request);
        DropWhenDone drop{request};
        const Result result = co_await Run(request, Policy::DeclineWhenBusy);
        if (!record)
            co_return LeagueResult{false, nullptr};
        if (result != Result::Primary || !guard)
            co_return LeagueResult{false, record.data()};
        const League *edited = guard->League();
        record->setName(edited->Name());
        record->setNameEN(edited->NameEN());
        co_return LeagueResult{true, record.data()};
    } catch (...) {
        co_return LeagueResult{false, record.data()};
    }
}

// Also used by DialogRequest::TimeError, so the check shown to the operator and the value returned
// agree. An empty box counts as 0, while a text that is no number or is below zero, such as -3,
// gives nullopt.
std::optional<int> DialogService::ReadTimeBox(const QString &text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = UI::Culture().toInt(text, &ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

QCoro::Task<DialogService::TimeResult> DialogService::ShowTimeEditorDialogAsync(int seconds, int maxSeconds)
{
    try {
        auto *request = new DialogRequest(DialogRequest::Kind::TimeEditor,
                                          {PopupDialog::TimeEditor_Title(), {}, PopupDialog::TimeEditor_Title(),
                                           PopupDialog::TimeEditor_Accept(), PopupDialog::TimeEditor_Cancel(), {}},
                                          Instance());
        const int total = std::max(0, seconds);
        // Two digits is the least width, not a limit: 3725 seconds fills the boxes with 62 and 05,
        // 45 seconds with 00 and 45, and 6125 seconds with 102 and 05. A negative time has become
        // 0 above.
        request->SetMinutesValue(QStringLiteral("%1").arg(total / 60, 2, 10, QLatin1Char('0')));
        request->SetSecondsValue(QStringLiteral("%1").arg(total % 60, 2, 10, QLatin1Char('0')));
        request->SetMaxSeconds(maxSeconds);
        QPointer<DialogRequest> guard(request);
        DropWhenDone drop{request};
        const Result result = co_await Run(request, Policy::DeclineWhenBusy);
        if (!guard)
            co_return TimeResult{false, 0};
        const auto minutes = ReadTimeBox(guard->MinutesValue());
        const auto secs = ReadTimeBox(guard->SecondsValue());
        // A box that cannot be read gives false with 0, even when the operator pressed Primary.
        if (!minutes || !secs)
            co_return TimeResult{false, 0};
        // Joins the boxes again, so 62 and 05 give 3725. The time is filled in after a cancel as
        // well, and the flag alone tells whether it was accepted.
        co_return TimeResult{result == Result::Primary, *minutes * 60 + *secs};
    } catch (...) {
        co_return TimeResult{false, 0};
    }
}

} // namespace Kelvane::Client::Helpers
