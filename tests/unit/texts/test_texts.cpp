/*
 * Checks the interface texts from two sides: the Russian and English JSON files in the resources,
 * and the accessor classes through which the code reads them. One test walks the accessors'
 * meta-objects and compares their property names with the keys of both files; the others switch
 * StringService between languages and compare what it returns with the files or with fixed texts.
 * The language, the user-languages provider and the settings file are process-wide state, so the
 * fixture replaces the last two at the start, gives each run its own settings file, and the tests
 * set the language before they read.
 */
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/resources/Game.h"
#include "client/resources/PopupDialog.h"
#include "client/resources/Scoreboard.h"
#include "client/resources/Sport.h"
#include "client/resources/StringService.h"
#include "client/resources/games/Badminton.h"
#include "client/resources/games/Basket.h"
#include "client/resources/games/Billiard.h"
#include "client/resources/games/Boxing.h"
#include "client/resources/games/Cricket.h"
#include "client/resources/games/Darts.h"
#include "client/resources/games/Futsal.h"
#include "client/resources/games/Hockey.h"
#include "client/resources/games/Kabaddi.h"
#include "client/resources/games/PenaltySeries.h"
#include "client/resources/games/Rounds.h"
#include "client/resources/games/Soccer.h"
#include "client/resources/games/Tennis.h"
#include "client/resources/games/Volley.h"
#include "platform/LocalSettingsStore.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using Kelvane::Client::Services::StringService;
using Kelvane::Platform::LocalSettingsStore;
namespace R = Kelvane::Client::Resources;
namespace G = Kelvane::Client::Resources::Games;

namespace {

// Pairs the class that declares the keys with the name of the JSON file that must hold them.
struct Accessor
{
    // Points at a static meta-object, so it is not owned and stays valid for the whole run.
    const QMetaObject *meta;
    QString file;
};

// The list is kept by hand: an accessor class left out of it is not compared with its files. The
// file name comes from FileName() because it can differ from the class name; App, for one, reads
// Resources.
QList<Accessor> Accessors()
{
    return {
        {&R::App::staticMetaObject, R::App::FileName()},
        {&R::Error::staticMetaObject, R::Error::FileName()},
        {&R::Game::staticMetaObject, R::Game::FileName()},
        {&R::PopupDialog::staticMetaObject, R::PopupDialog::FileName()},
        {&R::Scoreboard::staticMetaObject, R::Scoreboard::FileName()},
        {&R::Sport::staticMetaObject, R::Sport::FileName()},
        {&G::Badminton::staticMetaObject, G::Badminton::FileName()},
        {&G::Basket::staticMetaObject, G::Basket::FileName()},
        {&G::Billiard::staticMetaObject, G::Billiard::FileName()},
        {&G::Boxing::staticMetaObject, G::Boxing::FileName()},
        {&G::Cricket::staticMetaObject, G::Cricket::FileName()},
        {&G::Darts::staticMetaObject, G::Darts::FileName()},
        {&G::Futsal::staticMetaObject, G::Futsal::FileName()},
        {&G::Hockey::staticMetaObject, G::Hockey::FileName()},
        {&G::Kabaddi::staticMetaObject, G::Kabaddi::FileName()},
        {&G::PenaltySeries::staticMetaObject, G::PenaltySeries::FileName()},
        {&G::Rounds::staticMetaObject, G::Rounds::FileName()},
        {&G::Soccer::staticMetaObject, G::Soccer::FileName()},
        {&G::Tennis::staticMetaObject, G::Tennis::FileName()},
        {&G::Volley::staticMetaObject, G::Volley::FileName()},
    };
}

// Counting starts at propertyOffset(), so properties inherited from a base class are left out;
// otherwise they would be taken for keys that need a translation.
QStringList KeysOf(const QMetaObject *meta)
{
    QStringList keys;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        keys << QString::fromLatin1(meta->property(i).name());
    return keys;
}

// A file that cannot be opened or parsed gives an empty object, so the failure surfaces in the
// caller as a key without text.
QJsonObject FileOf(const QString &language, const QString &file)
{
    QFile json(QStringLiteral(":/texts/%1/%2.json").arg(language, file));
    if (!json.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(json.readAll()).object();
}

// Sorted with repeats kept, so two translations may order their arguments differently but must use
// the same ones equally often: "{1} of {0}" and "{0}: {1}" both give {0}, {1}, while "{0} {0}"
// gives {0}, {0} and does not match.
QStringList Placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("\\{\\d+\\}"));
    auto it = placeholder.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

} // namespace

