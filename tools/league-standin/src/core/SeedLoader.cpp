/*
 * Reads JSON objects from Qt resources or from disk and lays one over another. Both builtIn() and
 * fromFile() use readObject(), but only fromFile() passes on the reason for a failure.
 */
#include "SeedLoader.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace Standin {

namespace {
std::optional<QJsonObject> readObject(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        // When the text is valid JSON but not an object, err holds no error and its text says so;
        // the first half of the message is then the useful one.
        if (error)
            *error = QStringLiteral("%1 is not a JSON object: %2").arg(path, err.errorString());
        return std::nullopt;
    }
    return doc.object();
}
} // namespace

QJsonObject SeedLoader::builtIn()
{
    // An unreadable default seed gives an empty object, not a failure.
    QJsonObject seed = readObject(QStringLiteral(":/standin/default.json"), nullptr).value_or(QJsonObject());
    if (QFile::exists(QStringLiteral(":/standin/live-games.json"))) {
        if (const auto live = readObject(QStringLiteral(":/standin/live-games.json"), nullptr))
            seed = merged(seed, *live);
    }
    return seed;
}

std::optional<QJsonObject> SeedLoader::fromFile(const QString &path, QString *error)
{
    return readObject(path, error);
}

QJsonObject SeedLoader::merged(QJsonObject base, const QJsonObject &extra)
{
    // The merge is shallow: {"a":{"x":1}} with {"a":{"y":2}} gives {"a":{"y":2}}.
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace Standin
