#pragma once

#include "api/enums/ErrorType.h"
#include "api/json/JsonCodec.h"

#include <QString>

#include <optional>

namespace Kelvane::Api::DataContract {

// The envelope of every answer of the service, and of every transport failure. `Data` is empty when the
// answer carries no payload (missing or null "Data").
template <class T>
struct APIResponse
{
    QString Status;
    QString Error;
    Enums::ErrorType ErrorCode = Enums::ErrorType::Unknown;
    std::optional<T> Data;
    // Set by the transport, never read from or written to the wire: the request may have reached the
    // service, but the connection ended before its whole answer came (or none came in time). What
    // the service holds is then known only from a later answer.
    bool AnswerMissing = false;

    friend bool operator==(const APIResponse &, const APIResponse &) = default;
};

template <class T>
const Json::Detail::Table<APIResponse<T>> &KelvaneJsonTable(const APIResponse<T> *)
{
    using KelvaneSelf = APIResponse<T>;
    KELVANE_JSON_TABLE((Status, "Status"), (Error, "Error"), (ErrorCode, "CodeError"), (Data, "Data"));
}

} // namespace Kelvane::Api::DataContract
