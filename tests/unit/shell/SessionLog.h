#pragma once

// How many events of this process's session in the client's app log contain a text. The suite's
// other tests write to the same log at the same time, so only this session's lines count.

#include "client/composition/App.h"
#include "platform/LocalSettingsStore.h"
#include "utils/logging/LogHelper.h"

#include <QFile>

inline int CountInSessionLog(const QByteArray &needle)
{
    Kelvane::Utils::Logging::LogHelper::Flush();
    QFile file(Kelvane::Platform::LocalSettingsStore::LogsFolder() + QStringLiteral("/app/app.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray session = Kelvane::Client::App::SessionId().toUtf8();
    int count = 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        count += line.contains(session) && line.contains(needle) ? 1 : 0;
    return count;
}
