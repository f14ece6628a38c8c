/*
 * Keeps the removed-player count of each side and judges, against the configuration's maximum,
 * whether another removal is possible. Contract, copy and reset all write the counts through the
 * setters, so a changed count also announces the availability that depends on it. Changes of the
 * maximum arrive through the connection made in the constructor.
 */
#include "client/model/data/BasketballGame.h"

namespace Kelvane::Client::Model::Data {

BasketballGame::BasketballGame(QObject *parent)
    : TypedBasketballLikeGame(parent)
{
    BasketballGame::Reset();
    // The removal flags are read from the configuration: a configuration that arrives or changes
    // later must reach what is bound to them.
    connect(Config(), &BaseDataModel::PropertyChanged, this, [this](const QString &name) {
        // An empty name passes the filter too, so a notification that names no property also
        // refreshes the three flags.
        if (name != QLatin1String("MaxRemovedPlayers") && !name.isEmpty())
            return;
        Notify("IsRemovePlayerAllowed");
        Notify("IsRemovePlayerAvailableHome");
        Notify("IsRemovePlayerAvailableAway");
    });
}

BasketballGame::BasketballGame(const GameContract *contract, QObject *parent)
    : BasketballGame(parent)
{
    Game::Update(contract);
}

BasketballGame::~BasketballGame() = default;

bool BasketballGame::IsRemovePlayerAllowed() const { return Config()->MaxRemovedPlayers() > 0; }
bool BasketballGame::IsRemovePlayerAvailableHome() const
{
    // Strictly less: with a maximum of 2, a count of 1 leaves room for one more and a count of 2
    // does not; with a maximum of 0 even a count of 0 gives false.
    return m_RemovedPlayersHome < Config()->MaxRemovedPlayers();
}
bool BasketballGame::IsRemovePlayerAvailableAway() const
{
    return m_RemovedPlayersAway < Config()->MaxRemovedPlayers();
}

void BasketballGame::setRemovedPlayersHome(int value)
{
    if (Set(m_RemovedPlayersHome, value, "RemovedPlayersHome"))
        Notify("IsRemovePlayerAvailableHome");
}

void BasketballGame::setRemovedPlayersAway(int value)
{
    if (Set(m_RemovedPlayersAway, value, "RemovedPlayersAway"))
        Notify("IsRemovePlayerAvailableAway");
}

void BasketballGame::UpdateOwnFields(const Contract &contract)
{
    setRemovedPlayersHome(contract.RemovedPlayersHome);
    setRemovedPlayersAway(contract.RemovedPlayersAway);
}

void BasketballGame::CopyOwnFields(const BasketballGame &other)
{
    setRemovedPlayersHome(other.m_RemovedPlayersHome);
    setRemovedPlayersAway(other.m_RemovedPlayersAway);
}

void BasketballGame::ResetOwnFields()
{
    setRemovedPlayersHome(0);
    setRemovedPlayersAway(0);
}

} // namespace Kelvane::Client::Model::Data
