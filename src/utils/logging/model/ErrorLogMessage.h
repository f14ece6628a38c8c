#pragma once

#include <QByteArray>
#include <QString>

namespace Kelvane::Utils::Logging::Model {

// An unhandled error, attached to a Fatal event as the property "error". Null members are left out.
struct ErrorLogMessage
{
    QString Sender;     // "sender": the component that raised the exception
    QString Data;       // "data": the message reported with the unhandled-error event
    QString StackTrace; // "stack"
    QString CallSite;   // "target": the method that raised it

    void AppendJson(QByteArray &out) const;
};

} // namespace Kelvane::Utils::Logging::Model
