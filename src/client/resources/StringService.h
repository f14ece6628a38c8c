#pragma once

#include "client/resources/IStringService.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace Kelvane::Client::Services {

// The one text lookup: texts of the package's text files, by file and key, in the interface
// language. The texts are compiled in (":/texts/<language>/<file>.json"); Russian and English.
class StringService : public Contracts::Services::IStringService
{
public:
    // Given for any text that cannot be read.
    static inline const QString NeedsTranslation = QStringLiteral("XXX");

    [[nodiscard]] static StringService *Instance();

    // The text of `id` in file `subtree` in the current language; a null string where the file
    // holds no text (JSON null), NeedsTranslation where file or key is missing.
    [[nodiscard]] QString GetLocal(const QString &id, const QString &subtree) const override;

    // What the accessor classes return: GetLocal with null turned into the empty text.
    [[nodiscard]] static QString Text(const QString &subtree, const QString &id);

    // The interface language: the stored override when there is one, exactly as stored, else
    // the first two letters, lower-cased, of the user's first preferred language.
    [[nodiscard]] static QString LanguageCode();
    // Stores a new override (kept across launches); null or empty is ignored.
    static void SetLanguageCode(const QString &code);

    // Called after each change of the interface language, on the thread that changed it, in the
    // order they were added; kept for the process (the pages' text lookup, the sport catalogue).
    static void AddLanguageChangedHandler(std::function<void()> handler);

    // The user's preferred languages; the system locale's by default. For tests.
    static void SetUserLanguagesProvider(std::function<QStringList()> provider);

    // The local settings key that keeps the override.
    static inline const QString LANGUAGE_OVERRIDE_KEY = QStringLiteral("APP_LANGUAGE_OVERRIDE");
};

} // namespace Kelvane::Client::Services
