/*
 * Keeps the fields that the sports share and fills them from a contract or from another record.
 * The contract path first takes the score text apart through virtual TryParse methods, where false
 * means that the field stays as it is, and then copies the plain fields. The shown clock is
 * derived from Time, the period kind and the config, and is worked out again at the end of both
 * updates. Neither the updates nor the reset send Updated here; the subclasses call OnUpdated once
 * their own fields are set too.
 */
#include "client/model/data/Game.h"

#include "client/helpers/ISortedListExtensions.h"
#include "client/model/data/GameServiceHelper.h"
#include "client/model/data/GameDetail.h"

#include <QStringList>
#include <QVariant>

namespace Kelvane::Client::Model::Data {

using Api::Enums::GameStatus;
using Api::Enums::PeriodStatus;
using Api::Enums::PeriodType;
using Api::Enums::TimeDirection;
using GameDetail::Present;

namespace {

// Keys become text, so the variant map sorts them as strings: 10 comes before 2.
QVariantMap ToVariantMap(const Game::ScoreMap &history)
{
    QVariantMap map;
    for (auto it = history.cbegin(); it != history.cend(); ++it)
        map.insert(QString::number(it.key()), it.value());
    return map;
}

} // namespace

Game::Game(QObject *parent)
    : BaseDataModel(parent)
    , m_Config(new Data::GameConfig(nullptr, this))
    , m_Championship(new Data::Championship(this))
    , m_League(new Data::League(this))
    , m_TeamHome(new Data::Team(this))
    , m_TeamAway(new Data::Team(this))
{
}

Game::~Game() = default;

void Game::setStatus(GameStatus value)
{
    // IsComplete is read from the status, so it is announced with it.
    if (Set(m_Status, value, "Status"))
        Notify("IsComplete");
}

bool Game::IsComplete() const
{
    return m_Status == GameStatus::Complete;
}

void Game::setPeriodType(Api::Enums::PeriodType value)
{
    if (Set(m_PeriodType, value, "PeriodType"))
        OnPeriodTypeChanged();
}

void Game::setTime(int value)
{
    if (Set(m_Time, value, "Time"))
        UpdateGameTime();
}

int Game::PeriodLengthMinutes() const
{
    // A period kind other than overtime, Unknown included, uses the regular length.
    return m_PeriodType == Api::Enums::PeriodType::Overtime ? m_Config->OvertimeDuration() : m_Config->PeriodDuration();
}

void Game::UpdateGameTime()
{
    // Time counts up in seconds. With the Reverse direction the rest is shown: 20 minutes and Time
    // 130 give 1200 - 130 = 1070. The product is taken in 64 bits, so a large length doesn't
    // overflow int.
    int shown = m_Time;
    if (m_Config->TimeDirection() == TimeDirection::Reverse)
        shown = GameDetail::Saturated(qint64(PeriodLengthMinutes()) * 60 - m_Time);
    // An equal result raises no follow-up.
    if (Set(m_GameTime, shown, "GameTime"))
        OnGameTimeChanged();
}

bool Game::IsPeriodEnded() const
{
    // Reaching the length counts as ended: with 45 minutes, 2699 is false and 2700 is true. A
    // length of 0 is over at Time 0.
    return m_Time >= qint64(PeriodLengthMinutes()) * 60;
}

QVariantMap Game::ScoreHistoryHomeVariant() const
{
    return ToVariantMap(m_ScoreHistoryHome);
}

QVariantMap Game::ScoreHistoryAwayVariant() const
{
    return ToVariantMap(m_ScoreHistoryAway);
}

void Game::MergeScoreHistoryHome(const ScoreMap *source)
{
    // A null source changes no entry but still sends the notification below.
    if (source)
        Helpers::ISortedListExtensions::UpdateItems(&m_ScoreHistoryHome, source);
    Notify("ScoreHistoryHome");
}

void Game::MergeScoreHistoryAway(const ScoreMap *source)
{
    if (source)
        Helpers::ISortedListExtensions::UpdateItems(&m_ScoreHistoryAway, source);
    Notify("ScoreHistoryAway");
}

void Game::OnUpdated()
{
    // Subclasses call this last, so that listeners see a finished record.
    Q_EMIT Updated();
}

void Game::Reset()
{
    m_Config->Reset();
    setID(0);
    setSport(GameSportUnknown());
    setStatus(GameStatus::Unknown);
    setChampionshipName(QStringLiteral(""));
    m_Championship->Reset();
    setLeagueID(0);
    setLeagueName(QStringLiteral(""));
    m_League->Reset();
    setOpponentHome(QStringLiteral(""));
    m_TeamHome->Reset();
    setOpponentAway(QStringLiteral(""));
    m_TeamAway->Reset();
    // Scores, match scores and fouls are texts and restart as "0", not as empty.
    setScoreHome(QStringLiteral("0"));
    setScoreAway(QStringLiteral("0"));
    setMatchScoreHome(QStringLiteral("0"));
    setMatchScoreAway(QStringLiteral("0"));
    setFoulsHome(QStringLiteral("0"));
    setFoulsAway(QStringLiteral("0"));
    setAdditionalInfo(QStringLiteral(""));
    setPeriod(0);
    setPeriodType(Api::Enums::PeriodType::Unknown);
    setPeriodStatus(Api::Enums::PeriodStatus::Unknown);
    setOperatorID(0);
    setOperatorName(QStringLiteral(""));
    setIsUndoAvailable(false);
    setTime(0);
    setIsActive(false);
    setTicker(QStringLiteral(""));
    m_ScoreHistoryHome.clear();
    m_ScoreHistoryAway.clear();
    setIsDangerMode(false);
    setMessageCount(0);
    setChatID(0);
    setIsVAR(false);
    setIsPlayTime(false);
}

// From "3:2|a;b", index 0 gives "3:2", index 1 "a;b" and index 5 an empty part, still with true.
// Only an empty text gives false.
bool Game::TryParseScorePart(const QString &score, int index, QString &part)
{
    part = QString();
    if (score.isEmpty())
        return false;
    const QStringList parts = score.split(QLatin1Char('|'));
    part = index >= 0 && index < parts.size() ? parts.at(index) : QStringLiteral("");
    return true;
}

// Splits at the colon: "3:2" gives 3 and 2, "3" gives 3 and an empty away side, and pieces after
// the second are ignored.
bool Game::TryParseScorePair(const QString &text, QString &home, QString &away)
{
    home = QString();
    away = QString();
    if (text.isEmpty())
        return false;
    const QStringList pieces = text.split(QLatin1Char(':'));
    home = pieces.at(0);
    away = pieces.size() > 1 ? pieces.at(1) : QStringLiteral("");
    return true;
}

bool Game::TryParsePairPart(const QString &score, int index, QString &home, QString &away)
{
    QString part;
    // An empty text fails here; a missing part comes through as empty and fails in
    // TryParseScorePair.
    if (!TryParseScorePart(score, index, part)) {
        home = away = QString();
        return false;
    }
    return TryParseScorePair(part, home, away);
}

void Game::ReadScoreFromText(const GameContract *contract, int index)
{
    if (!contract)
        return;
    QString home;
    QString away;
    // Stricter than the parser, which accepts "140:"; both sides must hold more than blanks, or
    // the scores stay as they are.
    if (!TryParsePairPart(contract->Score, index, home, away) || home.trimmed().isEmpty() || away.trimmed().isEmpty())
        return;
    setScoreHome(home.trimmed());
    setScoreAway(away.trimmed());
}

bool Game::TryParseHistoryPart(const QString &score, int index, int skip, ScoreMap &home, ScoreMap &away)
{
    home = ScoreMap();
    away = ScoreMap();
    QString part;
    if (!TryParseScorePart(score, index, part))
        return false;
    QStringList items = part.split(QLatin1Char(';'));
    // Drops leading items that the caller doesn't want parsed: with skip 1, "x;6:4;3:6" leaves 6:4
    // and 3:6. The minimum keeps a short part from being cut past its end.
    items.remove(0, std::min<qsizetype>(skip, items.size()));
    return GameServiceHelper::ParseScoreHistory(&items, home, away);
}

bool Game::TryParseScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 0, home, away);
}

