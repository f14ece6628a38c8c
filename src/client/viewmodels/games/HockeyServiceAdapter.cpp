/*
 * Presents the hockey service through the IHockeyGameService interface, whose calls return tasks.
 * The adapter creates the service as its child, passes the service's signals on as its own and
 * forwards each call. Service calls that return no task are answered with one that is already
 * finished; where the service has a task of its own, that one is returned. A finished task
 * therefore does not prove that a command was accepted: outcomes arrive through the record and the
 * signals.
 */
#include "client/viewmodels/games/HockeyServiceAdapter.h"

#include "client/model/data/GameServiceHelper.h"
#include "client/model/ChatService.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/gameservices/HockeyService.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "platform/DispatcherTimer.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;

namespace {
// The service sends at once and answers through the record: the call is over when it returns.
QCoro::Task<> Sent()
{
    // The statement makes this function a coroutine. QCoro tasks start at once, so with nothing to
    // wait for the task is finished when the caller gets it.
    co_return;
}
} // namespace

// The service is a child of the adapter and is deleted with it by Qt. The record is only pointed
// to: the adapter does not delete it and it may be null.
HockeyServiceAdapter::HockeyServiceAdapter(Model::Data::HockeyGame *game, Model::ChatService *chat,
                                           QObject *parent)
    : IHockeyGameService(parent)
    , m_game(game)
    , m_service(new Model::GameServices::HockeyService(game, chat, this))
{
    // Signals are joined to signals, so listeners need only the interface. The links are made
    // before ManageGame can be called, and an early failure is passed on too.
    connect(m_service, &Model::GameServices::GameService::ManageGameFailed, this,
            &IGameManageService::ManageGameFailed);
    connect(m_service, &Model::GameServices::GameService::Error, this, &IGameManageService::Error);
    connect(m_service, &Model::GameServices::HockeyService::PeriodBreakBeforeTimeEnds, this,
            &IHockeyGameService::PeriodBreakBeforeTimeEnds);
    connect(m_service, &Model::GameServices::HockeyService::GoalAfterTime, this, &IHockeyGameService::GoalAfterTime);
    connect(m_service, &Model::GameServices::GameService::AnswerAccepted, this, &IGameManageService::AnswerAccepted);
    // The service follows changes of the chat id; a record that arrives with one is followed now.
    if (game && chat)
        chat->UpdateChatID(game->ChatID());
}

HockeyServiceAdapter::~HockeyServiceAdapter() = default;

HockeyGameManageViewModel *HockeyServiceAdapter::CreateViewModel(Model::Data::HockeyGame *game,
                                                                 Model::ChatService *chat, QObject *parent)
{
    auto *adapter = new HockeyServiceAdapter(game, chat);
    auto *viewModel = new HockeyGameManageViewModel(adapter, GameManageContext::Current(), parent);
    // Parented only now because the adapter is created before its owner; from here on Qt deletes
    // it with the view model.
    adapter->setParent(viewModel);
    return viewModel;
}

Model::BaseDataModel *HockeyServiceAdapter::GameRecord() const
{
    return m_game;
}

void HockeyServiceAdapter::ManageGame()
{
    // Not done by the constructor: a caller can connect to the signals first and then take the
    // game over.
    m_service->ManageGame();
}

void HockeyServiceAdapter::StopUpdates()
{
    m_service->StopUpdates();
}

void HockeyServiceAdapter::StopGameTimer()
{
    // The service may have no timer, and then there is nothing to stop.
    if (Platform::DispatcherTimer *clock = m_service->GameTimer())
        clock->Stop();
}

QCoro::Task<> HockeyServiceAdapter::Undo()
{
    // The service's own task is handed on, so awaiting it waits for the undo itself.
    return m_service->Undo();
}

QCoro::Task<> HockeyServiceAdapter::Complete()
{
    m_service->Complete();
    // The same pattern for the calls below that end in Sent: awaiting them does not wait for an
    // answer.
    return Sent();
}

QCoro::Task<> HockeyServiceAdapter::UpdateTicker(QString text)
{
    m_service->UpdateTicker(std::move(text));
    return Sent();
}

QCoro::Task<std::pair<bool, QString>> HockeyServiceAdapter::SendMessage(QString text)
{
    // The flag and text in the result come from the service unchanged.
    return m_service->SendMessage(std::move(text));
}

