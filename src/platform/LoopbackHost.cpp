/*
 * Recognises this machine by the name "localhost" or a literal loopback address, without a DNS
 * lookup for other names.
 */
#include "platform/LoopbackHost.h"

#include <QHostAddress>

namespace Kelvane::Platform {

bool IsLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace Kelvane::Platform
