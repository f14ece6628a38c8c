#pragma once

#include <chrono>

namespace Kelvane::Client::Settings {

// Fixed chat timings.
class Chat
{
public:
    static constexpr std::chrono::seconds ChatUpdateIterval{3};
    // Seconds of a message's full lifetime, and the thresholds of the panel's colours.
    static constexpr int MessageLifetimeMax = 60;
    static constexpr int MessageLifetimeThresholdMedium = 30;
    static constexpr int MessageLifetimeThresholdLow = 15;
};

} // namespace Kelvane::Client::Settings
