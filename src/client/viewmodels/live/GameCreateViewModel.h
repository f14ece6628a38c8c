/*
 * Declares the view model behind a game creation form that QML binds to. Three macros generate
 * repeated members: a setter stores the value and announces it, and a row flag also re-announces
 * the property that sums up its group. Choices pass between C++ and the page as plain values, and
 * an incoming value is looked up in the list held at that moment, so a list has to be filled
 * before a choice from it is written. Models and most chosen records are watched through QPointer
 * and not owned, so any of them can turn null between two calls.
 */
#pragma once

#include "client/commands/RelayCommand.h"
#include "client/entities/NamedOption.h"
#include "client/entities/SportItem.h"
#include "client/model/BaseDataModel.h"
#include "client/model/ChampionshipsModel.h"
#include "client/model/GameModel.h"
#include "client/model/ScheduleGameModel.h"
#include "client/model/data/Championship.h"
#include "client/model/data/League.h"
#include "client/model/data/ScheduleGame.h"
#include "client/model/data/Team.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Kelvane::Client::Model::Data {
// GameConfig is used here only by pointer and reference, so a declaration is enough; code that
// reads its members has to include its full header.
class GameConfig;
}

// A form flag that shows one row; a change also re-announces the group that holds the row.
#define KELVANE_FORM_FLAG(Name, Group)                                                             \
    Q_PROPERTY(bool Name READ Name NOTIFY Name##Changed)                                           \
public:                                                                                            \
    [[nodiscard]] bool Name() const { return m_##Name; }                                           \
    void set##Name(bool value)                                                                     \
    {                                                                                              \
        if (Set(m_##Name, value, #Name))                                                           \
            NotifyGroup(Group);                                                                    \
    }                                                                                              \
    Q_SIGNAL void Name##Changed();                                                                 \
                                                                                                   \
private:                                                                                           \
    bool m_##Name = false;

// A text chosen from a list of texts; the list is refilled in place when the sport changes.
#define KELVANE_TEXT_CHOICE(Name, ListName)                                                        \
    KELVANE_PROPERTY(QString, Name)                                                                \
    Q_PROPERTY(QStringList ListName READ ListName NOTIFY ListName##Changed)                        \
public:                                                                                            \
    [[nodiscard]] QStringList ListName() const { return m_##ListName; }                            \
    Q_SIGNAL void ListName##Changed();                                                             \
                                                                                                   \
private:                                                                                           \
    QStringList m_##ListName;

// An option chosen from a list of options. C++ reads and writes the option; the page reads the
// list as {Title, Value} items and reads and writes the chosen option's value (null for none).
#define KELVANE_OPTION_CHOICE(Name, ListName)                                                      \
    Q_PROPERTY(QVariant Name READ Name##Value WRITE set##Name##Value NOTIFY Name##Changed)         \
    Q_PROPERTY(QVariantList ListName READ ListName##Items NOTIFY ListName##Changed)                \
public:                                                                                            \
    [[nodiscard]] const std::optional<IntOption> &Name() const { return m_##Name; }                \
    void set##Name(const std::optional<IntOption> &value);                                         \
    [[nodiscard]] QVariant Name##Value() const { return OptionValue(m_##Name); }                   \
    void set##Name##Value(const QVariant &value) { set##Name(FindOption(m_##ListName, value)); }   \
    [[nodiscard]] const QList<IntOption> &ListName() const { return m_##ListName; }                \
    [[nodiscard]] QVariantList ListName##Items() const { return OptionItems(m_##ListName); }       \
    Q_SIGNAL void Name##Changed();                                                                 \
    Q_SIGNAL void ListName##Changed();                                                             \
                                                                                                   \
private:                                                                                           \
    std::optional<IntOption> m_##Name;                                                             \
    QList<IntOption> m_##ListName;

namespace Kelvane::Client::ViewModels::Live {

// The game creation form: the game type, the sport and the sides, the options of the chosen
// sport with their lists and defaults, the last choices brought back from the settings, and the
// creation request. Built once with its page; Destroy when the page is left.
class GameCreateViewModel : public Model::BaseDataModel
{
    Q_OBJECT

public:
    using IntOption = Entities::NamedOption<int>;
    using TeamOption = Entities::NamedOption<Model::Data::Team *>;

private:
    // These properties sit in a private section because moc ignores access, while the generated
    // getters and signals are public. Type names are written out in full because moc stores them
    // as text and does not resolve them from this namespace. CONSTANT means a binding reads the
    // pointer once and is never told of another, so each command has to exist before the page
    // binds and stay the same object.
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CreateGameCommand READ CreateGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CancelCommand READ CancelCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoGamesListCommand READ GoGamesListCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *EditOpponent1Color READ EditOpponent1Color CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *EditOpponent2Color READ EditOpponent2Color CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoSettingsCommand READ GoSettingsCommand CONSTANT)

    KELVANE_OPTION_CHOICE(SelectedGameType, AvailableGameTypes)
    // Renamed and reordered when the interface language changes.
    Q_PROPERTY(QList<QObject *> AvailableSport READ AvailableSportObjects NOTIFY AvailableSportChanged)
    Q_PROPERTY(Kelvane::Client::Entities::SportItem *Sport READ Sport WRITE setSport NOTIFY SportChanged)
    KELVANE_PROPERTY(QString, ChampionshipName, QStringLiteral(""))
    Q_PROPERTY(QObject *AvailableChampionships READ AvailableChampionshipsObject CONSTANT)
    Q_PROPERTY(QObject *AvailableTeams READ AvailableTeamsObject CONSTANT)
    Q_PROPERTY(QObject *AvailableLeagues READ AvailableLeaguesObject CONSTANT)
    Q_PROPERTY(QObject *AvailableGames READ AvailableGamesObject CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::League *League READ League WRITE setLeague NOTIFY LeagueChanged)
    Q_PROPERTY(Kelvane::Client::Model::Data::Championship *SelectedChampionship READ SelectedChampionship WRITE
                   setSelectedChampionship NOTIFY SelectedChampionshipChanged)
    KELVANE_READONLY_PROPERTY(bool, IsChampionshipSelected)
    // A creation was sent and its answer has not come yet: Create does nothing meanwhile.
    KELVANE_READONLY_PROPERTY(bool, IsCreationPending)
    Q_PROPERTY(Kelvane::Client::Model::Data::ScheduleGame *SelectedGame READ SelectedGame WRITE setSelectedGame NOTIFY
                   SelectedGameChanged)
    KELVANE_PROPERTY(QString, Player1Name, QStringLiteral(""))
    Q_PROPERTY(Kelvane::Client::Model::Data::Team *Player1Team READ Player1Team WRITE setPlayer1Team NOTIFY Player1TeamChanged)
    Q_PROPERTY(QString Player1SearchQuery READ Player1SearchQuery WRITE setPlayer1SearchQuery NOTIFY Player1SearchQueryChanged)
    KELVANE_PROPERTY(QString, OpponentHomeColor, DefaultHomeColor)
    KELVANE_PROPERTY(QString, Player2Name, QStringLiteral(""))
    Q_PROPERTY(Kelvane::Client::Model::Data::Team *Player2Team READ Player2Team WRITE setPlayer2Team NOTIFY Player2TeamChanged)
    Q_PROPERTY(QString Player2SearchQuery READ Player2SearchQuery WRITE setPlayer2SearchQuery NOTIFY Player2SearchQueryChanged)
    KELVANE_PROPERTY(QString, OpponentAwayColor, DefaultAwayColor)
    Q_PROPERTY(QVariantList Player1FoundResults READ Player1FoundResultsItems NOTIFY Player1FoundResultsChanged)
    Q_PROPERTY(QVariantList Player2FoundResults READ Player2FoundResultsItems NOTIFY Player2FoundResultsChanged)

    // The options of the sports: values, lists and the flags of their rows.
    KELVANE_PROPERTY(QString, PeriodDuration, QStringLiteral("15"))
    KELVANE_FORM_FLAG(IsPeriodDurationVisible, "HasRules")
    KELVANE_PROPERTY(int, HockeyPeriodDuration, 15)
    Q_PROPERTY(QList<int> HockeyPeriodDurationOptionsArr READ HockeyPeriodDurationOptionsArr CONSTANT)
    KELVANE_FORM_FLAG(IsHockeyPeriodDurationVisible, "HasRules")
    KELVANE_PROPERTY(bool, IsReverseTimer, false)
    KELVANE_FORM_FLAG(IsReverseTimerVisible, "HasRules")
    KELVANE_TEXT_CHOICE(SetsCount, SetsCountArr)
    KELVANE_FORM_FLAG(IsSetsCountVisible, "HasRules")
    KELVANE_PROPERTY(QString, ShootoutDuration, QStringLiteral("5"))
    KELVANE_FORM_FLAG(IsShootoutDurationVisible, "HasRules")
    KELVANE_PROPERTY(QString, GameIndex, QStringLiteral("0"))
    KELVANE_FORM_FLAG(IsGameIndexVisible, "HasOtherConfigs")
    KELVANE_TEXT_CHOICE(WarmUpDuration, WarmUpDurationOptionsArr)
    KELVANE_FORM_FLAG(IsWarmUpDurationVisible, "HasRules")
    KELVANE_OPTION_CHOICE(TeamGender, AvailableGenders)
    KELVANE_FORM_FLAG(IsGenderFieldVisible, "HasOtherConfigs")
    KELVANE_TEXT_CHOICE(PlayerRemovalDuration, PlayerRemovalDurationOptions)
    KELVANE_FORM_FLAG(IsPlayerRemovalDurationVisible, "HasRules")
    KELVANE_PROPERTY(QString, OvertimeDuration)
    KELVANE_FORM_FLAG(IsOvertimeDurationVisible, "HasRules")
    KELVANE_OPTION_CHOICE(DeciderTypeItem, DeciderTypesOptions)
    KELVANE_FORM_FLAG(IsDeciderTypeVisible, "HasRules")
    KELVANE_OPTION_CHOICE(SelectedRuleSet, RuleSetOptions)
    KELVANE_FORM_FLAG(IsRuleSetVisible, "HasRules")
    KELVANE_OPTION_CHOICE(TennisTieBreakSetTypeItem, TennisTieBreakSetTypeOptions)
    KELVANE_FORM_FLAG(IsTennisTieBreakSetTypeVisible, "HasRules")
    KELVANE_TEXT_CHOICE(PointsInSet, PointsInSetOptions)
    KELVANE_FORM_FLAG(IsPointsInSetVisible, "HasRules")
    KELVANE_OPTION_CHOICE(DartsDeciderTypeItem, DartsDeciderTypeOptions)
    KELVANE_FORM_FLAG(IsDartsDeciderTypeVisible, "HasRules")
    KELVANE_TEXT_CHOICE(DartsLegsCount, DartsLegsOptions)
    KELVANE_FORM_FLAG(IsDartsLegsCountVisible, "HasRules")
    KELVANE_OPTION_CHOICE(SelectedScoreboardTypeItem, ScoreboardTypeOptions)
    KELVANE_FORM_FLAG(IsScoreboardTypeSelectorVisible, "HasOtherConfigs")
    KELVANE_OPTION_CHOICE(PeriodsCount, PeriodsCountOptions)
    KELVANE_FORM_FLAG(IsPeriodsCountVisible, "HasRules")
    KELVANE_OPTION_CHOICE(FaultLimit, FaultLimitOptions)
    KELVANE_FORM_FLAG(IsFaultLimitVisible, "HasRules")
    KELVANE_PROPERTY(QString, FaultLimitTitle)
    KELVANE_PROPERTY(QString, AttackDuration)
    KELVANE_FORM_FLAG(IsAttackDurationVisible, "HasRules")
    KELVANE_PROPERTY(bool, IsPauseAfterGoal, false)
    KELVANE_FORM_FLAG(IsPauseAfterGoalVisible, "HasRules")
    KELVANE_PROPERTY(bool, IsOutAllowed, false)
    KELVANE_FORM_FLAG(IsOutAllowedVisible, "HasRules")
    KELVANE_PROPERTY(bool, IsCornerKickAllowed, false)
    KELVANE_FORM_FLAG(IsCornerKickAllowedVisible, "HasRules")
    KELVANE_PROPERTY(QString, BasketballRemovedPlayersLimit)
    KELVANE_FORM_FLAG(IsBasketballRemovedPlayersLimitVisible, nullptr)

    KELVANE_READONLY_PROPERTY(bool, IsManualGame)
    KELVANE_READONLY_PROPERTY(bool, IsScheduledGame)
    KELVANE_READONLY_PROPERTY(bool, IsChampionshipGame)
    KELVANE_READONLY_PROPERTY(bool, HasRules)
    KELVANE_READONLY_PROPERTY(bool, HasOtherConfigs)
    KELVANE_READONLY_PROPERTY(QString, PeriodDurationTitle)
    KELVANE_READONLY_PROPERTY(QString, PenaltySeriesDurationTitle)
    KELVANE_READONLY_PROPERTY(bool, CanChangePeriodDuration)

public:
    // The two side colours serve as the starting values of OpponentHomeColor and
    // OpponentAwayColor. Being static, they are shared by all forms and need no instance to read.
    static inline const QString DefaultHomeColor = QStringLiteral("#FF262D");
    static inline const QString DefaultAwayColor = QStringLiteral("#087577");

    // Over the application's session models.
    explicit GameCreateViewModel(QObject *parent = nullptr);
    // The models are handed in from outside and kept in QPointer fields, so the form does not own
    // them and may outlive them. Either constructor may leave a null model, which the methods have
    // to allow for.
    GameCreateViewModel(Model::GameModel *games, Model::ChampionshipsModel *championships,
                        Model::ScheduleGameModel *schedule, QObject *parent = nullptr);
    ~GameCreateViewModel() override;

    // The command getters return the interface pointer while the fields keep the concrete type.
    // That implicit conversion needs the complete RelayCommand class, so its include cannot be
    // replaced by a forward declaration.
    [[nodiscard]] Commands::ICommand *CreateGameCommand() const { return m_CreateGameCommand; }
    [[nodiscard]] Commands::ICommand *CancelCommand() const { return m_CancelCommand; }
    [[nodiscard]] Commands::ICommand *GoGamesListCommand() const { return m_GoGamesListCommand; }
    [[nodiscard]] Commands::ICommand *EditOpponent1Color() const { return m_EditOpponent1Color; }
    [[nodiscard]] Commands::ICommand *EditOpponent2Color() const { return m_EditOpponent2Color; }
    [[nodiscard]] Commands::ICommand *GoSettingsCommand() const { return m_GoSettingsCommand; }

    // C++ callers get the typed list by reference without a copy. The reference follows the field,
    // so a loop over it must not run code that refills the list.
    [[nodiscard]] const QList<Entities::SportItem *> &AvailableSport() const { return m_AvailableSport; }
    // A list of SportItem pointers does not convert to a list of QObject pointers, even though
    // each element does, so the property needs this second getter that builds its own list.
    // AvailableSportChanged has to follow every change of the field, or the page keeps the old
    // one.
    [[nodiscard]] QList<QObject *> AvailableSportObjects() const;
    Q_SIGNAL void AvailableSportChanged();
    // The result is null until a sport is chosen, so callers have to test it before they read the
    // options of the sport.
    [[nodiscard]] Entities::SportItem *Sport() const { return m_Sport; }
    void setSport(Entities::SportItem *value);
    Q_SIGNAL void SportChanged();

    // These four typed getters serve C++ code, and the Object versions below serve the page. The
    // properties are CONSTANT, so the page keeps the list object it first received; later changes
    // have to reach it as changes inside that list, not as a different pointer.
    [[nodiscard]] Model::ChampionshipsModel::ChampionshipList *AvailableChampionships() const;
    [[nodiscard]] Model::ChampionshipsModel::TeamList *AvailableTeams() const;
    [[nodiscard]] Model::ChampionshipsModel::LeagueList *AvailableLeagues() const;
    [[nodiscard]] Model::ScheduleGameModel::GameList *AvailableGames() const;
    // The conversion to QObject is implicit and compiles only while the list types are complete
    // here, which is why the model headers are included.
    [[nodiscard]] QObject *AvailableChampionshipsObject() const { return AvailableChampionships(); }
    [[nodiscard]] QObject *AvailableTeamsObject() const { return AvailableTeams(); }
    [[nodiscard]] QObject *AvailableLeaguesObject() const { return AvailableLeagues(); }
    [[nodiscard]] QObject *AvailableGamesObject() const { return AvailableGames(); }

    // Inside this class the plain name League means this method and hides the record type, so the
    // type is always written as Model::Data::League. The same qualification is needed in any
    // declaration added here.
    [[nodiscard]] Model::Data::League *League() const { return m_League.data(); }
    void setLeague(Model::Data::League *value);
    Q_SIGNAL void LeagueChanged();
    [[nodiscard]] Model::Data::Championship *SelectedChampionship() const { return m_SelectedChampionship.data(); }
    void setSelectedChampionship(Model::Data::Championship *value);
    Q_SIGNAL void SelectedChampionshipChanged();
    // Derived from the pointer and not stored, so the two cannot disagree. QPointer clears itself
    // without any signal when the record is destroyed, so a page bound to this value learns of it
    // only when something sends the notification.
    [[nodiscard]] bool IsChampionshipSelected() const { return !m_SelectedChampionship.isNull(); }
    // The pointer becomes null when the record is destroyed, so test it on each use and do not
    // keep the raw result across an event loop turn.
    [[nodiscard]] Model::Data::ScheduleGame *SelectedGame() const { return m_SelectedGame.data(); }
    void setSelectedGame(Model::Data::ScheduleGame *value);
    Q_SIGNAL void SelectedGameChanged();

    [[nodiscard]] Model::Data::Team *Player1Team() const { return m_Player1Team.data(); }
    void setPlayer1Team(Model::Data::Team *value);
    Q_SIGNAL void Player1TeamChanged();
    // The query is kept apart from Player1Name and Player1Team: it narrows the list of found
    // teams, while the other two describe the side itself. A change of the query therefore has to
    // be followed by Player1FoundResultsChanged.
    [[nodiscard]] QString Player1SearchQuery() const { return m_Player1SearchQuery; }
    void setPlayer1SearchQuery(const QString &value);
    Q_SIGNAL void Player1SearchQueryChanged();
    [[nodiscard]] Model::Data::Team *Player2Team() const { return m_Player2Team.data(); }
    void setPlayer2Team(Model::Data::Team *value);
    Q_SIGNAL void Player2TeamChanged();
    [[nodiscard]] QString Player2SearchQuery() const { return m_Player2SearchQuery; }
    void setPlayer2SearchQuery(const QString &value);
    Q_SIGNAL void Player2SearchQueryChanged();

    // The teams of the championship that match the side's query, without the other side's team;
    // one option without a team when nothing matches.
    [[nodiscard]] QList<TeamOption> Player1FoundResults() const;
    // No field caches the results, so each read works them out from the current query,
    // championship and other team. Code that needs them more than once should keep the returned
    // list.
    [[nodiscard]] QList<TeamOption> Player2FoundResults() const;
    // Wraps the found teams for QML, which reads a variant list. Both calls run again on every
    // read of the property, so reading it inside a loop repeats the search.
    [[nodiscard]] QVariantList Player1FoundResultsItems() const { return TeamItems(Player1FoundResults()); }
    [[nodiscard]] QVariantList Player2FoundResultsItems() const { return TeamItems(Player2FoundResults()); }
    Q_SIGNAL void Player1FoundResultsChanged();
    Q_SIGNAL void Player2FoundResultsChanged();

    // The property is CONSTANT, so the list must be complete before the page first reads it;
    // values added later would not appear.
    [[nodiscard]] QList<int> HockeyPeriodDurationOptionsArr() const { return m_HockeyPeriodDurationOptionsArr; }

    // This and the following derived values have no field of their own. Each is worked out when
    // read, so a change of any input has to be followed by a notification under the name of the
    // derived property.
    [[nodiscard]] bool IsManualGame() const;
    [[nodiscard]] bool IsScheduledGame() const;
    [[nodiscard]] bool IsChampionshipGame() const;
    // Row flags declared with "HasRules" re-announce this value. For example,
    // setIsFaultLimitVisible(true) passes the new value to Set and, if Set reports a change, calls
    // NotifyGroup("HasRules"); if Set returns false, the group stays silent. A new rule row needs
    // the same group name.
    [[nodiscard]] bool HasRules() const;
    // Works like HasRules for another group: the flags for the game index, the gender field and
    // the scoreboard type selector name "HasOtherConfigs".
    [[nodiscard]] bool HasOtherConfigs() const;
    [[nodiscard]] QString PeriodDurationTitle() const;
    [[nodiscard]] QString PenaltySeriesDurationTitle() const;
    [[nodiscard]] bool CanChangePeriodDuration() const;

    // Whether a creation was sent and its answer has not come yet.
    [[nodiscard]] bool IsCreationPending() const { return m_creationPending; }

    // The fault-limit caption of a cricket rule set.
    [[nodiscard]] static QString GetCricketFaultLimitTitle(int value);

    // The body of CreateGameCommand: checks the fields the game type and the sport require, then
    // saves the last choices and sends the request; ignored while an earlier one is unanswered.
    void CreateGame();
    void Cancel();
    void GoGamesList();
    void GoSettings();
    // Q_INVOKABLE lets QML call this directly, so the page can retire the form as it is left
    // without waiting for the object to be deleted.
    Q_INVOKABLE void Destroy() override;

    void UpdateSportConditions();
    void LoadSettings();
    void LoadSavedValues();
    // The pointer is to const, so saving reads the finished configuration and cannot alter what is
    // sent to the service.
    void SaveSettings(const Model::Data::GameConfig *config);

private:
    // The group is the name of a property, passed as text, so a misspelt name still compiles. It
    // may also be nullptr: IsBasketballRemovedPlayersLimitVisible belongs to no group and passes
    // exactly that.
    void NotifyGroup(const char *group);
    // The field and its connection are both passed by reference, so one helper can replace the
    // record and its watch together for any record type. The template is only declared here; calls
    // compile into working code only where its definition is visible.
    template <class T>
    bool SetRecord(QPointer<T> &field, QMetaObject::Connection &watch, T *value, const char *name);
    // One call without a side, because the two lists depend on each other: a team chosen for side
    // 1 has to vanish from the results of side 2, and returns there once side 1 lets it go.
    void RaiseFoundResults();
    // A coroutine that can be suspended while the user picks a colour. The side is taken by value
    // because the caller may have returned before the body resumes, and a reference would then
    // dangle. The form itself may also be gone by then, so members must not be touched after a
    // wait without making sure of that.
    QCoro::Task<> EditColor(int side);
    // A field whose text no game can have, and that text.
    struct ImpossibleField
    {
        QString Field;
        QString Text;
    };
    // Fills the caller's object and is const, so the form stays as it was and the configuration
    // can be built just to check it. The second argument is optional, so the body has to test it
    // before reporting a field through it.
    void BuildConfig(Model::Data::GameConfig &config, ImpossibleField *impossible = nullptr) const;
    // The colour of a colour text as it travels, or the side's default (with a log line) when the
    // text is not a colour.
    [[nodiscard]] static QString SafeColor(const QString &text, const QString &fallback, const char *what);
    [[nodiscard]] QString TeamTitle(const Model::Data::Team *team) const;

    // Together with FindOption this makes the round trip to the page. With options of values 1 and
    // 2 and the second one chosen, the page reads 2; when it writes 2 back, the lookup returns the
    // whole option, title included.
    [[nodiscard]] static QVariant OptionValue(const std::optional<IntOption> &option);
    // Searches the list as it is now, so a value written before its list is filled finds nothing.
    // The optional result leaves room for that case, and the generated setter passes it on as no
    // choice.
    [[nodiscard]] static std::optional<IntOption> FindOption(const QList<IntOption> &options, const QVariant &value);
    // For C++ callers that hold a plain number. An int argument matches this overload exactly, so
    // it is preferred over the QVariant one and no variant is built.
    [[nodiscard]] static std::optional<IntOption> FindOption(const QList<IntOption> &options, int value);
    [[nodiscard]] static QVariantList OptionItems(const QList<IntOption> &options);
    [[nodiscard]] static QVariantList TeamItems(const QList<TeamOption> &options);
    // The new options are taken by value, so a temporary can be moved in. The chosen option is a
    // separate copy, not an index or a pointer into the list, so a refill neither changes nor
    // invalidates it; a choice that the new list lacks has to be replaced separately.
    void FillOptions(QList<IntOption> &list, QList<IntOption> options, const char *name);
    // The counterpart for lists of plain texts. The chosen text is likewise stored apart from its
    // list and survives a refill unchanged.
    void FillTexts(QStringList &list, QStringList texts, const char *name);

    // These point to models that live elsewhere and become null when those are destroyed, so every
    // use needs a test first.
    QPointer<Model::GameModel> m_games;
    QPointer<Model::ChampionshipsModel> m_championships;
    QPointer<Model::ScheduleGameModel> m_schedule;
    // Keeps the handles of connections so that they can be cut one by one, without touching other
    // connections between the same objects.
    QList<QMetaObject::Connection> m_subscriptions;
    bool m_championshipsRequested = false;
    // A plain field behind a read-only property: whoever changes it also has to announce
    // IsCreationPending, or the page keeps showing the old state.
    bool m_creationPending = false;

    // Null until they are assigned, and the getters return them unchecked.
    Commands::RelayCommand<> *m_CreateGameCommand = nullptr;
    Commands::RelayCommand<> *m_CancelCommand = nullptr;
    Commands::RelayCommand<> *m_GoGamesListCommand = nullptr;
    Commands::RelayCommand<> *m_EditOpponent1Color = nullptr;
    Commands::RelayCommand<> *m_EditOpponent2Color = nullptr;
    Commands::RelayCommand<> *m_GoSettingsCommand = nullptr;

    QList<Entities::SportItem *> m_AvailableSport;
    // A raw pointer, unlike the records below, so it does not clear itself. It has to be reset
    // before the item it points to is deleted.
    Entities::SportItem *m_Sport = nullptr;
    QPointer<Model::Data::League> m_League;
    QPointer<Model::Data::Championship> m_SelectedChampionship;
    QPointer<Model::Data::ScheduleGame> m_SelectedGame;
    QPointer<Model::Data::Team> m_Player1Team;
    QPointer<Model::Data::Team> m_Player2Team;
    // One handle for each record field above. A default Connection is empty and disconnecting it
    // has no effect, so the first choice needs no special case.
    QMetaObject::Connection m_leagueWatch, m_championshipWatch, m_gameWatch, m_player1Watch, m_player2Watch;
    QString m_Player1SearchQuery;
    QString m_Player2SearchQuery;
    QList<int> m_HockeyPeriodDurationOptionsArr;
};

} // namespace Kelvane::Client::ViewModels::Live
