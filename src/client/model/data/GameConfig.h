/*
 * Declares the observable set of rules and team colours that a game record carries, together with
 * its conversions from and to the service contract. Data enters through the Update overloads, from
 * a contract or from another config, and leaves through ToContract. Reset gives the state that a
 * fresh config starts from.
 */
#pragma once

#include "api/datacontract/IDataModel.h"
#include "api/datacontract/request/GameConfigContract.h"
#include "api/enums/TimeDirection.h"
#include "client/model/BaseDataModel.h"

#include <chrono>
#include <optional>

namespace Kelvane::Client::Model::Data {

// A game's rules and looks. Period, overtime and warm-up lengths are minutes on the wire; the
// warm-up and attack lengths are held as spans.
class GameConfig : public BaseDataModel, public Api::DataContract::IDataModel<Api::DataContract::Request::GameConfigContract>
{
    Q_OBJECT
    KELVANE_PROPERTY(int, PeriodDuration, 0)
    KELVANE_PROPERTY(int, WinSet, 0)
    KELVANE_PROPERTY(int, PeriodsCount, 0)
    KELVANE_PROPERTY(Kelvane::Api::Enums::TimeDirection, TimeDirection, Kelvane::Api::Enums::TimeDirection::Unknown)
    KELVANE_PROPERTY(QString, TeamColorHome)
    KELVANE_PROPERTY(QString, TeamColorAway)
    KELVANE_PROPERTY(QString, Gender)
    KELVANE_PROPERTY(std::chrono::seconds, WarmUpDuration, 0)
    KELVANE_PROPERTY(int, ShootoutDuration, 0)
    KELVANE_PROPERTY(int, GameIndex, 0)
    KELVANE_PROPERTY(int, PlayerRemovalDuration, 0)
    KELVANE_PROPERTY(int, OvertimeDuration, 0)
    KELVANE_PROPERTY(std::chrono::seconds, AttackDuration, 0)
    KELVANE_PROPERTY(int, DeciderType, 0)
    KELVANE_PROPERTY(int, RuleSet, 0)
    KELVANE_PROPERTY(int, RoundsToWin, 0)
    KELVANE_PROPERTY(int, FaultLimit, 0)
    KELVANE_PROPERTY(bool, IsPauseAfterGoal, false)
    KELVANE_PROPERTY(bool, IsOutAllowed, true)
    KELVANE_PROPERTY(bool, IsCornerKickAllowed, true)
    KELVANE_PROPERTY(int, MaxRemovedPlayers, 0)

public:
    using Contract = Api::DataContract::Request::GameConfigContract;
    using Features_t = std::optional<Api::DataContract::Request::FeatureListRequest>;

    // Colour text in Qt's #AARRGGBB order, where the leading FF means fully opaque. Reset applies
    // the pair, and an update then replaces both with the source's colours.
    static inline const QString DefaultColorHome = QStringLiteral("#FFFF262D");
    static inline const QString DefaultColorAway = QStringLiteral("#FF087577");

    // The contract is only read during construction and may be null, which leaves the defaults in
    // place. The parent follows the usual QObject ownership.
    explicit GameConfig(const Contract *contract = nullptr, QObject *parent = nullptr);

    // Plain value, raises nothing.
    [[nodiscard]] const Features_t &Features() const { return m_Features; }
    void setFeatures(const Features_t &features) { m_Features = features; }

    void Reset() override;
    void Update(const Contract &contract) override;
    // Null is accepted here and in the config overload and changes nothing. A bare nullptr literal
    // fits both pointer overloads equally and does not compile, so pass a typed pointer.
    void Update(const Contract *contract);
    void Update(const GameConfig *other);
    [[nodiscard]] Contract ToContract() const override;

private:
    // Kept outside the property system, so Reset, both updates and ToContract each have to handle
    // it by hand.
    Features_t m_Features;
};

} // namespace Kelvane::Client::Model::Data
