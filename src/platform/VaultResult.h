#pragma once

#include "platform/VaultStatus.h"

#include <QString>

namespace Kelvane::Platform {

// The outcome of one credential vault operation. Secret is filled only by a successful read;
// ErrorText never holds a secret.
struct VaultResult
{
    VaultStatus Status = VaultStatus::Failed;
    QString Secret;
    QString ErrorText;

    [[nodiscard]] bool IsOk() const { return Status == VaultStatus::Ok; }

    [[nodiscard]] static VaultResult Success(QString secret = {})
    {
        return {VaultStatus::Ok, std::move(secret), {}};
    }
    [[nodiscard]] static VaultResult Failure(VaultStatus status, QString errorText)
    {
        return {status, {}, std::move(errorText)};
    }
};

} // namespace Kelvane::Platform
