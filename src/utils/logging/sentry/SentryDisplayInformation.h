#pragma once

#include <QJsonObject>
#include <QString>

namespace Kelvane::Client::Helpers::Sentry {

// The custom context "Display" of error reports.
struct SentryDisplayInformation
{
    QString Scale;             // whole-number percentage
    QString Diagonal;          // inches, two decimals at most, in the current locale
    QString Resolution;        // "{0}x{1}" raw pixels
    QString LogicalResolution; // raw pixels divided by raw pixels per view pixel

    [[nodiscard]] QJsonObject ToJson() const;
};

} // namespace Kelvane::Client::Helpers::Sentry
