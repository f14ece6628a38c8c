#pragma once

namespace Kelvane::Api::DataContract {

// A client record that is refreshed from a contract and turned back into one.
template <class TContract>
class IDataModel
{
public:
    virtual ~IDataModel() = default;

    virtual void Update(const TContract &contract) = 0;
    [[nodiscard]] virtual TContract ToContract() const = 0;
};

} // namespace Kelvane::Api::DataContract
