#pragma once

#include <QString>

namespace Kelvane::Client::Contracts::Services {

// Text lookup by key (id) and text file (subtree).
class IStringService
{
public:
    virtual ~IStringService() = default;
    [[nodiscard]] virtual QString GetLocal(const QString &id, const QString &subtree) const = 0;
};

} // namespace Kelvane::Client::Contracts::Services
