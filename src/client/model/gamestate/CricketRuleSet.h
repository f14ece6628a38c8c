#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Whether a cricket game counts outs or wickets.
enum class CricketRuleSet : qint32 {
    Out = 1,
    Wicket = 2,
};

} // namespace Kelvane::Client::Model::GameState
