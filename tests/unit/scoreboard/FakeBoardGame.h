#pragma once

#include "api/enums/GameStatus.h"
#include "api/enums/HockeyGameStatus.h"
#include "api/enums/PeriodType.h"
#include "client/model/BaseDataModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/ScoreboardRecordOps.h"

#include <QStringListModel>
#include <QVariantMap>

class FakeTeam : public Kelvane::Client::Model::BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(QString, ShortName)

public:
    using BaseDataModel::BaseDataModel;
};

class FakeBoardConfig : public Kelvane::Client::Model::BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(QString, TeamColorHome)
    KELVANE_PROPERTY(QString, TeamColorAway)

public:
    using BaseDataModel::BaseDataModel;
};

// The names of a hockey record that the board reads.
class FakeBoardGame : public Kelvane::Client::Model::BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(Kelvane::Api::Enums::GameStatus, Status, Kelvane::Api::Enums::GameStatus::Unknown)
    KELVANE_PROPERTY(Kelvane::Api::Enums::HockeyGameStatus, GameStatus, Kelvane::Api::Enums::HockeyGameStatus::Unknown)
    KELVANE_PROPERTY(Kelvane::Api::Enums::PeriodType, PeriodType, Kelvane::Api::Enums::PeriodType::Unknown)
    KELVANE_PROPERTY(int, Period, 0)
    KELVANE_PROPERTY(int, TeamSize, 4)
    KELVANE_PROPERTY(QString, OpponentHome)
    KELVANE_PROPERTY(QString, OpponentAway)
    KELVANE_PROPERTY(QString, ScoreHome)
    KELVANE_PROPERTY(QString, ScoreAway)
    KELVANE_PROPERTY(QString, FoulsHome)
    KELVANE_PROPERTY(QString, FoulsAway)
    KELVANE_PROPERTY(QString, MinRemovedPlayerHome)
    KELVANE_PROPERTY(QString, MinRemovedPlayerAway)
    KELVANE_PROPERTY(QVariantMap, ScoreHistoryHome)
    KELVANE_PROPERTY(QVariantMap, ScoreHistoryAway)
    Q_PROPERTY(FakeTeam *TeamHome READ TeamHome CONSTANT)
    Q_PROPERTY(FakeTeam *TeamAway READ TeamAway CONSTANT)
    Q_PROPERTY(QStringListModel *RemovedPlayersHome READ RemovedPlayersHome CONSTANT)
    Q_PROPERTY(QStringListModel *RemovedPlayersAway READ RemovedPlayersAway CONSTANT)
    Q_PROPERTY(FakeBoardConfig *Config READ Config CONSTANT)

