/*
 * Binds the shared sets-and-serve layer to the table tennis contract, with ServePlayer as the
 * field that names the serving side. The base's refresh, copy and reset reach the status held here
 * through a static cast, so GameStatus and setGameStatus must stay callable from the base.
 */
#pragma once

#include "client/model/data/TypedSetsAndServeGame.h"

namespace Kelvane::Client::Model::Data {

// Table tennis and teqball: sets and serve.
class TableTennisGame
    : public TypedSetsAndServeGame<TableTennisGame, Api::DataContract::Response::TableTennisGameContract,
                                   &Api::DataContract::Response::TableTennisGameContract::ServePlayer>
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::TableTennisGameStatus, GameStatus)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)

public:
    explicit TableTennisGame(QObject *parent = nullptr);
    explicit TableTennisGame(const GameContract *contract, QObject *parent = nullptr);
    ~TableTennisGame() override;

    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    void setGameStatus(Status value);
    // Computed on each read and stored nowhere, so setGameStatus has to announce it.
    [[nodiscard]] bool IsTimeout() const { return m_GameStatus == Status::Timeout; }

private:
    Status m_GameStatus{};
};

} // namespace Kelvane::Client::Model::Data
