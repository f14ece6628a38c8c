#pragma once

// A tennis board over a real tennis record read from the service's fixture answer, with the
// managed game the board follows.

#include "../../support/GameManageFakes.h"

#include "client/model/data/TennisGame.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/TennisScoreboardViewModel.h"

#include <QJsonObject>
#include <QVariant>

#include <memory>

namespace TennisBoards {

using Kelvane::Client::Model::BaseDataModel;
using Kelvane::Client::Model::Data::TennisGame;
using Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardViewModel;
using Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession;
using Kelvane::Client::ViewModels::Scoreboard::TennisScoreboardViewModel;

class Session : public IScoreboardSession
{
public:
    BaseDataModel *Game = nullptr;
    [[nodiscard]] BaseDataModel *ActiveGame() const override { return Game; }
};

// One moment of the fixture's match, Rovers (home, "ROV") against United (away, "UTD"): the
// service's score text (sets won | games of the finished sets | the running game) and the side
// that serves.
inline QJsonObject Play(const QString &score, int server = 1)
{
    return {{"Score", score}, {"ServePlayer", server}};
}

struct Board
{
    std::unique_ptr<TennisGame> game;
    Session session;
    std::unique_ptr<BaseScoreboardViewModel> vm;

    // A board of the managed game `changes` makes of the fixture; a null object leaves no game.
    explicit Board(const QJsonObject &changes, bool managed = true)
    {
        game = FixtureRecord<TennisGame>(QStringLiteral("tennis.json"), changes);
        session.Game = managed ? game.get() : nullptr;
        vm.reset(TennisScoreboardViewModel::Create(&session));
    }
    ~Board() { vm->Destroy(); }

    // The managed game takes the service's next answer, and the board hears of it.
    void Answer(const QJsonObject &changes)
    {
        const auto next = FixtureRecord<TennisGame>(QStringLiteral("tennis.json"), changes);
        game->Update(next.get());
        Q_EMIT session.ActiveGameUpdated();
    }

    [[nodiscard]] QVariant Read(const char *name) const { return vm->property(name); }
    [[nodiscard]] QString Text(const char *name) const { return vm->property(name).toString(); }
    [[nodiscard]] QVariantList Row(const char *name) const
    {
        return TennisScoreboardViewModel::ScoreHistoryValues(vm->property(name).toMap());
    }
};

inline QVariantList Ints(std::initializer_list<int> values)
{
    QVariantList list;
    for (int value : values)
        list << value;
    return list;
}

} // namespace TennisBoards
