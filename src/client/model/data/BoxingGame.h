/*
 * Describes a bout by three stored values, its status and one outcome per boxer, and derives seven
 * read-only flags from them at each read. As the flags are not stored, the setters have to tell
 * bound views to read them again. Only IsPlaying also looks at the base game's status.
 */
#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// Boxing: the bout's state and how each boxer won or lost.
class BoxingGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::BoxingGameStatus, GameStatus)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::BoxingWinType, WinState1)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::BoxingWinType, WinState2)
    KELVANE_READONLY_PROPERTY(bool, IsStarted)
    KELVANE_READONLY_PROPERTY(bool, IsPause)
    KELVANE_READONLY_PROPERTY(bool, IsBreak)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)
    KELVANE_READONLY_PROPERTY(bool, IsPlaying)
    KELVANE_READONLY_PROPERTY(bool, IsPlayer1Win)
    KELVANE_READONLY_PROPERTY(bool, IsPlayer2Win)

public:
    using Contract = Api::DataContract::Response::BoxingGameContract;
    using Status = Api::Enums::BoxingGameStatus;
    using WinType = Api::Enums::BoxingWinType;

    explicit BoxingGame(QObject *parent = nullptr);
    explicit BoxingGame(const GameContract *contract, QObject *parent = nullptr);
    ~BoxingGame() override;

    using Game::Update;
    // A null source leaves the record untouched, here and in the overload below.
    void Update(const Contract *contract);
    void Update(const BoxingGame *other);
    void Reset() override;

    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    void setGameStatus(Status value);
    [[nodiscard]] WinType WinState1() const { return m_WinState1; }
    void setWinState1(WinType value);
    [[nodiscard]] WinType WinState2() const { return m_WinState2; }
    void setWinState2(WinType value);

    // True for anything but Unknown, so a bout that is paused or in a break still counts as
    // started.
    [[nodiscard]] bool IsStarted() const { return m_GameStatus != Status::Unknown; }
    [[nodiscard]] bool IsPause() const { return m_GameStatus == Status::Pause; }
    [[nodiscard]] bool IsBreak() const { return m_GameStatus == Status::Break; }
    [[nodiscard]] bool IsTimeout() const { return m_GameStatus == Status::Timeout; }
    [[nodiscard]] bool IsPlaying() const;
    // Judged from the first boxer's outcome alone; the second one's is not consulted.
    [[nodiscard]] bool IsPlayer1Win() const { return IsWin(m_WinState1); }
    [[nodiscard]] bool IsPlayer2Win() const { return IsWin(m_WinState2); }

private:
    static bool IsWin(WinType state);

    // These begin at each enum's zero value; the constructor's Reset then sets all three to
    // Unknown.
    Status m_GameStatus{};
    WinType m_WinState1{};
    WinType m_WinState2{};
};

} // namespace Kelvane::Client::Model::Data
