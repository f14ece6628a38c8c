#pragma once

#include <QString>

namespace Kelvane::Utils::Logging::ErrorReporting {

struct ErrorReporterOptions
{
    QString Release;     // the package version
    QString Environment; // e.g. "production"
    QString Endpoint;    // the error-reporting address; empty: reports are off
    QString Key;         // the project key, sent with each report (only over https or to loopback)
    int TransferTimeoutMs = 30000;
};

} // namespace Kelvane::Utils::Logging::ErrorReporting
