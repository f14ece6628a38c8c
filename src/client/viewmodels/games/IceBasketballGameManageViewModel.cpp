#include "client/viewmodels/games/IceBasketballGameManageViewModel.h"

#include "client/model/gamestate/ControlsStates.h"
#include "client/settings/Scoreboard.h"
#include "client/viewmodels/games/ActionLog.h"
#include "client/viewmodels/games/BasketballLikeRules.h"
#include "client/viewmodels/games/IGameManageShell.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Model::Data::IceBasketballGame;
using Model::GameServices::IceBasketballService;
using Rules = BasketballLikeRules;

IceBasketballGameManageViewModel::IceBasketballGameManageViewModel(IceBasketballGame *game, GameManageContext context,
                                                             QObject *parent)
    : ClockSportGameManageViewModel(game, context, parent)
{
    m_StartGameCommand = AddCommand("StartGame", &IceBasketballService::Start);
    m_PauseGameCommand = AddCommand("PauseGame", &IceBasketballService::Pause);
    m_ResumeGameCommand = AddCommand("ResumeGame", &IceBasketballService::ResumeGame);
    m_TimeoutCommand = AddSideCommand("Timeout", &IceBasketballService::Timeout);
    m_OnePointCommand = AddSideCommand("OnePoint", &IceBasketballService::OnePoint);
    m_TwoPointCommand = AddSideCommand("TwoPoint", &IceBasketballService::TwoPoint);
    m_ThreePointCommand = AddSideCommand("ThreePoint", &IceBasketballService::ThreePoint);
    m_FourPointCommand = AddSideCommand("FourPoint", &IceBasketballService::FourPoint);
    m_FoulCommand = AddSideCommand("Foul", &IceBasketballService::Foul);
    m_AddTeamFoulCommand = AddSideCommand("AddTeamFoul", &IceBasketballService::AddTeamFoul);
    m_BackInGameCommand = AddSideCommand("BackInGameWithoutFoul", &IceBasketballService::BackInGame);
    m_OneFreeThrowCommand = AddSideCommand("OneFreeThrow", &IceBasketballService::OneFreeThrow);
    m_TwoFreeThrowCommand = AddSideCommand("TwoFreeThrow", &IceBasketballService::TwoFreeThrow);
    m_ThreeFreeThrowCommand = AddSideCommand("ThreeFreeThrow", &IceBasketballService::ThreeFreeThrow);
    m_PointFreeThrowCommand = AddSideCommand("PointFreeThrow", &IceBasketballService::PointFreeThrow);
    m_MissFreeThrowCommand = AddSideCommand("MissFreeThrow", &IceBasketballService::MissFreeThrow);
    m_PossessionCommand = AddSideCommand("Possession", &IceBasketballService::Possession);
    // Not confirmed: while the period's time runs the service asks first. Overtime ends the same way.
    m_CompletePeriodCommand = AddCommand("CompletePeriod", [](IceBasketballService &s) { s.Break(false); });
    m_CompleteOvertimeCommand = AddCommand("CompletePeriod", [](IceBasketballService &s) { s.Break(false); });
    m_StartPeriodCommand = AddCommand("StartPeriod", &IceBasketballService::ResumeBreak);
    m_StartOvertimeCommand = AddCommand("StartOvertime", &IceBasketballService::StartOvertime);

    if (game) {
        for (auto *info : {game->Team1FoulInfo(), game->Team2FoulInfo()}) {
            m_subscriptions << connect(info, &Model::BaseDataModel::PropertyChanged, this, [this](const QString &name) {
                if (name == QLatin1String("IsActive")) {
                    Notify("LeftPlayerState");
                    Notify("RightPlayerState");
                } else if (name == QLatin1String("HasFoul")) {
                    Notify("IsLeftPlayerFoulAvailble");
                    Notify("IsRightPlayerFoulAvailble");
                } else if (name == QLatin1String("CurrentThrow") || name == QLatin1String("TotalThrows")) {
                    Notify("LeftPlayerFreeThrowsStatus");
                    Notify("RightPlayerFreeThrowsStatus");
                }
            });
        }
    }
    ManageGame();
}

IceBasketballGameManageViewModel::~IceBasketballGameManageViewModel() = default;

const IceBasketballGameManageViewModel::NotificationTable &IceBasketballGameManageViewModel::Notifications() const
{
    static const QStringList fouls = {QStringLiteral("LeftPlayerFouls"), QStringLiteral("RightPlayerFouls")};
    static const NotificationTable table = {
        {QStringLiteral("Period"), {QStringLiteral("PeriodName")}},
        {QStringLiteral("Status"), {QStringLiteral("GameState")}},
        {QStringLiteral("FoulsHome"), fouls},
        {QStringLiteral("FoulsAway"), fouls},
        {QStringLiteral("IsComplete"),
         {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"), QStringLiteral("PeriodName"),
          QStringLiteral("GameStatusText")}},
        {QStringLiteral("IsOvertime"), {QStringLiteral("PeriodName")}},
        {QStringLiteral("GameStatus"),
         {QStringLiteral("GameState"), QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"),
          QStringLiteral("PeriodName"), QStringLiteral("GameStatusText"), QStringLiteral("CanEditTime")}},
        {QStringLiteral("PeriodType"), {QStringLiteral("GameState")}},
        {QStringLiteral("PenaltySide"), {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")}},
        {QStringLiteral("PossessionSide"),
         {QStringLiteral("IsLeftPlayerOnPossession"), QStringLiteral("IsRightPlayerOnPossession")}},
    };
    return table;
}

IceBasketballGameManageViewModel::ControlsState IceBasketballGameManageViewModel::StateFor(OpponentSide side) const
{
    const IceBasketballGame *game = Game();
    return game ? Model::GameState::ControlsStates::IceBasketball(*game, side) : ControlsState::None;
}

IceBasketballGameState IceBasketballGameManageViewModel::GameState() const
{
    return Rules::GameState<IceBasketballGameState>(Game());
}

QString IceBasketballGameManageViewModel::PeriodName() const { return Rules::PeriodName(Game()); }

QString IceBasketballGameManageViewModel::GameStatusText() const { return Rules::GameStatusText(Game()); }

bool IceBasketballGameManageViewModel::IsTimeEditable() const { return Rules::IsTimeEditable(Game()); }

bool IceBasketballGameManageViewModel::IsLeftPlayerFoulAvailble() const
{
    return Rules::IsFoulAvailable(Game(), LeftPlayer());
}

bool IceBasketballGameManageViewModel::IsRightPlayerFoulAvailble() const
{
    return Rules::IsFoulAvailable(Game(), RightPlayer());
}

QString IceBasketballGameManageViewModel::LeftPlayerFreeThrowsStatus() const
{
    return Rules::FreeThrowsStatus(Game(), LeftPlayer());
}

QString IceBasketballGameManageViewModel::RightPlayerFreeThrowsStatus() const
{
    return Rules::FreeThrowsStatus(Game(), RightPlayer());
}

QString IceBasketballGameManageViewModel::ScoreboardBoard() const
{
    return Rules::Board(Settings::Scoreboard::Basketball());
}

} // namespace Kelvane::Client::ViewModels::Games
