#pragma once

#include "api/datacontract/APIResponse.h"
#include "api/enums/ErrorType.h"

#include <QString>

#include <functional>
#include <optional>

namespace Kelvane::Api::Utils {

// The one check that every caller runs on an answer before touching its Data. An answer is good only
// when it is present and its Status, upper-cased, is exactly "OK".
class ApiHelper
{
public:
    ApiHelper() = delete;

    template <class T>
    [[nodiscard]] static bool CheckBadResponse(const std::optional<DataContract::APIResponse<T>> &response)
    {
        if (!response || response->Status.isNull())
            return true;
        return response->Status.toUpper() != QLatin1String("OK");
    }

    // For a bad answer calls onError (when given) with the envelope's Error; a refusal without a text
    // and a missing envelope are described instead, so that the operator never reads an empty cause.
    template <class T>
    static bool HandleBadResponse(const std::optional<DataContract::APIResponse<T>> &response,
                                  const std::function<void(const QString &)> &onError = {})
    {
        if (!CheckBadResponse(response))
            return false;
        if (onError)
            onError(ErrorText(response));
        return true;
    }

    // A request whose answer did not come is not said to have failed: the service may have run it.
    [[nodiscard]] static QString AnswerMissingText(const QString &cause)
    {
        return QStringLiteral("The service's answer did not come (%1)").arg(cause);
    }

    template <class T>
    [[nodiscard]] static QString ErrorText(const std::optional<DataContract::APIResponse<T>> &response)
    {
        if (!response)
            return QStringLiteral("Empty answer");
        if (response->AnswerMissing)
            return AnswerMissingText(response->Error);
        if (!response->Error.trimmed().isEmpty())
            return response->Error;
        return QStringLiteral("Refused with code %1").arg(static_cast<int>(response->ErrorCode));
    }

    // True (and onGoalAfterTime called) only for a present, bad envelope with the code GoalAfterTime.
    template <class T>
    static bool HandleGoalAfterTimeResponse(const std::optional<DataContract::APIResponse<T>> &response,
                                            const std::function<void()> &onGoalAfterTime = {})
    {
        if (!response || !CheckBadResponse(response))
            return false;
        if (response->ErrorCode != Enums::ErrorType::GoalAfterTime)
            return false;
        if (onGoalAfterTime)
            onGoalAfterTime();
        return true;
    }
};

} // namespace Kelvane::Api::Utils
