#pragma once

#include "utils/logging/model/ActionLogMessage.h"
#include "utils/logging/model/ErrorLogMessage.h"
#include "utils/logging/model/HttpRequestLogMessage.h"

#include <QJsonValue>
#include <QString>

#include <variant>

namespace Kelvane::Utils::Logging {

// The value of one structured event property: a text, a number, a flag, JSON, or a log record.
using LogPropertyValue = std::variant<QString, qint64, double, bool, QJsonValue, Model::ActionLogMessage,
                                      Model::ErrorLogMessage, Model::HttpRequestLogMessage>;

} // namespace Kelvane::Utils::Logging
