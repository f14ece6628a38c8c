/*
 * Turns one property value into JSON by visiting its variant with a Writer that has an overload
 * for each kind of value. A value without a JSON form makes the overload throw; SerializeObject
 * catches that, reports it to InternalLogger and returns false.
 */
#include "utils/logging/JsonNewtonsoftConverter.h"

#include "utils/logging/InternalLogger.h"
#include "utils/logging/JsonText.h"

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace Kelvane::Utils::Logging {

namespace {

// A new kind of property value needs its own overload: without one it either fails to compile or
// slips through an implicit conversion, as a pointer would to bool.
struct Writer
{
    QByteArray &Out;

    void operator()(const QString &text) const { JsonText::AppendString(Out, text); }
    void operator()(qint64 number) const { Out.append(QByteArray::number(number)); }
    void operator()(double number) const
    {
        // Qt would print these as inf or nan, which JSON parsers reject.
        if (!std::isfinite(number))
            throw std::domain_error("a number that is not finite has no JSON form");
        Out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
    }
    void operator()(bool flag) const { Out.append(flag ? "true" : "false"); }
    void operator()(const QJsonValue &json) const
    {
        // The false result becomes an exception so that all failures take the one path through
        // SerializeObject.
        if (!JsonText::AppendValue(Out, json))
            throw std::domain_error("a number that is not finite has no JSON form");
    }
    void operator()(const Model::ActionLogMessage &record) const { record.AppendJson(Out); }
    void operator()(const Model::ErrorLogMessage &record) const { record.AppendJson(Out); }
    void operator()(const Model::HttpRequestLogMessage &record) const
    {
        if (!record.AppendJson(Out))
            throw std::domain_error("a number that is not finite has no JSON form");
    }
};

} // namespace

bool JsonNewtonsoftConverter::SerializeObject(const LogPropertyValue &value, QByteArray &builder)
{
    // Collects the output apart from builder, so whatever a failing overload has already written
    // is dropped with it.
    QByteArray written;
    try {
        std::visit(Writer{written}, value);
    } catch (const std::exception &error) {
        InternalLogger::Error(QStringLiteral("Error when custom JSON converter works"),
                              QString::fromUtf8(error.what()));
        return false;
    }
    builder.append(written);
    return true;
}

} // namespace Kelvane::Utils::Logging
