#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>

class QJSEngine;
class QQmlEngine;

namespace Kelvane::Client::Helpers {

// The text files as the pages read them: by file and key, in the current interface language.
// `Texts.App("key")` in a binding follows a language change at once: App, Get, Error and Popup
// are properties that notify on the change and hold the lookup function, so each binding that
// calls one depends on the language.
class TextLookup : public QObject
{
    Q_OBJECT
    // function(file, key)
    Q_PROPERTY(QJSValue Get READ GetFunction NOTIFY LanguageChanged)
    // function(key), the file "Resources"
    Q_PROPERTY(QJSValue App READ AppFunction NOTIFY LanguageChanged)
    Q_PROPERTY(QJSValue Error READ ErrorFunction NOTIFY LanguageChanged)
    Q_PROPERTY(QJSValue Popup READ PopupFunction NOTIFY LanguageChanged)
    Q_PROPERTY(QString Language READ Language NOTIFY LanguageChanged)

public:
    static QObject *create(QQmlEngine *, QJSEngine *);

    // The process-wide object whose LanguageChanged follows every change of the interface
    // language; C++ that keeps texts (a view model's option list) listens to it.
    [[nodiscard]] static TextLookup *Notifier();

    [[nodiscard]] static QString Language();

    // The lookups themselves; from QML they do not follow a language change.
    [[nodiscard]] Q_INVOKABLE static QString Text(const QString &file, const QString &key);
    [[nodiscard]] Q_INVOKABLE static QString AppText(const QString &key);
    [[nodiscard]] Q_INVOKABLE static QString ErrorText(const QString &key);
    [[nodiscard]] Q_INVOKABLE static QString PopupText(const QString &key);

    // Culture-fixed formatting of a text with one or two values.
    [[nodiscard]] Q_INVOKABLE static QString Format(const QString &format, const QVariant &value);
    [[nodiscard]] Q_INVOKABLE static QString Format2(const QString &format, const QVariant &value0,
                                                     const QVariant &value1);

    // The name of a GameStatus member ("Unknown", "Wait", "Playing", "Pause", "Complete").
    [[nodiscard]] Q_INVOKABLE static QString GameStatusName(const QVariant &status);

Q_SIGNALS:
    void LanguageChanged();

private:
    explicit TextLookup(QObject *parent = nullptr);

    [[nodiscard]] QJSValue Method(const char *name) const;
    [[nodiscard]] QJSValue GetFunction() const { return Method("Text"); }
    [[nodiscard]] QJSValue AppFunction() const { return Method("AppText"); }
    [[nodiscard]] QJSValue ErrorFunction() const { return Method("ErrorText"); }
    [[nodiscard]] QJSValue PopupFunction() const { return Method("PopupText"); }
};

} // namespace Kelvane::Client::Helpers
