#pragma once

#include <QString>

namespace Kelvane::Utils::Logging {

// The search-server settings that ConfigureNLog reads. Set them before configuring.
struct ElasticSearchConfigHelper
{
    QString Url = QStringLiteral("http://localhost:9200"); // base address, without a trailing slash
    QString Login;
    QString Password;
    QString Index = QStringLiteral("log-${date:format=yyyy.MM.dd}"); // a layout, rendered per event
    bool UseDataStream = false;
};

} // namespace Kelvane::Utils::Logging
