/*
 * Turns clicks on the kabaddi page into service calls, and the record's fields into button
 * availability, texts and raid markers. The constructor binds the commands and then takes the game
 * over. The getters store nothing: they work out their answer from the record at each call and
 * give false or an empty text without one. Notifications() ties a changed record field to the
 * properties computed from it, so a getter that starts to read another field needs an entry there
 * too.
 */
#include "client/viewmodels/games/KabaddiGameManageViewModel.h"

#include "client/helpers/UI.h"
#include "client/model/gamestate/ControlsStates.h"
#include "utils/logging/model/ActionType.h"
#include "client/resources/Game.h"
#include "client/resources/games/Kabaddi.h"
#include "client/viewmodels/games/SideCommand.h"

#include <QLocale>

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::KabaddiGameStatus;
using Api::Enums::KabaddiState;
using Api::Enums::OpponentSide;
using Model::Data::KabaddiGame;
using Model::GameServices::KabaddiService;

namespace {

// An empty list gives false. The callers use it both ways, as a list of allowed statuses and,
// negated, as a list of forbidden ones.
bool InStatus(KabaddiGameStatus status, std::initializer_list<KabaddiGameStatus> statuses)
{
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

} // namespace

KabaddiGameManageViewModel::KabaddiGameManageViewModel(KabaddiGame *game, GameManageContext context, QObject *parent)
    : ClockSportGameManageViewModel(game, context, parent)
{
    m_AttackCommand = AddSideCommand("Attack", &KabaddiService::Attack);
    m_StopAttackCommand = AddSideCommand("StopAttack", &KabaddiService::StopAttack);
    // Not confirmed: while the period's time runs the service asks first.
    m_CompletePeriodCommand = AddCommand("CompletePeriod", [](KabaddiService &s) { s.Break(false); });
    m_PauseCommand = AddCommand("Pause", &KabaddiService::Pause);
    m_PauseGameTimeWithoutBlockCommand =
        AddCommand("PauseGameTimeWithoutBlock", &KabaddiService::PauseGameTimeWithoutBlock);
    m_OnePointCommand = AddSideCommand("OnePoint", &KabaddiService::OnePoint);
    m_TwoPointCommand = AddSideCommand("TwoPoints", &KabaddiService::TwoPoint);
    // A period starts by ending the break before it, hence ResumeBreak; IsStartPeriodAvailable
    // matches this by asking for the Break status.
    m_StartPeriodCommand = AddCommand("StartPeriod", &KabaddiService::ResumeBreak);
    // One command leaves both kinds of pause and the timeout, the three statuses that
    // IsResumeGameAvailable accepts.
    m_ResumeGameCommand = AddCommand("ResumeGame", &KabaddiService::ResumeGame);
    m_RemovePlayerCommand = AddSideCommand("RemovePlayer", &KabaddiService::RemovePlayer);
    // Its record names the command itself, unlike the others.
    m_RemoveAndRestorePlayerCommand = new SideCommand(
        [this](OpponentSide side) {
            // Tested before logging, so a rejected side leaves no record and reaches no service.
            if (!IsSide(side))
                return;
            // Logged before the service is looked up, so the click is recorded even when nothing
            // can be sent.
            LogAction(QStringLiteral("RemoveAndRestorePlayer"), Utils::Logging::Model::ActionType::Click,
                      QStringLiteral("RemoveAndRestorePlayerCommand"), SideName(side));
            // Without a service, or once the view model counts as destroyed, the click ends here.
            if (auto *service = SportService(); service && !IsDestroyed())
                service->RemoveAndRestorePlayer(side);
        },
        this);
    m_RestorePlayerCommand = AddSideCommand("RestorePlayer", &KabaddiService::RestorePlayer);
    m_StartGameCommand = AddCommand("Start", &KabaddiService::Start);
    // A timeout of the game: no side is sent.
    m_TimeoutCommand = AddCommand("Timeout", [](KabaddiService &s) { s.Timeout(OpponentSide::Unknown); });
    // Must stay last: taking the game over can bring answers into the record, and by now the
    // commands exist and Notifications() resolves to this class.
    ManageGame();
}

KabaddiGameManageViewModel::~KabaddiGameManageViewModel() = default;

const KabaddiGameManageViewModel::NotificationTable &KabaddiGameManageViewModel::Notifications() const
{
    // PeriodName does not read the status, but it has to be in this list because ended is built
    // from it and completion changes the name.
    static const QStringList status = {
        QStringLiteral("LeftPlayerControlsState"), QStringLiteral("RightPlayerControlsState"),
        QStringLiteral("GameStatusText"),          QStringLiteral("IsStartGameAvailable"),
        QStringLiteral("IsTimeoutAvailable"),      QStringLiteral("IsStartPeriodAvailable"),
        QStringLiteral("IsResumeGameAvailable"),   QStringLiteral("IsPauseAvailable"),
        QStringLiteral("IsCompletePeriodAvailable"), QStringLiteral("IsRemovePlayerAvailable"),
        QStringLiteral("PeriodName")};
    // Which side stands left depends on the rotation, so a change of either count announces both
    // properties.
    static const QStringList players = {QStringLiteral("LeftPlayersInGameCount"),
                                        QStringLiteral("RightPlayersInGameCount")};
    // A finished match has no raiding side.
    static const QStringList ended = status
        + QStringList{QStringLiteral("IsLeftPlayerInAttack"), QStringLiteral("IsRightPlayerInAttack"),
                      QStringLiteral("IsLeftPlayerAttackTimerVisible"), QStringLiteral("IsRightPlayerAttackTimerVisible")};
    // Keys are property names of the record, values are property names of this class. They are
    // matched as text, so the compiler does not catch a misspelt one. State, for example, lists
    // IsCompletePeriodAvailable, which reads it, but not IsResumeGameAvailable, which reads only
    // completion and status.
    static const NotificationTable table = {
        {QStringLiteral("IsComplete"), ended},
        {QStringLiteral("GameStatus"), status},
        {QStringLiteral("State"),
         {QStringLiteral("LeftPlayerControlsState"), QStringLiteral("RightPlayerControlsState"),
          QStringLiteral("IsLeftPlayerAttackTimerVisible"), QStringLiteral("IsRightPlayerAttackTimerVisible"),
          QStringLiteral("IsTimeoutAvailable"), QStringLiteral("IsPauseAvailable"),
          QStringLiteral("IsCompletePeriodAvailable")}},
        {QStringLiteral("Period"), {QStringLiteral("PeriodName")}},
        {QStringLiteral("PlayersCountHome"), players},
        {QStringLiteral("PlayersCountAway"), players},
        {QStringLiteral("AttackPlayer"),
         {QStringLiteral("IsLeftPlayerInAttack"), QStringLiteral("IsRightPlayerInAttack"),
          QStringLiteral("IsLeftPlayerAttackTimerVisible"), QStringLiteral("IsRightPlayerAttackTimerVisible")}},
    };
    return table;
}

KabaddiGameManageViewModel::ControlsState KabaddiGameManageViewModel::StateFor(OpponentSide side) const
{
    const KabaddiGame *game = Game();
    return game ? Model::GameState::ControlsStates::Kabaddi(*game, side) : ControlsState::None;
}

// The left and right getters pass in the side shown there. If AttackPlayer is the side on the
// left, the left getter gives true and the right one false; after completion both give false.
bool KabaddiGameManageViewModel::IsInAttack(OpponentSide side) const
{
    // A finished match has no raiding side.
    return Game() && !Game()->IsComplete() && Game()->AttackPlayer() == side;
}

bool KabaddiGameManageViewModel::IsAttackTimerVisible(OpponentSide side) const
{
    // IsInAttack goes first because it also proves that the record exists before State() is read.
    // A side can be marked as raiding while the state is WaitingForAttack; the marker then shows
    // without the timer.
    return IsInAttack(side) && Game()->State() == KabaddiState::Attack;
}

QString KabaddiGameManageViewModel::GameStatusText() const
{
    const KabaddiGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // Completion is tested before the status, so a finished game whose status is still Break reads
    // as complete.
    if (game->IsComplete())
        return Resources::Game::Popup_MatchComplete();
    switch (game->GameStatus()) {
    case KabaddiGameStatus::Pause:
    case KabaddiGameStatus::PauseWithoutBlock:
        return Resources::Game::Popup_MatchPaused();
    case KabaddiGameStatus::WaitingForStart:
        return Resources::Game::Popup_WaitingForStart();
    case KabaddiGameStatus::Timeout:
        return Resources::Game::Popup_Timeout();
    case KabaddiGameStatus::Break:
        // Uppercased in the C locale, so the user's language cannot alter the result, as Turkish
        // would by turning i into a dotted capital I.
        return QLocale::c().toUpper(Resources::Games::Kabaddi::Status_PeriodBreak());
    // Any status not listed above gives an empty text.
    default:
        return QStringLiteral("");
    }
}

QString KabaddiGameManageViewModel::PeriodName() const
{
    const KabaddiGame *game = Game();
    if (!game)
        return QStringLiteral("");
    if (game->IsComplete())
        return Resources::Game::GameStatus_Complete();
    return Helpers::UI::Format(Resources::Games::Kabaddi::Status_Period(), game->Period());
}

bool KabaddiGameManageViewModel::IsStartGameAvailable() const
{
    return Game() && Game()->GameStatus() == KabaddiGameStatus::WaitingForStart;
}

bool KabaddiGameManageViewModel::IsStartPeriodAvailable() const
{
    return Game() && !Game()->IsComplete() && Game()->GameStatus() == KabaddiGameStatus::Break;
}

bool KabaddiGameManageViewModel::IsResumeGameAvailable() const
{
    // Break is left out on purpose of the rule: only IsStartPeriodAvailable answers to it, so the
    // two are never true together.
    return Game() && !Game()->IsComplete()
        && InStatus(Game()->GameStatus(),
                    {KabaddiGameStatus::Pause, KabaddiGameStatus::PauseWithoutBlock, KabaddiGameStatus::Timeout});
}

bool KabaddiGameManageViewModel::IsTimeoutAvailable() const
{
    // Both the raid state and the status must agree: WaitingForAttack during a Timeout still gives
    // false. IsPauseAvailable returns this same answer, so a change here moves both buttons.
    return Game() && !Game()->IsComplete() && Game()->State() == KabaddiState::WaitingForAttack
        && !InStatus(Game()->GameStatus(), {KabaddiGameStatus::Pause, KabaddiGameStatus::PauseWithoutBlock,
                                            KabaddiGameStatus::Timeout, KabaddiGameStatus::Break});
}

bool KabaddiGameManageViewModel::IsCompletePeriodAvailable() const
{
    // Looser than the timeout rule on the raid state: anything but a running raid will do. The
    // status list is stricter, since it also rules out WaitingForStart.
    return Game() && !Game()->IsComplete() && Game()->State() != KabaddiState::Attack
        && !InStatus(Game()->GameStatus(),
                     {KabaddiGameStatus::WaitingForStart, KabaddiGameStatus::Break, KabaddiGameStatus::Timeout,
                      KabaddiGameStatus::Pause, KabaddiGameStatus::PauseWithoutBlock});
}

bool KabaddiGameManageViewModel::IsRemovePlayerAvailable() const
{
    // Breaks, pauses and timeouts do not block removals; only a game not yet started or already
    // complete does.
    return Game() && !Game()->IsComplete() && Game()->GameStatus() != KabaddiGameStatus::WaitingForStart;
}

} // namespace Kelvane::Client::ViewModels::Games
