/*
 * Keeps a cricket record in step with its contract or with another record. An update runs the
 * common part first, then the counters, then merges the over maps into the two run lists, and
 * sends Updated last. The lists are changed in place, so their pointers stay the same. The score
 * text gives the match score and, in a record built from a general contract, a first score; a
 * cricket contract then sets the scores from the points.
 */
#include "client/model/data/CricketGame.h"

#include "client/helpers/IListExtensions.h"
#include "client/model/data/GameDetail.h"

#include <QSet>

namespace Kelvane::Client::Model::Data {

using Api::Enums::OpponentSide;

namespace {

// Works for both map kinds: iterators with key() and value(), as in QMap, and pair iterators, as
// in std::map. An over whose ball list is absent keeps its key with an empty list.
template <class Map> std::optional<CricketGame::RethrowMap> ToRethrowMap(const Map &source)
{
    CricketGame::RethrowMap result;
    const auto insert = [&result](auto key, const auto &held) {
        QList<int> values;
        if (const auto *balls = GameDetail::PresentList(held)) {
            for (const auto value : *balls)
                values.append(static_cast<int>(value));
        }
        result.insert(static_cast<int>(key), values);
    };
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        if constexpr (requires { it.key(); })
            insert(it.key(), it.value());
        else
            insert(it->first, it->second);
    }
    return result;
}

// An absent map stays nullopt, which differs from a present map without entries.
template <class Holder> std::optional<CricketGame::RethrowMap> OptionalRethrowMap(const Holder &source)
{
    const auto *map = GameDetail::Present(source);
    return map ? ToRethrowMap(*map) : std::nullopt;
}

} // namespace

CricketGame::CricketGame(QObject *parent)
    : Game(parent)
    , m_RunResultsHome(new RunList(this))
    , m_RunResultsAway(new RunList(this))
{
    // The list pointer never changes, so a change inside the list is passed on as a change of the
    // record's property.
    m_HomeWatch = connect(m_RunResultsHome, &RecordListModel::Changed, this, [this] { Notify("RunResultsHome"); });
    m_AwayWatch = connect(m_RunResultsAway, &RecordListModel::Changed, this, [this] { Notify("RunResultsAway"); });
    CricketGame::Reset();
}

CricketGame::CricketGame(const GameContract *contract, QObject *parent)
    : CricketGame(parent)
{
    // Runs in the constructor body, where virtual calls already reach this class's TryParse
    // overrides.
    Game::Update(contract);
    // Until the sport's own answer: the runs, from the score text.
    ReadScoreFromText(contract, 2);
}

CricketGame::~CricketGame() = default;

void CricketGame::Destroy()
{
    // The handles kept from the constructor cut just these two connections; later list changes no
    // longer notify through the record.
    disconnect(m_HomeWatch);
    disconnect(m_AwayWatch);
}

void CricketGame::setGameStatus(Status value)
{
    // An unchanged status ends here; otherwise the five flags read from it are announced too.
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    Notify("IsWaitingForStart");
    Notify("IsWaitingForBall");
    Notify("IsPlaying");
    Notify("IsTimeout");
    Notify("IsOverComplete");
}

// The scores come from the runs; part 0 of the score text is the match score.
bool CricketGame::TryParseScore(const QString &, QString &home, QString &away)
{
    // False makes the base update leave the scores alone, so the text can't overwrite the numbers
    // set from the points.
    home = away = QString();
    return false;
}

bool CricketGame::TryParseMatchScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 0, home, away);
}

std::vector<std::unique_ptr<CricketRunResult>> CricketGame::BuildRunResults(const RunMap *overPoints,
                                                                          const RethrowMap *rethrows)
{
    std::vector<std::unique_ptr<CricketRunResult>> runs;
    // Without an over map there are no runs, whatever the re-bowled balls say.
    if (!overPoints)
        return runs;
    for (auto it = overPoints->cbegin(); it != overPoints->cend(); ++it) {
        QList<CricketRethrowResult *> balls;
        if (rethrows) {
            // Overs {1: 6, 2: 4} with rethrows {2: [1, 0]} give run 1 without balls and run 2 with
            // ball 0 worth 1 and ball 1 worth 0. A rethrow key without an over is dropped.
            const auto found = rethrows->constFind(it.key());
            if (found != rethrows->cend()) {
                for (int i = 0; i < found->size(); ++i) {
                    auto *ball = new CricketRethrowResult();
                    ball->setID(i);
                    ball->setScore(found->at(i));
                    balls.append(ball);
                }
            }
        }
        auto run = std::make_unique<CricketRunResult>(balls);
        run->setID(it.key());
        run->setScore(it.value());
        runs.push_back(std::move(run));
    }
    return runs;
}

