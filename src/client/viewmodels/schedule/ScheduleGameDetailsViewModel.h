#pragma once

#include "client/commands/RelayCommand.h"
#include "client/model/BaseDataModel.h"
#include "client/model/data/Championship.h"
#include "client/model/data/League.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/ScheduleGame.h"
#include "client/model/data/Team.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace Kelvane::Client::Model {
class ChampionshipsModel;
class ScheduleGameModel;
}

namespace Kelvane::Client::ViewModels::Schedule {

// The scheduled game page: a new scheduled game, or the editing of one loaded by its number.
// The operator picks a championship (a new game starts with the one the schedule page showed), a
// league of it if wanted, the two teams by type-ahead among its teams, and the start; submitting
// creates or saves the game and, once the service confirms, goes back to the schedule.
//
// Built in code with the game's number, or in markup with NavigationParameter (the schedule
// page's ScheduleGameDetailsNavigationInfo), which it reads when the markup is complete.
class ScheduleGameDetailsViewModel : public Model::BaseDataModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // Lower case: markup sets it in the declaration.
    Q_PROPERTY(QVariant navigationParameter READ NavigationParameter WRITE setNavigationParameter)
    KELVANE_PROPERTY_DECL(bool, IsNew)
    KELVANE_PROPERTY_DECL(bool, IsEdit)
    KELVANE_READONLY_PROPERTY(bool, IsEditMode)
    KELVANE_PROPERTY_DECL(int, GameId)
    KELVANE_READONLY_PROPERTY(QString, PageTitle)
    KELVANE_READONLY_PROPERTY(QString, SubmitTitle)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *AvailableChamps READ AvailableChampsModel CONSTANT)
    KELVANE_PROPERTY_DECL(Kelvane::Client::Model::Data::Championship *, Championship)
    KELVANE_READONLY_PROPERTY(bool, IsChampionshipSelected)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *AvailableLeagues READ AvailableLeaguesModel CONSTANT)
    KELVANE_PROPERTY_DECL(Kelvane::Client::Model::Data::League *, SelectedLeague)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *AvailableOpponents READ AvailableOpponentsModel CONSTANT)
    KELVANE_PROPERTY_DECL(Kelvane::Client::Model::Data::Team *, OpponentHome)
    KELVANE_PROPERTY_DECL(Kelvane::Client::Model::Data::Team *, OpponentAway)
    KELVANE_PROPERTY_DECL(QString, Player1SearchQuery)
    KELVANE_PROPERTY_DECL(QString, Player2SearchQuery)
    // Options {Title, Value}: Value is the team, or null for the one "nothing found" entry.
    KELVANE_READONLY_PROPERTY(QVariantList, Player1FoundResults)
    KELVANE_READONLY_PROPERTY(QVariantList, Player2FoundResults)
    // Only the date part counts.
    KELVANE_PROPERTY_DECL(QDateTime, StartDate)
    // Seconds after midnight, local wall time.
    KELVANE_PROPERTY_DECL(int, StartTime)
    // The moment the form started, and a year after it: the range of the date picker's years.
    KELVANE_READONLY_PROPERTY(QDateTime, MinStartYear)
    KELVANE_READONLY_PROPERTY(QDateTime, MaxStartYear)
    KELVANE_READONLY_PROPERTY(bool, IsSubmitting)
    // Why the last submit refused the start (it had come already), or empty; the start pickers
    // are marked while it is set. Cleared once the date or the time is changed.
    KELVANE_READONLY_PROPERTY(QString, StartError)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *SubmitCommand READ SubmitCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CancelCommand READ CancelCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoGamesListCommand READ GoGamesListCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoSettingsCommand READ GoSettingsCommand CONSTANT)

