#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// The record of a sport without a record of its own: the common fields only.
class CommonGame : public Game
{
    Q_OBJECT

public:
    explicit CommonGame(QObject *parent = nullptr);
    explicit CommonGame(const GameContract *contract, QObject *parent = nullptr);
    ~CommonGame() override;

    void Reset() override;
    void Update(const Game *other) override;
    void Update(const GameContract *contract) override;
};

} // namespace Kelvane::Client::Model::Data
