/*
 * Gives QML pages the interface texts and passes each language change on to their bindings.
 * StringService calls one process-wide notifier, whose signal is relayed by the lookup object that
 * create() makes for an engine; bindings that read a function property are then evaluated again.
 * Such a property yields a script function for one of the static lookups, which ask StringService
 * at the moment of the call, so no text is cached here.
 */
#include "client/services/TextLookup.h"

#include "client/helpers/UI.h"
#include "client/resources/StringService.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace Kelvane::Client::Helpers {

TextLookup::TextLookup(QObject *parent)
    : QObject(parent)
{
}

TextLookup *TextLookup::Notifier()
{
    // Built once, on the first call, and not deleted here: the handler keeps the raw pointer, so
    // the object has to outlive any later language change.
    static TextLookup *notifier = [] {
        auto *object = new TextLookup();
        Services::StringService::AddLanguageChangedHandler([object] { Q_EMIT object->LanguageChanged(); });
        return object;
    }();
    return notifier;
}

QObject *TextLookup::create(QQmlEngine *engine, QJSEngine *)
{
    auto *lookup = new TextLookup(engine);
    // Signal to signal: Qt drops the connection when the engine deletes its lookup, so the
    // longer-lived notifier does not signal a dead object.
    connect(Notifier(), &TextLookup::LanguageChanged, lookup, &TextLookup::LanguageChanged);
    return lookup;
}

QJSValue TextLookup::Method(const char *name) const
{
    // A method wrapper made on each read: nothing of the engine is kept in the object, which the
    // engine deletes after its own heap is gone.
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return {};
    // The name has to match a Q_INVOKABLE exactly; a misspelt one gives undefined, and the binding
    // fails only when it calls it.
    return engine->toScriptValue(const_cast<TextLookup *>(this)).property(QString::fromLatin1(name));
}

QString TextLookup::Language()
{
    return Services::StringService::LanguageCode();
}

QString TextLookup::Text(const QString &file, const QString &key)
{
    return Services::StringService::Text(file, key);
}

QString TextLookup::AppText(const QString &key)
{
    return Text(QStringLiteral("Resources"), key);
}

QString TextLookup::ErrorText(const QString &key)
{
    return Text(QStringLiteral("Error"), key);
}

QString TextLookup::PopupText(const QString &key)
{
    return Text(QStringLiteral("PopupDialog"), key);
}

QString TextLookup::Format(const QString &format, const QVariant &value)
{
    return UI::Format(format, value);
}

QString TextLookup::Format2(const QString &format, const QVariant &value0, const QVariant &value1)
{
    return UI::Format(format, value0, value1);
}

// toInt() gives 0 for a value that is no number, so that ends as "Unknown" just as 7 does, while 2
// and the text "2" both give "Playing".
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
