#pragma once

#include "client/viewmodels/scoreboard/BaseScoreboardOpponent.h"
#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Kelvane::Client::ViewModels::Scoreboard {

// A side of a board of a game in sets with a serve.
class SetsScoreboardOpponent : public BaseScoreboardOpponent
{
    Q_OBJECT
    KELVANE_PROPERTY(QString, MatchScore)
    KELVANE_PROPERTY(bool, IsServe, false)

public:
    using BaseScoreboardOpponent::BaseScoreboardOpponent;
    void Reset() override
    {
        BaseScoreboardOpponent::Reset();
        setMatchScore(QStringLiteral("0"));
        setIsServe(false);
    }
};

// What the boards of the games played in sets with a serve share (tennis, table tennis, volleyball,
// badminton, billiard): each side's sets won and the serve marker of the side that serves.
class SetsScoreboardViewModel : public BaseScoreboardViewModel
{
    Q_OBJECT

    KELVANE_READONLY_PROPERTY(QString, LeftPlayerMatchScore)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerMatchScore)
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerServe)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerServe)

public:
    [[nodiscard]] QString LeftPlayerMatchScore() const;
    [[nodiscard]] QString RightPlayerMatchScore() const;
    [[nodiscard]] bool IsLeftPlayerServe() const;
    [[nodiscard]] bool IsRightPlayerServe() const;

protected:
    // copy: a new, empty record of the sport; the sport's constructor takes the managed game over.
    SetsScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                            QObject *parent);

    // The base's names, then the four of this layer, in that order.
    void SwapSides() override;
    void OnModelUpdated(const QString &propertyName) override;

private:
    [[nodiscard]] bool IsServe(Api::Enums::OpponentSide side) const;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
