/*
 * Capitalises a value's text through the locale object shared by the client's UI helpers.
 */
#include "client/converters/formatters/UppercaseFormatter.h"
#include "client/helpers/UI.h"

namespace Kelvane::Client::Converters::Formatters {

UppercaseFormatter::UppercaseFormatter(QObject *parent)
    : QObject(parent)
{
}

QVariant UppercaseFormatter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    if (value.isNull() || !value.isValid())
        return QStringLiteral("");
    // QString::toUpper would ignore the locale, so the mapping goes through the culture instead.
    return Helpers::UI::Culture().toUpper(value.toString());
}

} // namespace Kelvane::Client::Converters::Formatters