bool Game::TryParseAdditionalInfo(const QString &score, QString &info)
{
    QString part;
    // A non-empty text without part 1 succeeds with an empty info, which clears the field; a part
    // "a;b" becomes "a b".
    if (!TryParseScorePart(score, 1, part)) {
        info = QString();
        return false;
    }
    info = part.split(QLatin1Char(';')).join(QLatin1Char(' '));
    return true;
}

// By default no match score is read from the text; a sport that has one there overrides this.
// Fouls and history below work alike.
bool Game::TryParseMatchScore(const QString &, QString &home, QString &away)
{
    home = away = QString();
    return false;
}

bool Game::TryParseFouls(const QString &, QString &home, QString &away)
{
    home = away = QString();
    return false;
}

bool Game::TryParseScoreHistory(const QString &, ScoreMap &home, ScoreMap &away)
{
    home = ScoreMap();
    away = ScoreMap();
    return false;
}

void Game::Update(const GameContract *contract)
{
    if (!contract)
        return;
    // The config goes first, because the clock worked out in setTime depends on its lengths and
    // direction.
    m_Config->Update(Present(contract->Config));

    const QString &score = contract->Score;
    QString home;
    QString away;
    // The override of the actual sport decides; false keeps the scores, such as those a sport
    // computes from points.
    if (TryParseScore(score, home, away)) {
        setScoreHome(home);
        setScoreAway(away);
    }
    QString info;
    if (TryParseAdditionalInfo(score, info))
        setAdditionalInfo(info);
    ScoreMap historyHome;
    ScoreMap historyAway;
    if (TryParseScoreHistory(score, historyHome, historyAway)) {
        MergeScoreHistoryHome(&historyHome);
        MergeScoreHistoryAway(&historyAway);
    }
    if (TryParseMatchScore(score, home, away)) {
        setMatchScoreHome(home);
        setMatchScoreAway(away);
    }
    if (TryParseFouls(score, home, away)) {
        setFoulsHome(home);
        setFoulsAway(away);
    }

    setID(contract->ID);
    // Set before the teams, whose fallback below uses m_Sport.
    setSport(GameSportFind(contract->Sport));
    setStatus(contract->Status);
    setChampionshipName(contract->ChampionshipName);
    // Without a championship object the name field, set just above, is the source.
    if (const auto *championship = Present(contract->Championship))
        m_Championship->Update(championship);
    else
        m_Championship->setName(m_ChampionshipName);
    setLeagueID(contract->LeagueID);
    setLeagueName(contract->LeagueName);
    m_League->Update(Present(contract->League));
    setOpponentHome(contract->OpponentHome);
    if (const auto *team = Present(contract->TeamHome)) {
        m_TeamHome->Update(team);
    } else {
        // No team object: the opponent's name serves as both the long and the short name.
        m_TeamHome->setSport(m_Sport);
        m_TeamHome->setName(contract->OpponentHome);
        m_TeamHome->setShortName(contract->OpponentHome);
    }
    setOpponentAway(contract->OpponentAway);
    if (const auto *team = Present(contract->TeamAway)) {
        m_TeamAway->Update(team);
    } else {
        m_TeamAway->setSport(m_Sport);
        m_TeamAway->setName(contract->OpponentAway);
        m_TeamAway->setShortName(contract->OpponentAway);
    }

    setPeriod(contract->Period);
    // Before setTime, so that the clock uses the new period kind.
    setPeriodType(contract->PeriodType);
    setPeriodStatus(contract->PeriodStatus);
    setOperatorID(contract->OperatorID);
    setOperatorName(contract->OperatorName);
    setIsUndoAvailable(contract->IsUndoAvailable);
    setTime(contract->Time);
    setIsActive(contract->IsActive);
    setTicker(contract->Ticker);
    setIsDangerMode(contract->IsDangerMode);
    setMessageCount(contract->MessageCount);
    setChatID(static_cast<qint64>(contract->ChatID));
    setIsVAR(contract->IsVAR);
    setIsPlayTime(contract->IsPlayTime);

    // setTime works the clock out only when Time changes. If Time stays 0 while the length goes
    // from 20 to 15 minutes, a reverse clock must still move from 1200 to 900.
    UpdateGameTime();
}

