/*
 * Adds two removed-player counts to the typed basketball base, and three flags computed from the
 * counts and the configuration. The flags have no storage: the setters and the configuration's
 * change signal announce them, and the protected overrides carry the counts through update, copy
 * and reset.
 */
#pragma once

#include "client/model/data/BasketballFoulInfo.h"
#include "client/model/data/TypedBasketballLikeGame.h"

namespace Kelvane::Client::Model::Data {

// Basketball: team fouls and free-throw series of each side, removed-player counts.
class BasketballGame
    : public TypedBasketballLikeGame<BasketballGame, Api::DataContract::Response::BasketballGameContract,
                                     BasketballFoulInfo>
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::BasketballGameStatus, GameStatus)
    Q_PROPERTY(Kelvane::Client::Model::Data::BasketballFoulInfo *Team1FoulInfo READ Team1FoulInfo CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::BasketballFoulInfo *Team2FoulInfo READ Team2FoulInfo CONSTANT)
    KELVANE_READONLY_PROPERTY(bool, IsRemovePlayerAllowed)
    KELVANE_PROPERTY_DECL(int, RemovedPlayersHome)
    KELVANE_READONLY_PROPERTY(bool, IsRemovePlayerAvailableHome)
    KELVANE_PROPERTY_DECL(int, RemovedPlayersAway)
    KELVANE_READONLY_PROPERTY(bool, IsRemovePlayerAvailableAway)

public:
    explicit BasketballGame(QObject *parent = nullptr);
    explicit BasketballGame(const GameContract *contract, QObject *parent = nullptr);
    ~BasketballGame() override;

    // Read afresh from the configuration; raised with the availabilities when its maximum changes.
    [[nodiscard]] bool IsRemovePlayerAllowed() const;
    [[nodiscard]] int RemovedPlayersHome() const { return m_RemovedPlayersHome; }
    // Announces the home availability as well when the stored count changes.
    void setRemovedPlayersHome(int value);
    [[nodiscard]] bool IsRemovePlayerAvailableHome() const;
    [[nodiscard]] int RemovedPlayersAway() const { return m_RemovedPlayersAway; }
    void setRemovedPlayersAway(int value);
    // Depends on the configuration as well as on the count, so it can change without a call of the
    // setter.
    [[nodiscard]] bool IsRemovePlayerAvailableAway() const;

protected:
    // These three overrides must name the same fields: one added to this class but left out of an
    // override would keep its old value there.
    void UpdateOwnFields(const Contract &contract) override;
    void CopyOwnFields(const BasketballGame &other) override;
    void ResetOwnFields() override;

private:
    // Write through the setters even inside the class, since a direct assignment would notify
    // nobody.
    int m_RemovedPlayersHome = 0;
    int m_RemovedPlayersAway = 0;
};

} // namespace Kelvane::Client::Model::Data
