#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace Standin {

// Reads the demo data: the built-in seed (with the live games' own file merged in when it is
// there) or a seed file given on the command line.
class SeedLoader
{
public:
    [[nodiscard]] static QJsonObject builtIn();
    // The file's JSON object, or nothing with the reason in `error`.
    [[nodiscard]] static std::optional<QJsonObject> fromFile(const QString &path, QString *error);
    // The top-level members of `extra` added to `base`, replacing those of the same name.
    [[nodiscard]] static QJsonObject merged(QJsonObject base, const QJsonObject &extra);
};

} // namespace Standin
