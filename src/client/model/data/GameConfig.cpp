/*
 * Holds a game's rule settings and moves them between the service contract, other configs and the
 * bound properties. Construction lays down the defaults first and then applies the contract, if
 * there is one; later refreshes write into the same object through its setters. The contract and
 * the config-to-config updates are separate field lists, as are Reset and ToContract, so a new
 * setting has to be added to each of them or it is lost on that path.
 */
#include "client/model/data/GameConfig.h"

namespace Kelvane::Client::Model::Data {

using std::chrono::minutes;
using std::chrono::seconds;

GameConfig::GameConfig(const Contract *contract, QObject *parent)
    : BaseDataModel(parent)
{
    // The defaults must come before the update: a null contract writes nothing and a period length
    // of 0 or less is skipped, so in those cases what Reset wrote is what stays.
    GameConfig::Reset();
    Update(contract);
}

void GameConfig::Reset()
{
    setPeriodDuration(0);
    setWinSet(0);
    setPeriodsCount(0);
    setTimeDirection(Api::Enums::TimeDirection::Unknown);
    setTeamColorHome(DefaultColorHome);
    setTeamColorAway(DefaultColorAway);
    setWarmUpDuration(seconds(0));
    setShootoutDuration(0);
    setGameIndex(0);
    setPlayerRemovalDuration(0);
    setOvertimeDuration(0);
    setAttackDuration(seconds(0));
    setDeciderType(0);
    setRuleSet(0);
    setRoundsToWin(0);
    setFaultLimit(0);
    // Leaves a present, default-built request rather than nullopt, so Features() tests true after
    // a reset.
    m_Features = Api::DataContract::Request::FeatureListRequest{};
    setIsPauseAfterGoal(false);
    setIsOutAllowed(true);
    setIsCornerKickAllowed(true);
    setMaxRemovedPlayers(0);
}

void GameConfig::Update(const Contract &contract)
{
    // A length of 0 or less keeps the current one: with 45 held, a contract with 0 leaves 45 and
    // one with 20 sets 20. The other numbers have no such guard, so a 0 overwrites them.
    if (contract.PeriodDuration > 0)
        setPeriodDuration(contract.PeriodDuration);
    setWinSet(contract.WinSet);
    setPeriodsCount(contract.PeriodsCount);
    setTimeDirection(contract.TimeDirection);
    setTeamColorHome(contract.TeamColorHome);
    setTeamColorAway(contract.TeamColorAway);
    // Minutes widen to seconds without loss: 5 in the contract becomes a span of 300 s.
    setWarmUpDuration(minutes(contract.WarmUpDuration));
    setGameIndex(contract.GameIndex);
    setPlayerRemovalDuration(contract.PlayerRemovalDuration);
    setOvertimeDuration(contract.OvertimeDuration);
    setAttackDuration(seconds(contract.AttackDuration));
    setDeciderType(contract.DeciderType);
    setRuleSet(contract.RuleSet);
    setGender(contract.Gender);
    setRoundsToWin(contract.RoundsToWin);
    setShootoutDuration(contract.ShootoutDuration);
    setFaultLimit(contract.FaultLimit);
    m_Features = contract.Features;
    // A flag missing from the contract falls back to its default, not to its current value:
    // IsOutAllowed held as false turns true again when the next contract leaves it out.
    setIsPauseAfterGoal(contract.PauseAfterGoal.value_or(false));
    setIsOutAllowed(contract.IsOutAllowed.value_or(true));
    setIsCornerKickAllowed(contract.IsCornerKickAllowed.value_or(true));
    setMaxRemovedPlayers(contract.MaxRemovedPlayers);
}

void GameConfig::Update(const Contract *contract)
{
    if (contract)
        Update(*contract);
}

void GameConfig::Update(const GameConfig *other)
{
    if (!other)
        return;
    if (other->PeriodDuration() > 0)
        setPeriodDuration(other->PeriodDuration());
    setWinSet(other->WinSet());
    setPeriodsCount(other->PeriodsCount());
    setTimeDirection(other->TimeDirection());
    setTeamColorHome(other->TeamColorHome());
    setTeamColorAway(other->TeamColorAway());
    // The span is copied as it is, so 90 s stays 90 s; a trip through ToContract would cut it to 1
    // minute.
    setWarmUpDuration(other->WarmUpDuration());
    setGameIndex(other->GameIndex());
    setPlayerRemovalDuration(other->PlayerRemovalDuration());
    setOvertimeDuration(other->OvertimeDuration());
    setAttackDuration(other->AttackDuration());
    setDeciderType(other->DeciderType());
    setRuleSet(other->RuleSet());
    setGender(other->Gender());
    setRoundsToWin(other->RoundsToWin());
    setShootoutDuration(other->ShootoutDuration());
    setFaultLimit(other->FaultLimit());
    m_Features = other->m_Features;
    setIsPauseAfterGoal(other->IsPauseAfterGoal());
    setIsOutAllowed(other->IsOutAllowed());
    setIsCornerKickAllowed(other->IsCornerKickAllowed());
    setMaxRemovedPlayers(other->MaxRemovedPlayers());
}

GameConfig::Contract GameConfig::ToContract() const
{
    Contract contract;
    contract.PeriodDuration = PeriodDuration();
    contract.WinSet = WinSet();
    contract.TimeDirection = TimeDirection();
    contract.TeamColorHome = TeamColorHome();
    contract.TeamColorAway = TeamColorAway();
    contract.Gender = Gender();
    // The cast truncates to whole minutes: 330 s goes out as 5, and 59 s as 0.
    contract.WarmUpDuration = static_cast<qint32>(std::chrono::duration_cast<minutes>(WarmUpDuration()).count());
    contract.ShootoutDuration = ShootoutDuration();
    contract.GameIndex = GameIndex();
    contract.PlayerRemovalDuration = PlayerRemovalDuration();
    contract.OvertimeDuration = OvertimeDuration();
    contract.AttackDuration = static_cast<qint32>(AttackDuration().count());
    contract.DeciderType = DeciderType();
    contract.RuleSet = RuleSet();
    contract.RoundsToWin = RoundsToWin();
    contract.PeriodsCount = PeriodsCount();
    contract.FaultLimit = FaultLimit();
    contract.Features = m_Features;
    // The config holds plain bools, so these flags are always present in the result, even if the
    // contract they came from left them out.
    contract.PauseAfterGoal = IsPauseAfterGoal();
    contract.IsOutAllowed = IsOutAllowed();
    contract.IsCornerKickAllowed = IsCornerKickAllowed();
    contract.MaxRemovedPlayers = MaxRemovedPlayers();
    return contract;
}

} // namespace Kelvane::Client::Model::Data
