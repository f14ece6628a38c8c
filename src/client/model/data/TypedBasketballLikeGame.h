/*
 * Carries the typed state of a basketball-like game from a contract or another record into this
 * one, or back to its defaults. All three paths run the base's step first, then the setters and
 * both foul records, and finish with OnUpdated; the sport's own fields join through a hook whose
 * place differs in each path. The state flags are computed from the status, which is why its
 * setter calls NotifyStatusFlags.
 */
#pragma once

#include "client/model/data/BasketballLikeGame.h"

namespace Kelvane::Client::Model::Data {

// The typed layer of the basketball-like records: the sport's contract, status and foul records.
// TSelf declares the GameStatus and foul-record properties (moc does not read templates); fields of
// its own join each refresh, copy and reset through the three hooks.
template <class TSelf, class TContract, class TFoulInfo>
class TypedBasketballLikeGame : public BasketballLikeGame
{
public:
    using Contract = TContract;
    using Status = decltype(TContract::GameStatus);
    using FoulInfo = TFoulInfo;

    using Game::Update;
    void Update(const Contract *contract)
    {
        if (!contract)
            return;
        Game::Update(contract);
        UpdateLengths(*contract);
        setGameStatus(contract->GameStatus);
        setPossessionSide(contract->PossessionSide);
        setPenaltySide(contract->PenaltySide);
        MergeContractScoreHistory(contract->SetsScoreHome, contract->SetsScoreAway);
        // The totals are kept as text, so 7 fouls are stored as "7".
        setFoulsHome(QString::number(contract->TotalTeam1Fouls));
        setFoulsAway(QString::number(contract->TotalTeam2Fouls));
        m_Team1FoulInfo->Update(GameDetail::Present(contract->Team1Fouls));
        m_Team2FoulInfo->Update(GameDetail::Present(contract->Team2Fouls));
        // An override can rely on the new status, sides and foul records here; only OnUpdated is
        // still to come.
        UpdateOwnFields(*contract);
        OnUpdated();
    }

    // Takes the sport's own type and not this base, so CopyOwnFields can read the fields that the
    // sport adds.
    void Update(const TSelf *other)
    {
        if (!other)
            return;
        Game::Update(other);
        setGameStatus(other->GameStatus());
        setPossessionSide(other->PossessionSide());
        setPenaltySide(other->PenaltySide());
        // The other record's text is taken as it stands; only a contract needs its home and away
        // histories merged.
        setSetsScore(other->SetsScore());
        // The foul records here still hold their old values, so an override that needs the new
        // ones must read them from its argument.
        CopyOwnFields(*other);
        m_Team1FoulInfo->Update(other->Team1FoulInfo());
        m_Team2FoulInfo->Update(other->Team2FoulInfo());
        OnUpdated();
    }

    void Reset() override
    {
        Game::Reset();
        ResetLengths();
        // At this point the base fields and lengths are reset, while the status, sides and foul
        // records still have their earlier values.
        ResetOwnFields();
        setGameStatus(Status::Unknown);
        setPenaltySide(Api::Enums::OpponentSide::Unknown);
        setPossessionSide(Api::Enums::OpponentSide::Unknown);
        setSetsScore(QStringLiteral(""));
        m_Team1FoulInfo->Reset();
        m_Team2FoulInfo->Reset();
        OnUpdated();
    }

    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    void setGameStatus(Status value)
    {
        // Setting the same status again announces nothing.
        if (Set(m_GameStatus, value, "GameStatus"))
            NotifyStatusFlags();
    }

    [[nodiscard]] FoulInfo *Team1FoulInfo() const { return m_Team1FoulInfo; }
    [[nodiscard]] FoulInfo *Team2FoulInfo() const { return m_Team2FoulInfo; }

    // Every status except WaitForStart counts as started, and that includes the Unknown left by a
    // reset.
    [[nodiscard]] bool IsStarted() const override { return m_GameStatus != Status::WaitForStart; }
    [[nodiscard]] bool IsPaused() const override
    {
        // Both kinds of pause count, so callers need not know which one was used.
        return m_GameStatus == Status::Paused || m_GameStatus == Status::PausedWithoutBlock;
    }
    [[nodiscard]] bool IsFreeThrow() const override { return m_GameStatus == Status::FreeThrow; }
    [[nodiscard]] bool IsFoul() const override { return m_GameStatus == Status::Foul; }
    [[nodiscard]] bool IsBreak() const override { return m_GameStatus == Status::Break; }
    [[nodiscard]] bool IsTimeout() const override { return m_GameStatus == Status::TimeOut; }
    [[nodiscard]] bool IsPlaying() const override { return m_GameStatus == Status::Playing; }
    [[nodiscard]] bool IsWaitingThrowIn() const override { return m_GameStatus == Status::WaitingThrowIn; }

protected:
    // No reset happens here: a hook called during this constructor would run the empty version
    // below and not the sport's override.
    explicit TypedBasketballLikeGame(QObject *parent)
        : BasketballLikeGame(parent)
        , m_Team1FoulInfo(new FoulInfo(this))
        , m_Team2FoulInfo(new FoulInfo(this))
    {
    }

    // A refresh sets them after the foul records, a copy before them, a reset before the status.
    virtual void UpdateOwnFields(const Contract &) {}
    virtual void CopyOwnFields(const TSelf &) {}
    virtual void ResetOwnFields() {}

private:
    Status m_GameStatus{};
    // Both foul records are children of this object, so Qt deletes them with it. They are updated
    // in place and not replaced, so a pointer taken from the getters stays valid as long as the
    // game lives.
    FoulInfo *m_Team1FoulInfo = nullptr;
    FoulInfo *m_Team2FoulInfo = nullptr;
};

} // namespace Kelvane::Client::Model::Data
