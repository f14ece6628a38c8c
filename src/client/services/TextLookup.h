#pragma once

#include <QObject>
#include <QString>


class QJSEngine;
class QQmlEngine;

namespace Kelvane::Client::Helpers {

// The text files as the pages read them: by file and key, in the interface language of the moment
// the page loads (a language change builds the page anew).
class TextLookup : public QObject
{
    Q_OBJECT

public:
    static QObject *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] Q_INVOKABLE static QString Get(const QString &file, const QString &key);
    // The file "Resources".
    [[nodiscard]] Q_INVOKABLE static QString App(const QString &key);
    [[nodiscard]] Q_INVOKABLE static QString Error(const QString &key);
    [[nodiscard]] Q_INVOKABLE static QString Popup(const QString &key);
    // Culture-fixed formatting of a text with one or two values.
    [[nodiscard]] Q_INVOKABLE static QString Format(const QString &format, const QVariant &value);
    [[nodiscard]] Q_INVOKABLE static QString Format2(const QString &format, const QVariant &value0,
                                                     const QVariant &value1);

    // The name of a GameStatus member ("Unknown", "Wait", "Playing", "Pause", "Complete").
    [[nodiscard]] Q_INVOKABLE static QString GameStatusName(const QVariant &status);

private:
    explicit TextLookup(QObject *parent = nullptr);
};

} // namespace Kelvane::Client::Helpers
