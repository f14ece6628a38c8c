#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Whether a cricket game counts outs or wickets.
// In a namespace of its own, so that QML names the values after the enum.
namespace CricketRuleSetNs {
Q_NAMESPACE

enum class CricketRuleSet : qint32 {
    Out = 1,
    Wicket = 2,
};
Q_ENUM_NS(CricketRuleSet)

} // namespace CricketRuleSetNs

using CricketRuleSet = CricketRuleSetNs::CricketRuleSet;

} // namespace Kelvane::Client::Model::GameState