void CricketGame::MergeRuns(RunList *target, std::vector<std::unique_ptr<CricketRunResult>> built)
{
    // Raw pointers for the merge only; the vector stays the owner until the merge has finished.
    QList<CricketRunResult *> source;
    for (const auto &run : built)
        source.append(run.get());
    QSet<CricketRunResult *> adopted;
    Helpers::IListExtensions::UpdateItems(
        target, &source, &CricketRunResult::Comparer,
        [&adopted](CricketRunResult *run) {
            // Called for a run that enters the list as new; the set remembers which pointers
            // change hands.
            adopted.insert(run);
            return CricketRunResult::Mapper(run);
        },
        &CricketRunResult::Updater);
    for (auto &run : built) {
        // An adopted run now belongs to the list, so its unique_ptr must let go, or the list would
        // hold a deleted object. Runs that only updated an existing one are freed with the vector.
        if (adopted.contains(run.get()))
            (void)run.release();
    }
}

void CricketGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    setScoreHome(QString::number(contract->PointsHome));
    setScoreAway(QString::number(contract->PointsAway));
    setServePlayer(contract->ServeSide);
    setGameStatus(contract->GameStatus);
    setBall(contract->Ball);
    setPointsHome(contract->PointsHome);
    setPointsAway(contract->PointsAway);
    setBallPointsHome(contract->BallPointsHome);
    setBallPointsAway(contract->BallPointsAway);
    setOverPointsHome(contract->OverPointsHome);
    setOverPointsAway(contract->OverPointsAway);
    setWicketHome(contract->WicketHome);
    setWicketAway(contract->WicketAway);
    setOverIndexHome(contract->OverIndexHome);
    setOverIndexAway(contract->OverIndexAway);
    setOutHome(contract->OutHome);
    setOutAway(contract->OutAway);

    // Named locals, because the pointers taken from them below must stay valid through the run
    // merges and the history merges.
    const auto overHome = GameDetail::OptionalScoreMap(contract->OverPointsHistoryHome);
    const auto overAway = GameDetail::OptionalScoreMap(contract->OverPointsHistoryAway);
    const auto rethrowHome = OptionalRethrowMap(contract->RethrowPointsHistoryHome);
    const auto rethrowAway = OptionalRethrowMap(contract->RethrowPointsHistoryAway);
    MergeRuns(m_RunResultsHome, BuildRunResults(GameDetail::Present(overHome), GameDetail::Present(rethrowHome)));
    MergeRuns(m_RunResultsAway, BuildRunResults(GameDetail::Present(overAway), GameDetail::Present(rethrowAway)));
    MergeScoreHistoryHome(GameDetail::Present(overHome));
    MergeScoreHistoryAway(GameDetail::Present(overAway));
    OnUpdated();
}

void CricketGame::Update(const CricketGame *other)
{
    // A record given to itself returns before its lists become both source and target of a merge.
    if (!other || other == this)
        return;
    Game::Update(other);
    setServePlayer(other->m_ServePlayer);
    setGameStatus(other->m_GameStatus);
    setBall(other->m_Ball);
    setPointsHome(other->m_PointsHome);
    setPointsAway(other->m_PointsAway);
    setBallPointsHome(other->m_BallPointsHome);
    setBallPointsAway(other->m_BallPointsAway);
    setOverPointsHome(other->m_OverPointsHome);
    setOverPointsAway(other->m_OverPointsAway);
    setWicketHome(other->m_WicketHome);
    setWicketAway(other->m_WicketAway);
    setOverIndexHome(other->m_OverIndexHome);
    setOverIndexAway(other->m_OverIndexAway);
    setOutHome(other->m_OutHome);
    setOutAway(other->m_OutAway);
    // The other record keeps its runs: copies are merged in.
    for (const auto &[target, source] : {std::pair{m_RunResultsHome, other->m_RunResultsHome},
                                         std::pair{m_RunResultsAway, other->m_RunResultsAway}}) {
        std::vector<std::unique_ptr<CricketRunResult>> copies;
        for (CricketRunResult *run : source->Items()) {
            auto copy = std::make_unique<CricketRunResult>();
            // A fresh run filled by Updater gets its own copies of the balls, so the source's
            // objects keep their owner.
            CricketRunResult::Updater(copy.get(), run);
            copies.push_back(std::move(copy));
        }
        MergeRuns(target, std::move(copies));
    }
    OnUpdated();
}

void CricketGame::Reset()
{
    Game::Reset();
    setServePlayer(OpponentSide::Unknown);
    setGameStatus(Status::Unknown);
    setBall(0);
    setPointsHome(0);
    setPointsAway(0);
    setBallPointsHome(0);
    setBallPointsAway(0);
    setOverPointsHome(0);
    setOverPointsAway(0);
    setWicketHome(0);
    setWicketAway(0);
    setOverIndexHome(0);
    setOverIndexAway(0);
    setOutHome(0);
    setOutAway(0);
    m_RunResultsHome->Clear();
    m_RunResultsAway->Clear();
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
