#include "client/services/TextLookup.h"

#include "client/helpers/UI.h"
#include "client/resources/StringService.h"

#include <QQmlEngine>

namespace Kelvane::Client::Helpers {

TextLookup::TextLookup(QObject *parent)
    : QObject(parent)
{
}

QObject *TextLookup::create(QQmlEngine *engine, QJSEngine *)
{
    return new TextLookup(engine);
}

QString TextLookup::Get(const QString &file, const QString &key)
{
    return Services::StringService::Text(file, key);
}

QString TextLookup::App(const QString &key)
{
    return Get(QStringLiteral("Resources"), key);
}

QString TextLookup::Error(const QString &key)
{
    return Get(QStringLiteral("Error"), key);
}

QString TextLookup::Popup(const QString &key)
{
    return Get(QStringLiteral("PopupDialog"), key);
}

QString TextLookup::Format(const QString &format, const QVariant &value)
{
    return UI::Format(format, value);
}

QString TextLookup::Format2(const QString &format, const QVariant &value0, const QVariant &value1)
{
    return UI::Format(format, value0, value1);
}

QString TextLookup::GameStatusName(const QVariant &status)
{
    switch (status.toInt()) {
    case 1:
        return QStringLiteral("Wait");
    case 2:
        return QStringLiteral("Playing");
    case 3:
        return QStringLiteral("Pause");
    case 4:
        return QStringLiteral("Complete");
    default:
        return QStringLiteral("Unknown");
    }
}

} // namespace Kelvane::Client::Helpers
