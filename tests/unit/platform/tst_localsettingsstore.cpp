/*
 * Checks that a key-value settings store brings values and their types back from disk, tells when
 * a write was refused or failed, and can be moved to another file. The slots open a store on a
 * fresh path in one temporary directory; where the bytes on disk matter, a second store reads a
 * copy of the file. The last two slots work on the process-wide store instead and end with
 * UseFile({}), so it is left on its default file. Test mode for the standard paths is switched on
 * first, before a slot asks for that default.
 */
#include "platform/LocalSettingsStore.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Kelvane::Platform::LocalSettingsStore;
using Kelvane::Platform::ScopedLocalSettingsFile;

class LocalSettingsStoreTest : public QObject
{
    Q_OBJECT

private:
    // Deletes itself and the files in it when the test object is destroyed.
    QTemporaryDir m_dir;
    // Shared by the slots and data rows and never reset, so no path is handed out twice in a run.
    int m_fileNumber = 0;

    // Counts up before use, so the first call gives settings-1.json and the next settings-2.json.
    // It creates no file, so a store opened there starts from nothing.
    QString NewPath() { return m_dir.filePath(QStringLiteral("settings-%1.json").arg(++m_fileNumber)); }

    // A copy that this process has never opened, so reading it goes to the bytes on disk, as the
    // next run of the program would.
    QString CopyAsNextRun(const QString &path)
    {
        // QFile::copy does not overwrite, so the target must be a name that does not exist yet.
        const QString copy = NewPath();
        // The copy also fails when the source was never created; the empty path stands for that.
        if (!QFile::copy(path, copy)) {
            return {};
        }
        return copy;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Nothing in this test may reach the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        // If the directory could not be made, Qt Test runs none of the test slots after this
        // failure.
        QVERIFY(m_dir.isValid());
    }

