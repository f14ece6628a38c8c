#pragma once

#include "client/model/data/DartsGame.h"
#include "client/model/gameservices/DartsService.h"
#include "client/model/gamestate/DartsGameControlsState.h"
#include "client/model/gamestate/DartsTeamControlsState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

#include <utility>

namespace Kelvane::Client::ViewModels::Games {

// The darts management page's view model: which side may take the turn, the score pad's state,
// each side's darts of the turn, and the pad's score texts turned into points and a multiplier.
// A dart always scores for the side the record names as throwing.
class DartsGameManageViewModel
    : public SportGameManageViewModel<Model::Data::DartsGame, Model::GameServices::DartsService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the darts page's frame")

    KELVANE_COMMAND(ThrowCommand)
    KELVANE_COMMAND(PointCommand)
    KELVANE_COMMAND(MissCommand)

    KELVANE_SIDE_PROPERTY(int, PlayerThrowCount, ThrowCountHome, ThrowCountAway)
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerTryCountVisible)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerTryCountVisible)
    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::GameState::DartsTeamControlsState, LeftTeamControlsState)
    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::GameState::DartsTeamControlsState, RightTeamControlsState)
    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::GameState::DartsGameControlsState, GameControlsState)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)

public:
    using TeamState = Model::GameState::DartsTeamControlsState;
    using PadState = Model::GameState::DartsGameControlsState;

    // Builds the darts service around the record and takes the game over at once.
    explicit DartsGameManageViewModel(Model::Data::DartsGame *game,
                                      GameManageContext context = GameManageContext::Current(),
                                      QObject *parent = nullptr);
    ~DartsGameManageViewModel() override;

    // A score button's text as points and multiplier: "D20" is 20 and 2, "T19" 19 and 3, "25"
    // 25 and 1; anything unreadable is 0 and 1.
    [[nodiscard]] static std::pair<int, int> ParseScore(const QString &score);

    [[nodiscard]] bool IsLeftPlayerTryCountVisible() const { return IsTryCountVisible(LeftPlayer()); }
    [[nodiscard]] bool IsRightPlayerTryCountVisible() const { return IsTryCountVisible(RightPlayer()); }
    [[nodiscard]] TeamState LeftTeamControlsState() const { return TeamStateFor(LeftPlayer()); }
    [[nodiscard]] TeamState RightTeamControlsState() const { return TeamStateFor(RightPlayer()); }
    [[nodiscard]] PadState GameControlsState() const;
    [[nodiscard]] QString GameStatusText() const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;

private:
    [[nodiscard]] bool IsTryCountVisible(Api::Enums::OpponentSide side) const;
    [[nodiscard]] TeamState TeamStateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] Api::Enums::OpponentSide Thrower() const;
    void Point(const QString &score);
    void Miss();
};

} // namespace Kelvane::Client::ViewModels::Games
