#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QJSEngine;
class QQmlEngine;

namespace Kelvane::Client::Converters {

// The texts QML shows for values, made in C++ so that every page and board agrees: QML binds
// `Format.time(seconds)` and computes nothing itself.
class Format : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // "mm:ss" in total minutes (3725 s reads "62:05"); below zero reads "00:00"; a value that is
    // not a number (a missing clock) reads "".
    Q_INVOKABLE static QString time(const QVariant &seconds);
};

} // namespace Kelvane::Client::Converters