void Game::Update(const Game *other)
{
    if (!other)
        return;
    m_Config->Update(other->m_Config);
    setID(other->m_ID);
    setSport(other->m_Sport);
    setStatus(other->m_Status);
    setChampionshipName(other->m_ChampionshipName);
    if (other->m_Championship)
        m_Championship->Update(other->m_Championship);
    else
        m_Championship->setName(m_ChampionshipName);
    setLeagueID(other->m_LeagueID);
    setLeagueName(other->m_LeagueName);
    m_League->Update(other->m_League);
    setOpponentHome(other->m_OpponentHome);
    if (other->m_TeamHome) {
        m_TeamHome->Update(other->m_TeamHome);
    } else {
        m_TeamHome->setSport(m_Sport);
        m_TeamHome->setName(other->m_OpponentHome);
        m_TeamHome->setShortName(other->m_OpponentHome);
    }
    setOpponentAway(other->m_OpponentAway);
    if (other->m_TeamAway) {
        m_TeamAway->Update(other->m_TeamAway);
    } else {
        m_TeamAway->setSport(m_Sport);
        m_TeamAway->setName(other->m_OpponentAway);
        m_TeamAway->setShortName(other->m_OpponentAway);
    }
    // No text is parsed on this path: the scores come ready from the other record, and the sports'
    // own copies rely on that.
    setScoreHome(other->m_ScoreHome);
    setScoreAway(other->m_ScoreAway);
    setFoulsHome(other->m_FoulsHome);
    setFoulsAway(other->m_FoulsAway);
    setMatchScoreHome(other->m_MatchScoreHome);
    setMatchScoreAway(other->m_MatchScoreAway);
    setAdditionalInfo(other->m_AdditionalInfo);
    setPeriod(other->m_Period);
    setPeriodType(other->m_PeriodType);
    setPeriodStatus(other->m_PeriodStatus);
    setOperatorID(other->m_OperatorID);
    setOperatorName(other->m_OperatorName);
    setIsUndoAvailable(other->m_IsUndoAvailable);
    setTime(other->m_Time);
    setIsActive(other->m_IsActive);
    setTicker(other->m_Ticker);
    // A copy first: the other record may be this one.
    const ScoreMap historyHome = other->m_ScoreHistoryHome;
    const ScoreMap historyAway = other->m_ScoreHistoryAway;
    MergeScoreHistoryHome(&historyHome);
    MergeScoreHistoryAway(&historyAway);
    setIsDangerMode(other->m_IsDangerMode);
    setMessageCount(other->m_MessageCount);
    setChatID(other->m_ChatID);
    setIsVAR(other->m_IsVAR);
    setIsPlayTime(other->m_IsPlayTime);
    // The copy's clock follows a change of period kind or length as well, not only of Time.
    UpdateGameTime();
}

} // namespace Kelvane::Client::Model::Data
