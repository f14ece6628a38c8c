#pragma once

#include "client/model/BaseDataModel.h"
#include "client/model/data/GameDetail.h"
#include "client/model/data/GameIncludes.h"

#include <QMap>
#include <QString>

#include <memory>

namespace Kelvane::Client::Model::Data {

// The client-side record of one live game: the fields every sport has, refreshed in place from
// each answer so that bound pages and boards follow its notifications. One record per sport
// family derives from it; CommonGame serves the sports without one.
class Game : public BaseDataModel
{
    Q_OBJECT

    KELVANE_PROPERTY(int, ID, 0)
    KELVANE_PROPERTY(Kelvane::Client::Model::Data::GameSportRef, Sport, GameSportUnknown())
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::GameStatus, Status)
    KELVANE_READONLY_PROPERTY(bool, IsComplete)
    KELVANE_PROPERTY(QString, ChampionshipName)
    Q_PROPERTY(Kelvane::Client::Model::Data::Championship *Championship READ Championship CONSTANT)
    KELVANE_PROPERTY(int, LeagueID, 0)
    KELVANE_PROPERTY(QString, LeagueName)
    Q_PROPERTY(Kelvane::Client::Model::Data::League *League READ League CONSTANT)
    KELVANE_PROPERTY(QString, OpponentHome)
    KELVANE_PROPERTY(QString, OpponentAway)
    Q_PROPERTY(Kelvane::Client::Model::Data::Team *TeamHome READ TeamHome CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::Team *TeamAway READ TeamAway CONSTANT)
    KELVANE_PROPERTY(QString, ScoreHome)
    KELVANE_PROPERTY(QString, ScoreAway)
    // Bindings read the histories as maps keyed by the set number's text.
    Q_PROPERTY(QVariantMap ScoreHistoryHome READ ScoreHistoryHomeVariant NOTIFY ScoreHistoryHomeChanged)
    Q_PROPERTY(QVariantMap ScoreHistoryAway READ ScoreHistoryAwayVariant NOTIFY ScoreHistoryAwayChanged)
    KELVANE_PROPERTY(QString, MatchScoreHome)
    KELVANE_PROPERTY(QString, MatchScoreAway)
    KELVANE_PROPERTY(QString, FoulsHome)
    KELVANE_PROPERTY(QString, FoulsAway)
    KELVANE_PROPERTY(QString, AdditionalInfo)
    KELVANE_PROPERTY(int, Period, 0)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::PeriodType, PeriodType)
    KELVANE_PROPERTY(Kelvane::Api::Enums::PeriodStatus, PeriodStatus, Kelvane::Api::Enums::PeriodStatus::Unknown)
    KELVANE_PROPERTY(int, OperatorID, 0)
    KELVANE_PROPERTY(QString, OperatorName)
    KELVANE_PROPERTY(bool, IsUndoAvailable, false)
    KELVANE_PROPERTY_DECL(int, Time)
    KELVANE_READONLY_PROPERTY(int, GameTime)
    Q_PROPERTY(Kelvane::Client::Model::Data::GameConfig *Config READ Config CONSTANT)
    KELVANE_PROPERTY(bool, IsActive, false)
    KELVANE_PROPERTY(QString, Ticker)
    KELVANE_PROPERTY(bool, IsDangerMode, false)
    KELVANE_PROPERTY(int, MessageCount, 0)
    KELVANE_PROPERTY(qint64, ChatID, 0)
    KELVANE_READONLY_PROPERTY(bool, HasActiveChat)
    KELVANE_PROPERTY(bool, IsVAR, false)
    KELVANE_PROPERTY(bool, IsPlayTime, false)
    KELVANE_READONLY_PROPERTY(bool, IsPeriodEnded)
    // The sport is won in sets, legs or frames: part 0 of its score text holds those won.
    Q_PROPERTY(bool IsCountedInSets READ IsCountedInSets CONSTANT)