// QtTest calls a _data slot first, then init() before each of its rows, so settings written while
// rows are being built are not in the file that the rows run with.
class TestTexts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A fixed list keeps the results independent of the language of the machine that runs the
        // tests.
        StringService::SetUserLanguagesProvider([] { return QStringList{QStringLiteral("ru-RU")}; });
    }

    // The counter is static, so runs get settings-1.json, settings-2.json and so on, and nothing
    // stored by one row is read by the next.
    void init()
    {
        static int run = 0;
        LocalSettingsStore::UseFile(m_dir.filePath(QStringLiteral("settings-%1.json").arg(++run)));
    }

    // Both replacements are static and would outlive this object, whose temporary directory is
    // deleted with it.
    void cleanupTestCase()
    {
        LocalSettingsStore::UseFile(QString());
        StringService::SetUserLanguagesProvider({});
    }

    void everyKeyHasTextInBothLanguages()
    {
        int keys = 0;
        for (const Accessor &accessor : Accessors()) {
            const QStringList accessorKeys = KeysOf(accessor.meta);
            // A class without keys would pass the loop below with nothing compared.
            QVERIFY2(!accessorKeys.isEmpty(), qPrintable(accessor.file));
            const QJsonObject ru = FileOf(QStringLiteral("ru"), accessor.file);
            const QJsonObject en = FileOf(QStringLiteral("en"), accessor.file);
            for (const QString &key : accessorKeys) {
                const QString where = accessor.file + u'/' + key;
                // isString() also turns down a number or a null in the file; the message names the
                // place, such as Error/GameDeleteFailed.
                QVERIFY2(ru.value(key).isString() && !ru.value(key).toString().isEmpty(), qPrintable(where));
                QVERIFY2(en.value(key).isString() && !en.value(key).toString().isEmpty(), qPrintable(where));
                QVERIFY2(Placeholders(ru.value(key).toString()) == Placeholders(en.value(key).toString()),
                         qPrintable(where));
            }
            // No text without an accessor: the files hold the accessors' keys and nothing else.
            QCOMPARE(ru.size(), accessorKeys.size());
            // Comparing sizes is enough here: the loop has already found each accessor key in the
            // file, so a larger file must hold a key that no property names.
            QCOMPARE(en.size(), accessorKeys.size());
            keys += accessorKeys.size();
        }
        // Guards against an empty accessor list, with which the loops would succeed without
        // checking anything.
        QVERIFY(keys > 0);
    }

    void accessorsReadTheirFileInTheCurrentLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        // The accessors are called here, while the table is built, and their results travel in the
        // "got" column. The language therefore has to be set before the first row, and its tag
        // keeps the row names of the two passes apart.
        const auto rows = [](const QString &language) {
            StringService::SetLanguageCode(language);
            const QByteArray tag = language.toLatin1();
            QTest::newRow(tag + " App reads Resources") << language << R::App::CommonButton_Save()
                                                        << QStringLiteral("Resources") << QStringLiteral("CommonButton_Save");
            QTest::newRow(tag + " Basket") << language << G::Basket::Period_Shootout() << QStringLiteral("Basket")
                                           << QStringLiteral("Period_Shootout");
            // The same key in two files gives each file's own text.
            QTest::newRow(tag + " Hockey Foul") << language << G::Hockey::Foul() << QStringLiteral("Hockey")
                                                << QStringLiteral("Foul");
            QTest::newRow(tag + " Error") << language << R::Error::GameDeleteFailed() << QStringLiteral("Error")
                                          << QStringLiteral("GameDeleteFailed");
        };
        // Rows are evaluated when built: the switch of language applies to every later read.
        rows(QStringLiteral("ru"));
        rows(QStringLiteral("en"));
    }

    void accessorsReadTheirFileInTheCurrentLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, got);
        QFETCH(QString, file);
        QFETCH(QString, key);
        // Compares the text captured earlier with the file itself and does not ask StringService
        // again, whose settings file init() has replaced since.
        QCOMPARE(got, FileOf(language, file).value(key).toString());
    }

    void switchingLanguageChangesLaterReads()
    {
        StringService::SetLanguageCode(QStringLiteral("ru"));
        // A copy taken before the switch, compared again below to show that a text already read
        // stays as it was.
        const QString before = R::App::CommonButton_Save();
        QCOMPARE(before, QStringLiteral("Сохранить"));
        StringService::SetLanguageCode(QStringLiteral("en"));
        QCOMPARE(R::App::CommonButton_Save(), QStringLiteral("Save"));
        QCOMPARE(before, QStringLiteral("Сохранить"));
        // Neither a null nor an empty code counts as a choice: English stays in force, for the
        // code as well as for the texts.
        StringService::SetLanguageCode(QString());
        StringService::SetLanguageCode(QStringLiteral(""));
        QCOMPARE(StringService::LanguageCode(), QStringLiteral("en"));
        QCOMPARE(R::Sport::Hockey(), QStringLiteral("Ice hockey"));
    }

    // The code and the text are expected separately because they can disagree: a stored code is
    // returned unchanged, while the text falls to one of the two languages. A null override leaves
    // the fresh settings without a choice, so the user's languages decide.
    void languageCode_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QStringList>("userLanguages");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("saveText");
        QTest::newRow("no override, ru-RU") << QString() << QStringList{QStringLiteral("ru-RU")}
                                            << QStringLiteral("ru") << QStringLiteral("Сохранить");
        // The first entry wins over the later "ru", and it is lowered and cut at the region:
        // "EN-us" becomes "en".
        QTest::newRow("no override, EN-us") << QString() << QStringList{QStringLiteral("EN-us"), QStringLiteral("ru")}
                                            << QStringLiteral("en") << QStringLiteral("Save");
        QTest::newRow("override kept as stored") << QStringLiteral("en-US") << QStringList{QStringLiteral("ru-RU")}
                                                 << QStringLiteral("en-US") << QStringLiteral("Save");
        // "de" has no texts of its own, so the code stays "de" and the button reads in Russian.
        QTest::newRow("other language reads Russian") << QStringLiteral("de") << QStringList{}
                                                      << QStringLiteral("de") << QStringLiteral("Сохранить");
    }

    void languageCode()
    {
        QFETCH(QString, override);
        QFETCH(QStringList, userLanguages);
        QFETCH(QString, code);
        QFETCH(QString, saveText);
        // Captured by value, since the provider stays installed after this function's locals are
        // gone.
        StringService::SetUserLanguagesProvider([userLanguages] { return userLanguages; });
        StringService::SetLanguageCode(override);
        QCOMPARE(StringService::LanguageCode(), code);
        QCOMPARE(R::App::CommonButton_Save(), saveText);
        // Puts back the list from initTestCase() for the tests that follow.
        StringService::SetUserLanguagesProvider([] { return QStringList{QStringLiteral("ru-RU")}; });
    }

    // "local" is the raw result of GetLocal() and "text" what the accessors' route returns for the
    // same key. A failed lookup gives the marker XXX on both, whereas a null text stays null in
    // the first and becomes empty in the second.
    void lookupFailuresAndEmptyTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("local");
        // Needs its own column because QString compares null and empty as equal.
        QTest::addColumn<bool>("localIsNull");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing key") << QStringLiteral("Error") << QStringLiteral("NoSuchKey") << QStringLiteral("XXX")
                                     << false << QStringLiteral("XXX");
        // App is the class; its texts are in Resources, so no file goes by this name.
        QTest::newRow("missing file") << QStringLiteral("App") << QStringLiteral("CommonButton_Save")
                                      << QStringLiteral("XXX") << false << QStringLiteral("XXX");
        QTest::newRow("null text") << QStringLiteral("Probe") << QStringLiteral("Silent") << QString() << true
                                   << QStringLiteral("");
        QTest::newRow("empty text") << QStringLiteral("Probe") << QStringLiteral("Blank") << QStringLiteral("")
                                    << false << QStringLiteral("");
        // The test reads in English, and a key found in Russian alone gives the marker, not the
        // Russian text.
        QTest::newRow("key missing in this language") << QStringLiteral("Probe") << QStringLiteral("OnlyRu")
                                                      << QStringLiteral("XXX") << false << QStringLiteral("XXX");
        QTest::newRow("null arguments") << QString() << QString() << QStringLiteral("XXX") << false
                                        << QStringLiteral("XXX");
    }

    void lookupFailuresAndEmptyTexts()
    {
        QFETCH(QString, file);
        QFETCH(QString, key);
        QFETCH(QString, local);
        QFETCH(bool, localIsNull);
        QFETCH(QString, text);
        StringService::SetLanguageCode(QStringLiteral("en"));
        // GetLocal() takes the key first and Text() below takes the file first. Both are strings,
        // so a mix-up would compile and show up as a failed lookup.
        const QString got = StringService::Instance()->GetLocal(key, file);
        QCOMPARE(got, local);
        QCOMPARE(got.isNull(), localIsNull);
        const QString accessorText = StringService::Text(file, key);
        QCOMPARE(accessorText, text);
        // The comparison above would accept a null for an empty text, so this is what proves that
        // the null row is converted.
        QVERIFY(!accessorText.isNull());
    }
};

// Texts need no window, so the test runs on a core application without a display.
QTEST_GUILESS_MAIN(TestTexts)
#include "test_texts.moc"