QCoro::Task<> HockeyServiceAdapter::UpdateColor(OpponentSide side, QString color)
{
    m_service->UpdateColor(side, std::move(color));
    return Sent();
}

QCoro::Task<> HockeyServiceAdapter::EnableDangerMode()
{
    return m_service->EnableDangerMode();
}

QCoro::Task<> HockeyServiceAdapter::DisableDangerMode()
{
    return m_service->DisableDangerMode();
}

QString HockeyServiceAdapter::BuildScoreHistory(OpponentSide first) const
{
    if (!m_game)
        return QString();
    // Any side but Home puts the away team first, Unknown included. For Away the helper gets
    // ScoreHistoryAway and then ScoreHistoryHome. Pointers into the record are passed, so it must
    // live through the call.
    const bool home = first == OpponentSide::Home;
    return Model::Data::GameServiceHelper::BuildScoreHistory(home ? &m_game->ScoreHistoryHome() : &m_game->ScoreHistoryAway(),
                                                   home ? &m_game->ScoreHistoryAway() : &m_game->ScoreHistoryHome());
}

// Makes up a whole function body, as it ends in a return: KELVANE_SENT(Pause()) becomes
// m_service->Pause(); return Sent(); and nothing may follow it.
#define KELVANE_SENT(Call)                                                                          \
    m_service->Call;                                                                              \
    return Sent();

QCoro::Task<> HockeyServiceAdapter::Start() { KELVANE_SENT(Start()) }
QCoro::Task<> HockeyServiceAdapter::Pause() { KELVANE_SENT(Pause()) }
// The interface's timeout has no side, so Unknown stands for a timeout of the game, as in the view
// model's command.
QCoro::Task<> HockeyServiceAdapter::Timeout() { KELVANE_SENT(Timeout(OpponentSide::Unknown)) }
QCoro::Task<> HockeyServiceAdapter::ResumeGame() { KELVANE_SENT(ResumeGame()) }
// The caller's choice is passed on as it is; the view model's own break command sends false.
QCoro::Task<> HockeyServiceAdapter::Break(bool force) { KELVANE_SENT(Break(force)) }
QCoro::Task<> HockeyServiceAdapter::ResumeBreak() { KELVANE_SENT(ResumeBreak()) }
QCoro::Task<> HockeyServiceAdapter::StartOvertime() { KELVANE_SENT(StartOvertime()) }
QCoro::Task<> HockeyServiceAdapter::StartBullits() { KELVANE_SENT(StartBullits()) }
QCoro::Task<> HockeyServiceAdapter::PauseGameTimeWithoutBlock() { KELVANE_SENT(PauseGameTimeWithoutBlock()) }
QCoro::Task<> HockeyServiceAdapter::EditGameTime(int seconds) { KELVANE_SENT(EditGameTime(seconds)) }
QCoro::Task<> HockeyServiceAdapter::Goal(OpponentSide side) { KELVANE_SENT(Goal(side)) }
QCoro::Task<> HockeyServiceAdapter::GoalBullit(OpponentSide side) { KELVANE_SENT(GoalBullit(side)) }
QCoro::Task<> HockeyServiceAdapter::MissBullit(OpponentSide side) { KELVANE_SENT(MissBullit(side)) }
QCoro::Task<> HockeyServiceAdapter::Foul(OpponentSide side) { KELVANE_SENT(Foul(side)) }
// The interface leaves out the length, and 0 is sent as in the view model's command.
QCoro::Task<> HockeyServiceAdapter::RemovePlayer(OpponentSide side) { KELVANE_SENT(RemovePlayer(side, 0)) }
QCoro::Task<> HockeyServiceAdapter::Possession(OpponentSide side) { KELVANE_SENT(Possession(side)) }
QCoro::Task<> HockeyServiceAdapter::ConfirmGoal(OpponentSide side) { KELVANE_SENT(ConfirmGoal(side)) }

#undef KELVANE_SENT

// Written out without the macro because the service returns a task for starting and stopping a
// review, and the caller should await that one.
QCoro::Task<> HockeyServiceAdapter::StartVAR()
{
    return m_service->StartVAR();
}

QCoro::Task<> HockeyServiceAdapter::StopVAR()
{
    return m_service->StopVAR();
}

} // namespace Kelvane::Client::ViewModels::Games
