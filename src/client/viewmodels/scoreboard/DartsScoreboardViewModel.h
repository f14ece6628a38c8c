#pragma once

#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Kelvane::Client::ViewModels::Scoreboard {

// The darts board: names, scores, the side at the board and, for each side, the darts left in
// its turn.
class DartsScoreboardViewModel : public BaseScoreboardViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the board windows")
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerServe)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerServe)
    KELVANE_READONLY_PROPERTY(int, LeftPlayerThrowCount)
    KELVANE_READONLY_PROPERTY(int, RightPlayerThrowCount)
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerFirstThrowAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerSecondThrowAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerThirdThrowAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerFirstThrowAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerSecondThrowAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerThirdThrowAvailable)

public:
    // copy: a new, empty darts record; the board takes the managed game over at once.
    DartsScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                             QObject *parent = nullptr);
    // A board of its own copy of a darts record.
    [[nodiscard]] static BaseScoreboardViewModel *Create(IScoreboardSession *session);

    [[nodiscard]] bool IsLeftPlayerServe() const { return Serves(LeftPlayer()); }
    [[nodiscard]] bool IsRightPlayerServe() const { return Serves(RightPlayer()); }
    [[nodiscard]] int LeftPlayerThrowCount() const { return ThrowCount(LeftPlayer()); }
    [[nodiscard]] int RightPlayerThrowCount() const { return ThrowCount(RightPlayer()); }
    // The darts of a turn go from the first on: after one throw the first is gone.
    [[nodiscard]] bool IsLeftPlayerFirstThrowAvailable() const { return LeftPlayerThrowCount() == 0; }
    [[nodiscard]] bool IsLeftPlayerSecondThrowAvailable() const { return LeftPlayerThrowCount() <= 1; }
    [[nodiscard]] bool IsLeftPlayerThirdThrowAvailable() const { return LeftPlayerThrowCount() <= 2; }
    [[nodiscard]] bool IsRightPlayerFirstThrowAvailable() const { return RightPlayerThrowCount() == 0; }
    [[nodiscard]] bool IsRightPlayerSecondThrowAvailable() const { return RightPlayerThrowCount() <= 1; }
    [[nodiscard]] bool IsRightPlayerThirdThrowAvailable() const { return RightPlayerThrowCount() <= 2; }

protected:
    void SwapSides() override;
    void OnModelUpdated(const QString &propertyName) override;

private:
    [[nodiscard]] bool Serves(Api::Enums::OpponentSide side) const;
    [[nodiscard]] int ThrowCount(Api::Enums::OpponentSide side) const;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
