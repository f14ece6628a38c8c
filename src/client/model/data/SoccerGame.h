#pragma once

#include "client/model/data/TypedSoccerLikeGame.h"

namespace Kelvane::Client::Model::Data {

// Soccer: match statistics, shoot-out and penalty-series lists, timed removals.
class SoccerGame : public TypedSoccerLikeGame<SoccerGame, Api::DataContract::Response::SoccerGameContract>
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::SoccerGameStatus, GameStatus)
    KELVANE_READONLY_PROPERTY(bool, IsStarted)
    KELVANE_READONLY_PROPERTY(bool, IsPaused)
    KELVANE_READONLY_PROPERTY(bool, IsBreak)
    KELVANE_READONLY_PROPERTY(bool, IsPenalty)
    KELVANE_READONLY_PROPERTY(bool, IsPlaying)

public:
    static constexpr Status ResetStatus = Status::WaitForStart;

    explicit SoccerGame(QObject *parent = nullptr);
    explicit SoccerGame(const GameContract *contract, QObject *parent = nullptr);
    ~SoccerGame() override;

    void setGameStatus(Status value);

    [[nodiscard]] bool IsStarted() const;
    [[nodiscard]] bool IsPaused() const;
    [[nodiscard]] bool IsBreak() const;
    [[nodiscard]] bool IsPenalty() const;
    [[nodiscard]] bool IsPlaying() const;
};

} // namespace Kelvane::Client::Model::Data