public:
    using GameContract = Api::DataContract::Response::GameContract;
    using ScoreMap = QMap<int, int>;

    ~Game() override;

    // The record of the class that the contract's sport selects, built from the contract; a reset
    // CommonGame for no contract.
    [[nodiscard]] static std::unique_ptr<Game> FromContract(const GameContract *contract);

    void Reset() override;
    virtual void Update(const Game *other);
    virtual void Update(const GameContract *contract);

    // Recomputes the displayed clock from Time, the time direction and the period's length.
    void UpdateGameTime();

    [[nodiscard]] Api::Enums::GameStatus Status() const { return m_Status; }
    void setStatus(Api::Enums::GameStatus value);
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] Api::Enums::PeriodType PeriodType() const { return m_PeriodType; }
    void setPeriodType(Api::Enums::PeriodType value);
    [[nodiscard]] int Time() const { return m_Time; }
    void setTime(int value);
    [[nodiscard]] int GameTime() const { return m_GameTime; }
    [[nodiscard]] bool HasActiveChat() const { return m_ChatID != 0; }
    [[nodiscard]] bool IsPeriodEnded() const;
    [[nodiscard]] virtual bool IsCountedInSets() const { return false; }

    [[nodiscard]] Data::Championship *Championship() const { return m_Championship; }
    [[nodiscard]] Data::League *League() const { return m_League; }
    [[nodiscard]] Data::Team *TeamHome() const { return m_TeamHome; }
    [[nodiscard]] Data::Team *TeamAway() const { return m_TeamAway; }
    [[nodiscard]] Data::GameConfig *Config() const { return m_Config; }

    // The per-set (or per-period) points of each side, ordered by set; merged in place.
    [[nodiscard]] const ScoreMap &ScoreHistoryHome() const { return m_ScoreHistoryHome; }
    [[nodiscard]] const ScoreMap &ScoreHistoryAway() const { return m_ScoreHistoryAway; }
    [[nodiscard]] QVariantMap ScoreHistoryHomeVariant() const;
    [[nodiscard]] QVariantMap ScoreHistoryAwayVariant() const;

Q_SIGNALS:
    void ScoreHistoryHomeChanged();
    void ScoreHistoryAwayChanged();
    // Once at the end of every refresh and every clock tick of the sport records.
    void Updated();

protected:
    explicit Game(QObject *parent = nullptr);

    virtual void OnUpdated();
    // Names that derive from these follow right after them.
    virtual void OnPeriodTypeChanged() {}
    virtual void OnGameTimeChanged() {}

    virtual bool TryParseScore(const QString &score, QString &home, QString &away);
    virtual bool TryParseAdditionalInfo(const QString &score, QString &info);
    virtual bool TryParseMatchScore(const QString &score, QString &home, QString &away);
    virtual bool TryParseFouls(const QString &score, QString &home, QString &away);
    virtual bool TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away);

    static bool TryParseScorePart(const QString &score, int index, QString &part);
    static bool TryParseScorePair(const QString &text, QString &home, QString &away);
    // The pair in part `index` of the score text; false with empty outputs for an empty text.
    static bool TryParsePairPart(const QString &score, int index, QString &home, QString &away);
    // A record built from the common contract alone (the live games list's) has none of the
    // sport's own fields: where the sport takes its score from those fields, the record reads the
    // two scores from part `index` of the score text instead, so that the list does not show 0 : 0
    // for a game under way. A missing or incomplete pair leaves the scores as they are.
    void ReadScoreFromText(const GameContract *contract, int index);
    // The history items of part `index` (after `skip` leading items) as maps keyed by position.
    static bool TryParseHistoryPart(const QString &score, int index, int skip, ScoreMap &home, ScoreMap &away);

    // Each merge is followed by its notification, also when the source is absent (no change then).
    void MergeScoreHistoryHome(const ScoreMap *source);
    void MergeScoreHistoryAway(const ScoreMap *source);
    // The two maps that a sport contract carries, whatever their holder.
    template <class Map> void MergeContractScoreHistory(const Map &home, const Map &away)
    {
        const auto homeMap = GameDetail::OptionalScoreMap(home);
        const auto awayMap = GameDetail::OptionalScoreMap(away);
        MergeScoreHistoryHome(GameDetail::Present(homeMap));
        MergeScoreHistoryAway(GameDetail::Present(awayMap));
    }

private:
    [[nodiscard]] int PeriodLengthMinutes() const;

    Api::Enums::GameStatus m_Status{};
    Api::Enums::PeriodType m_PeriodType{};
    int m_Time = 0;
    int m_GameTime = 0;
    Data::GameConfig *m_Config = nullptr;
    Data::Championship *m_Championship = nullptr;
    Data::League *m_League = nullptr;
    Data::Team *m_TeamHome = nullptr;
    Data::Team *m_TeamAway = nullptr;
    ScoreMap m_ScoreHistoryHome;
    ScoreMap m_ScoreHistoryAway;
};

} // namespace Kelvane::Client::Model::Data