public:
    using BaseDataModel::BaseDataModel;

    // The getters below return objects built with the game, so they are not null, and the pointers
    // never change, which is what CONSTANT promises to bindings. They are const yet give a mutable
    // object, so CopyFrom can read them from a const source.
    [[nodiscard]] FakeTeam *TeamHome() const { return m_teamHome; }
    [[nodiscard]] FakeTeam *TeamAway() const { return m_teamAway; }
    [[nodiscard]] QStringListModel *RemovedPlayersHome() const { return m_removedHome; }
    [[nodiscard]] QStringListModel *RemovedPlayersAway() const { return m_removedAway; }
    [[nodiscard]] FakeBoardConfig *Config() const { return m_config; }

    // Field by field, lists and teams in place, as the hockey record's own update does.
    void CopyFrom(const FakeBoardGame &other)
    {
        setStatus(other.Status());
        setGameStatus(other.GameStatus());
        setPeriodType(other.PeriodType());
        setPeriod(other.Period());
        setTeamSize(other.TeamSize());
        setOpponentHome(other.OpponentHome());
        setOpponentAway(other.OpponentAway());
        setScoreHome(other.ScoreHome());
        setScoreAway(other.ScoreAway());
        setFoulsHome(other.FoulsHome());
        setFoulsAway(other.FoulsAway());
        setMinRemovedPlayerHome(other.MinRemovedPlayerHome());
        setMinRemovedPlayerAway(other.MinRemovedPlayerAway());
        setScoreHistoryHome(other.ScoreHistoryHome());
        setScoreHistoryAway(other.ScoreHistoryAway());
        // Written into the existing team: taking over the other game's pointer would tie this copy
        // to an object that dies with that game.
        m_teamHome->setShortName(other.TeamHome()->ShortName());
        m_teamAway->setShortName(other.TeamAway()->ShortName());
        m_config->setTeamColorHome(other.Config()->TeamColorHome());
        m_config->setTeamColorAway(other.Config()->TeamColorAway());
        // setStringList resets the model even for equal contents, so the lists are compared first.
        // Going from one removed player to two gives one reset and one notification; the same list
        // again gives neither.
        if (m_removedHome->stringList() != other.RemovedPlayersHome()->stringList()) {
            m_removedHome->setStringList(other.RemovedPlayersHome()->stringList());
            // No property here has this name, so no setter raises it. It comes after the list is
            // replaced, so a listener that reads the list sees the new one.
            Notify("PlayersCountHome");
        }
        if (m_removedAway->stringList() != other.RemovedPlayersAway()->stringList()) {
            m_removedAway->setStringList(other.RemovedPlayersAway()->stringList());
            Notify("PlayersCountAway");
        }
    }

private:
    // The game is the QObject parent of these children and deletes them. The base class is already
    // constructed when the initialisers run, so this can serve as parent.
    FakeTeam *m_teamHome = new FakeTeam(this);
    FakeTeam *m_teamAway = new FakeTeam(this);
    QStringListModel *m_removedHome = new QStringListModel(this);
    QStringListModel *m_removedAway = new QStringListModel(this);
    FakeBoardConfig *m_config = new FakeBoardConfig(this);
};

class FakeBoardSession : public Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession
{
    Q_OBJECT

public:
    // Set directly by the test and not owned. Null means no active game, and assigning it emits no
    // signal.
    Kelvane::Client::Model::BaseDataModel *Active = nullptr;
    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *ActiveGame() const override { return Active; }
};

// Counts the copies taken.
struct FakeBoardOps
{
    // Counts accepted copies; a refused record leaves it unchanged.
    int Updates = 0;

    // The first function captures this, so the FakeBoardOps object must outlive the returned
    // operations and stay where it is. Copies of the result share its counter.
    Kelvane::Client::ViewModels::Scoreboard::ScoreboardRecordOps Ops()
    {
        return {[this](Kelvane::Client::Model::BaseDataModel *copy, const Kelvane::Client::Model::BaseDataModel *active) {
                    // Null and records of another type both give a null pointer here, so the
                    // function returns false with the copy untouched.
                    const auto *game = qobject_cast<const FakeBoardGame *>(active);
                    if (!game)
                        return false;
                    ++Updates;
                    // This cast is unchecked, unlike the one above: the copy must have been
                    // created as a FakeBoardGame.
                    static_cast<FakeBoardGame *>(copy)->CopyFrom(*game);
                    return true;
                },
                [](const Kelvane::Client::Model::BaseDataModel *copy, Kelvane::Api::Enums::OpponentSide first) {
                    const auto *game = static_cast<const FakeBoardGame *>(copy);
                    const bool home = first == Kelvane::Api::Enums::OpponentSide::Home;
                    // With two entries in the home history and three in the away one, Home first
                    // gives "2 then 3" and Away first "3 then 2", so the text shows which side was
                    // asked for.
                    return QStringLiteral("%1 then %2")
                        .arg(QString::number((home ? game->ScoreHistoryHome() : game->ScoreHistoryAway()).size()),
                             QString::number((home ? game->ScoreHistoryAway() : game->ScoreHistoryHome()).size()));
                }};
    }
};
