#include "utils/logging/LogVariables.h"

#include <QHash>
#include <QReadWriteLock>

namespace Kelvane::Utils::Logging {

namespace {

struct Store
{
    QReadWriteLock Lock;
    QHash<QString, QString> Values;
};

Store &store()
{
    static Store s;
    return s;
}

} // namespace

void LogVariables::Set(const QString &name, const QString &value)
{
    QWriteLocker lock(&store().Lock);
    if (value.isNull())
        store().Values.remove(name);
    else
        store().Values.insert(name, value);
}

QString LogVariables::Get(const QString &name)
{
    QReadLocker lock(&store().Lock);
    return store().Values.value(name);
}

void LogVariables::Clear()
{
    QWriteLocker lock(&store().Lock);
    store().Values.clear();
}

} // namespace Kelvane::Utils::Logging
