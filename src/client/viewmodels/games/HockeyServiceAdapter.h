/*
 * Puts the concrete hockey service behind the interface that the hockey view model calls, so that
 * view model code can work without knowing the service's type. A caller supplies the game record
 * and, if wanted, a chat service, and then issues commands as coroutines that it may await or
 * leave running. CreateViewModel is the shortcut for callers that start from a record alone and
 * want the finished view model.
 */
#pragma once

#include "client/viewmodels/games/GameManageContext.h"
#include "client/viewmodels/games/IHockeyGameService.h"

#include <QPointer>

namespace Kelvane::Client::Model {
class ChatService;
}
namespace Kelvane::Client::Model::Data {
class HockeyGame;
}
namespace Kelvane::Client::Model::GameServices {
// A pointer is all this header needs, so the forward declaration is enough. Code that calls
// through Service() must include the service's own header.
class HockeyService;
}

namespace Kelvane::Client::ViewModels::Games {

class HockeyGameManageViewModel;

// The hockey view model's seam over the application's hockey game service.
class HockeyServiceAdapter : public IHockeyGameService
{
    Q_OBJECT

public:
    // Builds the hockey service around the record; both live as long as the adapter. With a chat
    // service, the chat follows the managed game.
    explicit HockeyServiceAdapter(Model::Data::HockeyGame *game, Model::ChatService *chat = nullptr,
                                  QObject *parent = nullptr);
    ~HockeyServiceAdapter() override;

    // The hockey page's view model over a record it was given, with the application's service.
    [[nodiscard]] static HockeyGameManageViewModel *CreateViewModel(Model::Data::HockeyGame *game,
                                                                    Model::ChatService *chat = nullptr,
                                                                    QObject *parent = nullptr);

    // Gives access to the concrete service beyond the interface. The pointer stays the adapter's,
    // so it must not be kept longer than the adapter.
    [[nodiscard]] Model::GameServices::HockeyService *Service() const { return m_service; }

    [[nodiscard]] Model::BaseDataModel *GameRecord() const override;
    void ManageGame() override;
    void StopUpdates() override;
    void StopGameTimer() override;
    QCoro::Task<> Undo() override;
    QCoro::Task<> Complete() override;
    // The text comes by value because a coroutine can suspend and outlive the caller's string; a
    // reference parameter could dangle by the time it resumes.
    QCoro::Task<> UpdateTicker(QString text) override;
    QCoro::Task<std::pair<bool, QString>> SendMessage(QString text) override;
    QCoro::Task<> UpdateColor(Api::Enums::OpponentSide side, QString color) override;
    QCoro::Task<> EnableDangerMode() override;
    QCoro::Task<> DisableDangerMode() override;
    [[nodiscard]] QString BuildScoreHistory(Api::Enums::OpponentSide first) const override;

    QCoro::Task<> Start() override;
    QCoro::Task<> Pause() override;
    QCoro::Task<> Timeout() override;
    QCoro::Task<> ResumeGame() override;
    QCoro::Task<> Break(bool force) override;
    QCoro::Task<> ResumeBreak() override;
    QCoro::Task<> StartOvertime() override;
    QCoro::Task<> StartBullits() override;
    QCoro::Task<> PauseGameTimeWithoutBlock() override;
    QCoro::Task<> EditGameTime(int seconds) override;
    QCoro::Task<> StartVAR() override;
    QCoro::Task<> StopVAR() override;
    QCoro::Task<> Goal(Api::Enums::OpponentSide side) override;
    QCoro::Task<> GoalBullit(Api::Enums::OpponentSide side) override;
    QCoro::Task<> MissBullit(Api::Enums::OpponentSide side) override;
    QCoro::Task<> Foul(Api::Enums::OpponentSide side) override;
    QCoro::Task<> RemovePlayer(Api::Enums::OpponentSide side) override;
    QCoro::Task<> Possession(Api::Enums::OpponentSide side) override;
    QCoro::Task<> ConfirmGoal(Api::Enums::OpponentSide side) override;

private:
    // A QPointer turns null by itself when the record is destroyed, so it has to be tested before
    // use.
    QPointer<Model::Data::HockeyGame> m_game;
    Model::GameServices::HockeyService *m_service = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Games
