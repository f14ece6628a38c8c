#pragma once

#include <QObject>

#include <memory>

namespace Kelvane::Client::Model {

class AccountModel;
class AppSettingsModel;
class ChampionshipsModel;
class ChatService;
class GameModel;
class ScheduleGameModel;
class TeamsModel;

// Owns the session's models for the whole process, relays the service's rejection of the token and
// carries the side-swap requests of the management page and of the scoreboards.
class AppModel : public QObject
{
    Q_OBJECT

public:
    // Builds the models in this order: games, schedule, championships, teams, chat, settings (from
    // the settings store), account; then listens to the transport's Unauthorized.
    explicit AppModel(QObject *parent = nullptr);
    ~AppModel() override;

    [[nodiscard]] GameModel *Games() const { return m_Games.get(); }
    [[nodiscard]] ScheduleGameModel *Schedule() const { return m_Schedule.get(); }
    [[nodiscard]] ChampionshipsModel *Championships() const { return m_Championships.get(); }
    [[nodiscard]] TeamsModel *Teams() const { return m_Teams.get(); }
    [[nodiscard]] ChatService *Chat() const { return m_Chat.get(); }
    [[nodiscard]] AppSettingsModel *AppSettings() const { return m_AppSettings.get(); }
    [[nodiscard]] AccountModel *Account() const { return m_Account.get(); }

    // Only the management view models read and write it; the model itself never looks at it.
    [[nodiscard]] bool IsRotationLocked() const { return m_IsRotationLocked; }
    void LockRotation(bool locked) { m_IsRotationLocked = locked; }

    void CallRotateGame();
    // Flips the boards' side order; a board of the same game opened later starts in the order the
    // others show. The order belongs to the managed game: taking over another game starts unswapped.
    void CallRotateScoreboard();
    [[nodiscard]] bool IsScoreboardRotated() const { return m_IsScoreboardRotated; }

Q_SIGNALS:
    void Unauthorized();
    void RotateGame();
    void RotateScoreboard();

private:
    std::unique_ptr<GameModel> m_Games;
    std::unique_ptr<ScheduleGameModel> m_Schedule;
    std::unique_ptr<ChampionshipsModel> m_Championships;
    std::unique_ptr<TeamsModel> m_Teams;
    std::unique_ptr<ChatService> m_Chat;
    std::unique_ptr<AppSettingsModel> m_AppSettings;
    std::unique_ptr<AccountModel> m_Account;
    bool m_IsRotationLocked = false;
    bool m_IsScoreboardRotated = false;
    // The game whose boards the rotation is of (0: none managed yet).
    int m_RotatedGameID = 0;
};

} // namespace Kelvane::Client::Model
