#pragma once

#include <functional>
#include <utility>

namespace Kelvane::Client::ViewModels {

// One kind of request of a page that is on its way (from the press, through its dialog, to the
// model's answer): a second press meanwhile is ignored, so one press sends one request.
class RequestInFlight
{
public:
    // Called whenever the state flips (a view model notifies its busy property).
    explicit RequestInFlight(std::function<void()> changed = {})
        : m_changed(std::move(changed))
    {
    }

    [[nodiscard]] bool IsBusy() const { return m_busy; }

    // False while one is already on its way; else marks it and gives true.
    [[nodiscard]] bool TryBegin()
    {
        if (m_busy)
            return false;
        m_busy = true;
        if (m_changed)
            m_changed();
        return true;
    }

    void End()
    {
        if (!m_busy)
            return;
        m_busy = false;
        if (m_changed)
            m_changed();
    }

private:
    std::function<void()> m_changed;
    bool m_busy = false;
};

} // namespace Kelvane::Client::ViewModels
