/*
 * Loads the compiled-in JSON texts into a table by language, file and key, and answers lookups
 * from it. A lookup works out the interface language afresh each time, from the stored override or
 * else the user's preferred languages, so a new override takes effect without reloading. The text
 * tables need no lock, while the language provider and the change handlers share one mutex.
 */
#include "client/resources/StringService.h"

#include "client/settings/Storage.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QMutex>

namespace Kelvane::Client::Services {

namespace {

using TextFile = QHash<QString, QJsonValue>;
using Language = QHash<QString, TextFile>;

// Every text file of both languages, read once; the tables never change afterwards, so lookups
// from any thread need no lock.
const QHash<QString, Language> &Texts()
{
    static const QHash<QString, Language> texts = [] {
        QHash<QString, Language> out;
        for (const QString &language : {QStringLiteral("ru"), QStringLiteral("en")}) {
            const QDir dir(QStringLiteral(":/texts/") + language);
            Language files;
            for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
                QFile file(dir.filePath(name));
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                // Malformed JSON yields an empty object, so the file is still listed but each of
                // its keys counts as missing.
                const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
                TextFile keys;
                for (auto it = object.begin(); it != object.end(); ++it)
                    keys.insert(it.key(), it.value());
                // Cuts the five characters of ".json", so "Basket.json" is stored as "Basket", the
                // name its accessor class passes as subtree.
                files.insert(name.chopped(5), keys);
            }
            out.insert(language, files);
        }
        return out;
    }();
    return texts;
}

QMutex providerMutex;
std::function<QStringList()> userLanguages;
QList<std::function<void()>> languageChanged;

QStringList UserLanguages()
{
    // The provider runs with this non-recursive mutex held, so it must not call back into
    // LanguageCode when no override is stored, or it would deadlock.
    QMutexLocker lock(&providerMutex);
    if (userLanguages)
        return userLanguages();
    return QLocale::system().uiLanguages();
}

// Russian is the package's default language; English is chosen by its code.
QString TextLanguage(const QString &code)
{
    // A prefix test, so "en", "EN" and "en-US" all select English, while "de" falls back to
    // Russian.
    return code.startsWith(QLatin1String("en"), Qt::CaseInsensitive) ? QStringLiteral("en")
                                                                       : QStringLiteral("ru");
}

} // namespace

StringService *StringService::Instance()
{
    static StringService instance;
    return &instance;
}

QString StringService::GetLocal(const QString &id, const QString &subtree) const
{
    const auto &languages = Texts();
    const auto language = languages.constFind(TextLanguage(LanguageCode()));
    if (language == languages.cend())
        return NeedsTranslation;
    const auto file = language->constFind(subtree);
    if (file == language->cend())
        return NeedsTranslation;
    const auto text = file->constFind(id);
    if (text == file->cend())
        return NeedsTranslation;
    // JSON null is a deliberate "no text" and must be told apart from a number or object, which
    // gives the placeholder.
    if (text->isNull())
        return QString();
    if (!text->isString())
        return NeedsTranslation;
    return text->toString();
}

QString StringService::Text(const QString &subtree, const QString &id)
{
    const QString text = Instance()->GetLocal(id, subtree);
    return text.isNull() ? QStringLiteral("") : text;
}

QString StringService::LanguageCode()
{
    const QString override = Settings::Storage::ReadText(LANGUAGE_OVERRIDE_KEY).value_or(QString());
    if (!override.isEmpty())
        return override;
    const QStringList languages = UserLanguages();
    if (languages.isEmpty())
        return QStringLiteral("ru");
    // "en-US" becomes "en".
    return languages.first().toLower().left(2);
}

void StringService::SetLanguageCode(const QString &code)
{
    if (code.isEmpty())
        return;
    const QString before = LanguageCode();
    Settings::Storage::Write(LANGUAGE_OVERRIDE_KEY, code);
    QList<std::function<void()>> handlers;
    {
        QMutexLocker lock(&providerMutex);
        // Handlers are copied so that they run unlocked; one may then look up texts or add another
        // handler, both of which can take the mutex.
        handlers = languageChanged;
    }
    // Codes are compared, not the texts they select: "ru" to "de" notifies although both show
    // Russian. Storing the code already in effect keeps the override but calls no handler.
    if (LanguageCode() == before)
        return;
    for (const auto &handler : std::as_const(handlers))
        handler();
}

void StringService::AddLanguageChangedHandler(std::function<void()> handler)
{
    if (!handler)
        return;
    QMutexLocker lock(&providerMutex);
    languageChanged.append(std::move(handler));
}

void StringService::SetUserLanguagesProvider(std::function<QStringList()> provider)
{
    QMutexLocker lock(&providerMutex);
    userLanguages = std::move(provider);
}

} // namespace Kelvane::Client::Services
