/*
 * Appends a closing mark to a caption; Convert fixes the mark to a colon, while the static
 * WithEnding takes any character.
 */
#include "client/converters/formatters/ColonFormatter.h"

namespace Kelvane::Client::Converters::Formatters {

ColonFormatter::ColonFormatter(QObject *parent)
    : QObject(parent)
{
}

QVariant ColonFormatter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    return WithEnding(value, QLatin1Char(':'));
}

QString ColonFormatter::WithEnding(const QVariant &value, QChar ending)
{
    const QString text = value.isNull() ? QString() : value.toString();
    if (text.isEmpty())
        return QStringLiteral("");
    // Only the last character is checked: "Name" becomes "Name:", and "Name:" stays as it is.
    return text.endsWith(ending) ? text : text + ending;
}

} // namespace Kelvane::Client::Converters::Formatters