    void valuesKeepTheirTypeAcrossRuns_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("text") << QStringLiteral("ACCOUNT_LOGIN") << QVariant(QStringLiteral("operator@league"));
        // A valid variant that holds an empty string must come back as text, not as an invalid
        // variant.
        QTest::newRow("empty text") << QStringLiteral("ACCOUNT_LOGIN") << QVariant(QString());
        // A store that guessed the type from the characters would return the integer 42 here.
        QTest::newRow("text that looks like a number") << QStringLiteral("USR_HW_GUID") << QVariant(QStringLiteral("42"));
        QTest::newRow("text that looks like a flag") << QStringLiteral("NOTE") << QVariant(QStringLiteral("true"));
        // Quotes, a backslash, a newline and non-ASCII letters in one value. The backslash
        // sequence is six plain characters in the text and must not come back as one accented
        // letter.
        QTest::newRow("text with json and unicode")
            << QStringLiteral("USR_DEFAULT_GAME_CONFIG") << QVariant(QStringLiteral("{\"a\":[1,\"\\u00e9\"]} Ёж\n"));
        QTest::newRow("true") << QStringLiteral("ACCOUNT_REMEMBER_AUTH") << QVariant(true);
        QTest::newRow("false") << QStringLiteral("ACCOUNT_REMEMBER_AUTH") << QVariant(false);
        QTest::newRow("int") << QStringLiteral("USR_LAST_SPORT") << QVariant(6601);
        QTest::newRow("negative int") << QStringLiteral("USR_LAST_GAME_CHAMP_ID") << QVariant(-7);
        QTest::newRow("int limits") << QStringLiteral("MAX") << QVariant(std::numeric_limits<int>::max());
        // 1 shifted by 40 is 1099511627776, which does not fit in 32 bits.
        QTest::newRow("64-bit") << QStringLiteral("BIG") << QVariant(qlonglong(1) << 40);
        QTest::newRow("real") << QStringLiteral("RATIO") << QVariant(2.5);
        QTest::newRow("key with a slash") << QStringLiteral("group/key") << QVariant(3);
    }

    void valuesKeepTheirTypeAcrossRuns()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);

        const QString path = NewPath();
        {
            // The inner scope destroys this store before its file is copied.
            LocalSettingsStore store(path);
            QVERIFY(store.Write(key, value));
            QCOMPARE(store.Read(key), value);
        }
        LocalSettingsStore nextRun(CopyAsNextRun(path));
        const QVariant read = nextRun.Read(key);
        // Compared apart from the value, because QVariant equality converts between number types:
        // an int 3 equals a 64-bit 3.
        QCOMPARE(read.typeId(), value.typeId());
        QCOMPARE(read, value);
        QVERIFY(nextRun.Contains(key));
    }

    void absentKeysGiveTheDefault()
    {
        LocalSettingsStore store(NewPath());
        QVERIFY(!store.Contains(QStringLiteral("USR_LAST_SPORT")));
        QCOMPARE(store.Read(QStringLiteral("USR_LAST_SPORT")), QVariant());
        QCOMPARE(store.Read(QStringLiteral("USR_LAST_GAME_TYPE"), 2), QVariant(2));
        // Looking up keys must not create the file.
        QVERIFY(!QFile::exists(store.FilePath()));
    }

    void removeForgetsOnlyThatKey()
    {
        const QString path = NewPath();
        LocalSettingsStore store(path);
        QVERIFY(store.Write(QStringLiteral("usr_login"), QStringLiteral("old")));
        QVERIFY(store.Write(QStringLiteral("ACCOUNT_LOGIN"), QStringLiteral("new")));
        QVERIFY(store.Remove(QStringLiteral("usr_login")));
        // Removing a key that is not there counts as success.
        QVERIFY(store.Remove(QStringLiteral("never_written")));

        QVERIFY(!store.Contains(QStringLiteral("usr_login")));
        QCOMPARE(store.Read(QStringLiteral("usr_login"), QStringLiteral("default")), QVariant(QStringLiteral("default")));
        // The first store is still alive, so each change must be on disk once Write or Remove has
        // returned.
        LocalSettingsStore nextRun(CopyAsNextRun(path));
        QVERIFY(!nextRun.Contains(QStringLiteral("usr_login")));
        QCOMPARE(nextRun.Read(QStringLiteral("ACCOUNT_LOGIN")), QVariant(QStringLiteral("new")));
    }

    void unsupportedWritesAreRefusedAndKeepTheOldValue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("invalid value") << QStringLiteral("K") << QVariant();
        QTest::newRow("bytes") << QStringLiteral("K") << QVariant(QByteArray("secret"));
        QTest::newRow("list") << QStringLiteral("K") << QVariant(QStringList{QStringLiteral("a")});
        // The value 1 is fine by itself, so the refusal can come only from the key.
        QTest::newRow("empty key") << QString() << QVariant(1);
    }

    void unsupportedWritesAreRefusedAndKeepTheOldValue()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);

        LocalSettingsStore store(NewPath());
        // The other rows write to this same key, so a refused write that still cleared or replaced
        // it would show below.
        QVERIFY(store.Write(QStringLiteral("K"), 5));
        QVERIFY(!store.Write(key, value));
        QCOMPARE(store.Read(QStringLiteral("K")), QVariant(5));
    }

    void aDamagedFileReadsAsEmptyAndCanBeWrittenAgain()
    {
        const QString path = NewPath();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The object is cut off inside a string, so it cannot be parsed. Leaving the scope
            // closes the file and flushes these bytes before the store opens it.
            file.write("{\"ACCOUNT_LOGIN\": \"half");
        }
        LocalSettingsStore store(path);
        QCOMPARE(store.Read(QStringLiteral("ACCOUNT_LOGIN"), QStringLiteral("none")), QVariant(QStringLiteral("none")));
        QVERIFY(store.Write(QStringLiteral("USR_HW_GUID"), QStringLiteral("g")));

        LocalSettingsStore nextRun(CopyAsNextRun(path));
        QCOMPARE(nextRun.Read(QStringLiteral("USR_HW_GUID")), QVariant(QStringLiteral("g")));
        // The unreadable content must be kept byte for byte beside the new file, not lost when the
        // write replaces it.
        QFile aside(path + QStringLiteral(".damaged"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), QByteArray("{\"ACCOUNT_LOGIN\": \"half"));
    }

    void aWriteThatCannotReachTheDiskReportsFailure()
    {
        const QString notAFolder = NewPath();
        {
            QFile file(notAFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The parent of this path is a regular file, so no folder or file can be made below it,
        // whatever rights the user has.
        LocalSettingsStore store(notAFolder + QStringLiteral("/settings.json"));
        QVERIFY(!store.Write(QStringLiteral("ACCOUNT_LOGIN"), QStringLiteral("x")));
        // A failed write must not stay behind in memory either.
        QVERIFY(!store.Contains(QStringLiteral("ACCOUNT_LOGIN")));
    }

    void theProcessStoreCanBePointedAtAFile()
    {
        // The reference is taken once and kept, as UseFile must redirect this same object and not
        // put another in its place.
        LocalSettingsStore &current = LocalSettingsStore::Current();
        const QString first = NewPath();
        LocalSettingsStore::UseFile(first);
        QCOMPARE(current.FilePath(), first);
        QVERIFY(current.Write(QStringLiteral("USR_LAST_SPORT"), 3));

        const QString second = NewPath();
        LocalSettingsStore::UseFile(second);
        QCOMPARE(&LocalSettingsStore::Current(), &current);
        QVERIFY(!current.Contains(QStringLiteral("USR_LAST_SPORT")));
        // Switching away must leave the first file's content as it was.
        QCOMPARE(LocalSettingsStore(CopyAsNextRun(first)).Read(QStringLiteral("USR_LAST_SPORT")), QVariant(3));

        LocalSettingsStore::UseFile({});
        QCOMPARE(current.FilePath(), LocalSettingsStore::DefaultFilePath());
    }

    void eachScopedFileStartsEmptyAndPointsBackAfterwards()
    {
        const QString before = NewPath();
        // A path other than the default, so the check after the scope can tell going back to the
        // previous file from falling back to the default.
        LocalSettingsStore::UseFile(before);
        {
            ScopedLocalSettingsFile first;
            QVERIFY(first.IsValid());
            QCOMPARE(LocalSettingsStore::Current().FilePath(), first.FilePath());
            QVERIFY(LocalSettingsStore::Current().Write(QStringLiteral("USR_HW_GUID"), QStringLiteral("one")));
        }
        QCOMPARE(LocalSettingsStore::Current().FilePath(), before);
        QVERIFY(!LocalSettingsStore::Current().Contains(QStringLiteral("USR_HW_GUID")));
        {
            ScopedLocalSettingsFile second;
            QVERIFY(!LocalSettingsStore::Current().Contains(QStringLiteral("USR_HW_GUID")));
        }
        LocalSettingsStore::UseFile({});
    }
};

QTEST_GUILESS_MAIN(LocalSettingsStoreTest)
#include "tst_localsettingsstore.moc"
