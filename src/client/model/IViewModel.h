#pragma once

namespace Kelvane::Client::Model {

// A page's view model: the page calls Destroy when it is left, so the model lets go of the session.
class IViewModel
{
public:
    virtual ~IViewModel() = default;
    virtual void Destroy() = 0;
};

} // namespace Kelvane::Client::Model