public:
    using ChampionshipList = Model::Data::RecordList<Model::Data::Championship>;
    using LeagueList = Model::Data::RecordList<Model::Data::League>;
    using TeamList = Model::Data::RecordList<Model::Data::Team>;

    // For markup: starts once the markup is complete, from NavigationParameter.
    explicit ScheduleGameDetailsViewModel(QObject *parent = nullptr);
    // Starts at once over the session's models.
    explicit ScheduleGameDetailsViewModel(int gameId, QObject *parent = nullptr);
    ScheduleGameDetailsViewModel(int gameId, Model::ChampionshipsModel *championships, Model::ScheduleGameModel *schedule,
                                 QObject *parent = nullptr);
    ~ScheduleGameDetailsViewModel() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] QVariant NavigationParameter() const { return m_navigationParameter; }
    void setNavigationParameter(const QVariant &value) { m_navigationParameter = value; }

    [[nodiscard]] bool IsNew() const { return m_IsNew; }
    void setIsNew(bool value);
    [[nodiscard]] bool IsEdit() const { return m_IsEdit; }
    void setIsEdit(bool value);
    [[nodiscard]] bool IsEditMode() const { return m_IsNew || m_IsEdit; }
    [[nodiscard]] int GameId() const { return m_GameId; }
    void setGameId(int value);
    // The record the schedule page handed over (a copy of it), or null; only its league is used.
    [[nodiscard]] Model::Data::ScheduleGame *Game() const { return m_game; }
    void SetGame(const Model::Data::ScheduleGame *game);
    [[nodiscard]] QString PageTitle() const;
    [[nodiscard]] QString SubmitTitle() const;

    [[nodiscard]] ChampionshipList *AvailableChamps() const { return m_champs; }
    [[nodiscard]] LeagueList *AvailableLeagues() const { return m_leagues; }
    [[nodiscard]] TeamList *AvailableOpponents() const { return m_opponents; }
    [[nodiscard]] Model::Data::RecordListModel *AvailableChampsModel() const { return m_champs; }
    [[nodiscard]] Model::Data::RecordListModel *AvailableLeaguesModel() const { return m_leagues; }
    [[nodiscard]] Model::Data::RecordListModel *AvailableOpponentsModel() const { return m_opponents; }

    [[nodiscard]] Model::Data::Championship *Championship() const { return m_Championship; }
    void setChampionship(Model::Data::Championship *value);
    [[nodiscard]] bool IsChampionshipSelected() const { return m_Championship != nullptr; }
    [[nodiscard]] Model::Data::League *SelectedLeague() const { return m_SelectedLeague; }
    void setSelectedLeague(Model::Data::League *value);
    [[nodiscard]] Model::Data::Team *OpponentHome() const { return m_OpponentHome; }
    void setOpponentHome(Model::Data::Team *value);
    [[nodiscard]] Model::Data::Team *OpponentAway() const { return m_OpponentAway; }
    void setOpponentAway(Model::Data::Team *value);
    [[nodiscard]] QString Player1SearchQuery() const { return m_Player1SearchQuery; }
    void setPlayer1SearchQuery(const QString &value);
    [[nodiscard]] QString Player2SearchQuery() const { return m_Player2SearchQuery; }
    void setPlayer2SearchQuery(const QString &value);
    [[nodiscard]] QVariantList Player1FoundResults() const;
    [[nodiscard]] QVariantList Player2FoundResults() const;
    [[nodiscard]] QDateTime StartDate() const { return m_StartDate; }
    void setStartDate(const QDateTime &value);
    [[nodiscard]] int StartTime() const { return m_StartTime; }
    void setStartTime(int value);
    [[nodiscard]] QDateTime MinStartYear() const { return m_minStartYear; }
    [[nodiscard]] QDateTime MaxStartYear() const { return m_maxStartYear; }
    // A create or save is on its way: further submits are ignored until the service answers.
    [[nodiscard]] bool IsSubmitting() const { return m_isSubmitting; }
    [[nodiscard]] QString StartError() const { return m_StartError; }

    [[nodiscard]] Commands::ICommand *SubmitCommand() const { return m_SubmitCommand; }
    [[nodiscard]] Commands::ICommand *CancelCommand() const { return m_CancelCommand; }
    [[nodiscard]] Commands::ICommand *GoGamesListCommand() const { return m_GoGamesListCommand; }
    [[nodiscard]] Commands::ICommand *GoSettingsCommand() const { return m_GoSettingsCommand; }

    // The start that a submit would send: the date part of StartDate at StartTime, local time.
    [[nodiscard]] QDateTime StartAt() const;
    // The clock that a submit holds the start against (the system's local time unless changed).
    void SetClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    void Submit();
    void CreateGame();
    void SaveGame();
    void Cancel();
    void GoGamesList();
    void GoSettings();
    void LoadUserChampFromSettings();
    Q_INVOKABLE void Destroy() override;

    void Championships_ChampionshipsUpdated();
    void Championships_TeamsUpdated();
    void Championships_LeaguesLoaded();
    void Schedule_GameRecevied();
    void Schedule_Submitted();
    void ShowFailure(const QString &text);

private:
    void Start(int gameId);
    // The game the service gave for this page: only the one with this page's number.
    [[nodiscard]] const Model::Data::ScheduleGame *LoadedGame() const;
    void SelectChampionshipOf(const Model::Data::ScheduleGame *game);
    enum class Refusal { None, FieldsEmpty, StartNotAhead };
    // Builds the request record; a refusal (and nothing built) without a championship or both
    // teams, or for a start that is not later than now.
    Refusal BuildGame(Model::Data::ScheduleGame &game) const;
    // False, after telling the operator why, when refused.
    bool Accepted(Refusal refusal);
    void SetSubmitting(bool value);
    [[nodiscard]] QVariantList FoundResults(const QString &query, const Model::Data::Team *other) const;

    QPointer<Model::ChampionshipsModel> m_championshipsModel;
    QPointer<Model::ScheduleGameModel> m_scheduleModel;
    QList<QMetaObject::Connection> m_subscriptions;
    QVariant m_navigationParameter;
    bool m_started = false;
    bool m_IsNew = false;
    bool m_IsEdit = false;
    int m_GameId = 0;
    Model::Data::ScheduleGame *m_game = nullptr;
    ChampionshipList *m_champs = nullptr;
    LeagueList *m_leagues = nullptr;
    TeamList *m_opponents = nullptr;
    QPointer<Model::Data::Championship> m_Championship;
    QPointer<Model::Data::League> m_SelectedLeague;
    QPointer<Model::Data::Team> m_OpponentHome;
    QPointer<Model::Data::Team> m_OpponentAway;
    QString m_Player1SearchQuery = QStringLiteral("");
    QString m_Player2SearchQuery = QStringLiteral("");
    QDateTime m_StartDate;
    int m_StartTime = 0;
    QDateTime m_minStartYear;
    QDateTime m_maxStartYear;
    bool m_isSubmitting = false;
    QString m_StartError = QStringLiteral("");
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
    Commands::RelayCommand<> *m_SubmitCommand = nullptr;
    Commands::RelayCommand<> *m_CancelCommand = nullptr;
    Commands::RelayCommand<> *m_GoGamesListCommand = nullptr;
    Commands::RelayCommand<> *m_GoSettingsCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Schedule
