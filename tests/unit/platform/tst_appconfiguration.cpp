/*
 * Checks how a configuration is assembled from an INI file and environment variables, and what
 * form the package version text has. The configuration tests build a process environment for each
 * case, usually pointing at a file just written to a shared temporary directory, pass it to
 * AppConfiguration::Load and compare the getters and the problem list with what they expect. The
 * real process environment is not copied into it, so results depend on the test's own input.
 * Standard paths are put into Qt's test mode before the first test, which the cases that name no
 * file rely on.
 */
#include "platform/AppConfiguration.h"
#include "platform/PackageVersion.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Kelvane::Platform::AppConfiguration;
using Kelvane::Platform::PackageVersion;

namespace {

using Variables = QList<QPair<QString, QString>>;

// The password holds a comma, a semicolon and an equals sign: a reader that made a list of it, cut
// it at ';' or split the line at a later '=' would not return pa,ss;wo=rd whole. Keys are written
// both with and without spaces around '='.
const QString FullFile = QStringLiteral(
    "; deployment\n"
    "[Service]\n"
    "Url=https://league.example/api/\n"
    "[Search]\n"
    "Url = https://search.example:9200\n"
    "Login = writer\n"
    "Password = pa,ss;wo=rd\n"
    "Index = client_logs\n"
    "[ErrorReporting]\n"
    "Url=https://errors.example/1\n"
    "Key=abc123\n");

} // namespace

class AppConfigurationTest : public QObject
{
    Q_OBJECT

private:
    // Deleted with its contents when the test object is destroyed, so the tests need not remove
    // their files.
    QTemporaryDir m_dir;
    int m_fileNumber = 0;

    // Returns the path of a new file, or a null string when it can't be opened or fully written.
    // The QFile closes on leaving the scope, so the content is flushed before the caller loads it.
    QString WriteFile(const QByteArray &content)
    {
        // The counter goes up before use, giving kelvane-1.ini, kelvane-2.ini and so on, so no
        // data row overwrites or reads the file of an earlier one.
        const QString path = m_dir.filePath(QStringLiteral("kelvane-%1.ini").arg(++m_fileNumber));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            return {};
        }
        return path;
    }

    // Starts empty instead of from the system environment, so KELVANE_ variables set on the
    // developer's machine can't change a result.
    static QProcessEnvironment Environment(const QString &configPath, const Variables &variables)
    {
        QProcessEnvironment environment;
        // Null leaves KELVANE_CONFIG unset; an empty but non-null string would still be inserted.
        if (!configPath.isNull()) {
            environment.insert(QStringLiteral("KELVANE_CONFIG"), configPath);
        }
        // Runs after the path is set, and insert replaces, so a KELVANE_CONFIG in the list would
        // win over configPath.
        for (const auto &[name, value] : variables) {
            environment.insert(name, value);
        }
        return environment;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Points QStandardPaths at separate test folders. QtTest calls this function first and
        // runs none of the tests if it fails.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void valuesFromFileAndEnvironment_data()
    {
        // Values streamed into a row must follow this order and these types. Bare literals fit the
        // QString columns because QTest stores a const char * as a QString.
        QTest::addColumn<QString>("file");
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QString>("serviceUrl");
        QTest::addColumn<QString>("searchUrl");
        QTest::addColumn<QString>("searchLogin");
        QTest::addColumn<QString>("searchPassword");
        QTest::addColumn<QString>("searchIndex");
        QTest::addColumn<QString>("errorUrl");
        QTest::addColumn<QString>("errorKey");
        QTest::addColumn<bool>("searchOn");
        QTest::addColumn<bool>("errorsOn");

        QTest::newRow("file only") << FullFile << Variables{} << "https://league.example/api/"
                                   << "https://search.example:9200" << "writer" << "pa,ss;wo=rd" << "client_logs"
                                   << "https://errors.example/1" << "abc123" << true << true;
        QTest::newRow("a variable overrides its one value")
            << FullFile << Variables{{"KELVANE_SEARCH_PASSWORD", "from-env"}, {"KELVANE_SERVICE_URL", "https://other.example/"}}
            << "https://other.example/" << "https://search.example:9200" << "writer" << "from-env" << "client_logs"
            << "https://errors.example/1" << "abc123" << true << true;
        // A variable that is set but empty still replaces the file's value. Search is then off for
        // want of an index although its address and login remain, and error reporting is off
        // although its key remains.
        QTest::newRow("an empty variable switches an outlet off")
            << FullFile << Variables{{"KELVANE_ERROR_REPORTING_URL", ""}, {"KELVANE_SEARCH_INDEX", ""}}
            << "https://league.example/api/" << "https://search.example:9200" << "writer" << "pa,ss;wo=rd" << ""
            << "" << "abc123" << false << false;
        // The null QString leaves KELVANE_CONFIG unset. The service address gains a closing slash,
        // from /v2 to /v2/, while the search address stays as given. Search counts as configured
        // without login and password; an error key without an address is not enough.
        QTest::newRow("environment only")
            << QString() << Variables{{"KELVANE_SERVICE_URL", "https://e.example/v2"}, {"KELVANE_SEARCH_URL", "https://s.example"},
                                      {"KELVANE_SEARCH_INDEX", "i"}, {"KELVANE_ERROR_REPORTING_KEY", "k"}}
            << "https://e.example/v2/" << "https://s.example" << "" << "" << "i" << "" << "k" << true << false;
        QTest::newRow("base address gets its closing slash")
            << QStringLiteral("[Service]\nUrl=https://league.example/api\n") << Variables{} << "https://league.example/api/"
            << "" << "" << "" << "" << "" << "" << false << false;
        // The first character becomes the UTF-8 byte order mark when the test encodes the text.
        // The quotes keep the two spaces on each side of the password, and the index is logs
        // because the line starting with ';' is skipped.
        QTest::newRow("quotes, comments, case, CRLF and BOM")
            << QStringLiteral("\xFEFF# note\r\n[search]\r\nURL=\"https://s.example\"\r\npassword=\"  spaced  \"\r\n"
                              ";Index=commented\r\nindex=logs\r\n[SERVICE]\r\nurl=https://l.example/\r\n")
            << Variables{} << "https://l.example/" << "https://s.example" << "" << "  spaced  " << "logs" << ""
            << "" << true << false;
        QTest::newRow("plain http only to this machine")
            << QStringLiteral("[Service]\nUrl=http://127.0.0.1:8080/\n[Search]\nUrl=http://search.example\nIndex=i\n"
                              "[ErrorReporting]\nUrl=http://localhost:9000\nKey=k\n")
            << Variables{} << "http://127.0.0.1:8080/" << "" << "" << "" << "i" << "http://localhost:9000" << "k"
            << false << true;
        // Three ways to fail: no scheme, a scheme other than http or https, and a scheme with no
        // host after it.
        QTest::newRow("addresses that are not absolute web addresses")
            << QStringLiteral("[Service]\nUrl=league.example/api\n[Search]\nUrl=ftp://s.example\nIndex=i\n"
                              "[ErrorReporting]\nUrl=https://\nKey=k\n")
            << Variables{} << "" << "" << "" << "" << "i" << "" << "k" << false << false;
    }

    void valuesFromFileAndEnvironment()
    {
        QFETCH(QString, file);
        QFETCH(Variables, variables);

        const QString path = file.isNull() ? m_dir.filePath(QStringLiteral("absent.ini")) : WriteFile(file.toUtf8());
        const auto configuration = AppConfiguration::Load(Environment(file.isNull() ? QString() : path, variables));

        // QTEST compares with the named column of the current row. Addresses are compared as text,
        // so a rejected one shows up as an empty string.
        QTEST(configuration.ServiceUrl().toString(), "serviceUrl");
        QTEST(configuration.SearchUrl().toString(), "searchUrl");
        QTEST(configuration.SearchLogin(), "searchLogin");
        QTEST(configuration.SearchPassword(), "searchPassword");
        QTEST(configuration.SearchIndex(), "searchIndex");
        QTEST(configuration.ErrorReportingUrl().toString(), "errorUrl");
        QTEST(configuration.ErrorReportingKey(), "errorKey");
        QTEST(configuration.IsSearchConfigured(), "searchOn");
        QTEST(configuration.IsErrorReportingConfigured(), "errorsOn");
        // Fetched here because QTEST reads its column without declaring a local variable.
        QFETCH(QString, serviceUrl);
        QCOMPARE(configuration.IsServiceUrlSet(), !serviceUrl.isEmpty());
    }

    void sceneGraphChoice_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Variables>("variables");
        // Carried as an int, which QCOMPARE can print when a row fails.
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("problem");
        using SG = AppConfiguration::SceneGraph;
        // The empty array still produces a file, one without keys, so this is not the case of an
        // absent file.
        QTest::newRow("nothing: the machine decides") << QByteArray() << Variables{} << int(SG::Automatic) << false;
        QTest::newRow("file forces software") << QByteArray("[Window]\nSceneGraph = Software\n") << Variables{}
                                              << int(SG::Software) << false;
        QTest::newRow("variable overrides the file")
            << QByteArray("[Window]\nSceneGraph=software\n")
            << Variables{{QStringLiteral("KELVANE_SCENE_GRAPH"), QStringLiteral("opengl")}} << int(SG::OpenGL) << false;
        QTest::newRow("auto") << QByteArray("[Window]\nSceneGraph=auto\n") << Variables{} << int(SG::Automatic)
                              << false;
        QTest::newRow("unknown value: a problem, the machine decides")
            << QByteArray() << Variables{{QStringLiteral("KELVANE_SCENE_GRAPH"), QStringLiteral("vulkan")}}
            << int(SG::Automatic) << true;
    }
    void sceneGraphChoice()
    {
        QFETCH(QByteArray, file);
        QFETCH(Variables, variables);
        QFETCH(int, expected);
        QFETCH(bool, problem);
        const auto configuration = AppConfiguration::Load(Environment(WriteFile(file), variables));
        QCOMPARE(int(configuration.SceneGraphChoice()), expected);
        // Looks for this one name only, so problems about other settings that these rows leave out
        // don't affect the result.
        const bool named = configuration.Problems().join(u'\n').contains(QLatin1String("KELVANE_SCENE_GRAPH"));
        QCOMPARE(named, problem);
    }

    void problemsNameKeysButNeverValues()
    {
        // The marker TOPSECRET sits in rejected values and in accepted ones, here and in the login
        // variable below, so one search for it covers them all.
        const QString path = WriteFile(
            "[Service]\nUrl=not a url TOPSECRET-A\n[Search]\nUrl=http://remote.example/TOPSECRET-B\n"
            "Password=TOPSECRET-C\n[ErrorReporting]\nUrl=https://errors.example\nKey=\n");
        const auto configuration = AppConfiguration::Load(Environment(path, {{"KELVANE_SEARCH_LOGIN", "TOPSECRET-D"}}));
        const QString problems = configuration.Problems().join(QLatin1Char('\n'));
        QVERIFY(!problems.contains(QLatin1String("TOPSECRET")));
        QVERIFY(problems.contains(QLatin1String("Service.Url")));
        QVERIFY(problems.contains(QLatin1String("Search.Url")));
        QVERIFY(problems.contains(QLatin1String("ErrorReporting.Key")));
        // One entry for each name checked above; the password and the login add none.
        QCOMPARE(configuration.Problems().size(), 3);
    }

    void fileLocation()
    {
        const QString missing = m_dir.filePath(QStringLiteral("missing.ini"));
        const auto named = AppConfiguration::Load(Environment(missing, {{"KELVANE_SERVICE_URL", "https://l.example/"}}));
        QCOMPARE(named.FilePath(), missing);
        QVERIFY(!named.IsFileRead());
        QVERIFY(named.IsServiceUrlSet());
        // The variable supplies the service address, so the single entry is about the file that
        // was asked for by name.
        QCOMPARE(named.Problems().size(), 1);
        QVERIFY(named.Problems().constFirst().contains(missing));

        // Without KELVANE_CONFIG the file in the user's config folder is used; its absence is
        // no problem of its own.
        const auto fallback = AppConfiguration::Load(Environment(QString(), {{"KELVANE_SERVICE_URL", "https://l.example/"}}));
        QCOMPARE(fallback.FilePath(), AppConfiguration::DefaultFilePath());
        QVERIFY(fallback.FilePath().endsWith(QLatin1String("/Kelvane/kelvane.ini")));
        QVERIFY(fallback.Problems().isEmpty());
    }

    void theSampleFileHoldsEveryKeyAndNoValue()
    {
        QFile sample(QStringLiteral(KELVANE_SAMPLE_CONFIG));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray text = sample.readAll();

        const auto asShipped = AppConfiguration::Load(Environment(WriteFile(text), {}));
        QVERIFY(asShipped.IsFileRead());
        QVERIFY(!asShipped.IsServiceUrlSet());
        QVERIFY(!asShipped.IsSearchConfigured());
        QVERIFY(!asShipped.IsErrorReportingConfigured());
        QVERIFY(asShipped.SearchLogin().isEmpty());
        QVERIFY(asShipped.SearchPassword().isEmpty());
        QVERIFY(asShipped.ErrorReportingKey().isEmpty());

        // Filling in every key of the sample sets every value the reader knows.
        QString filled = QString::fromUtf8(text);
        // The order matters. Url and SceneGraph need values that pass their checks, so they are
        // filled first; the last pattern then gives each remaining empty key a v, turning Login=
        // into Login=v. Run first, it would write Url=v and SceneGraph=v, which are not valid.
        // Lines that already hold a value don't match, because '=' must end the line.
        filled.replace(QRegularExpression(QStringLiteral("^Url=$"), QRegularExpression::MultilineOption),
                       QStringLiteral("Url=https://h.example/"));
        filled.replace(QRegularExpression(QStringLiteral("^SceneGraph=$"), QRegularExpression::MultilineOption),
                       QStringLiteral("SceneGraph=software"));
        filled.replace(QRegularExpression(QStringLiteral("^(\\w+)=$"), QRegularExpression::MultilineOption),
                       QStringLiteral("\\1=v"));
        const auto configuration = AppConfiguration::Load(Environment(WriteFile(filled.toUtf8()), {}));
        QVERIFY(configuration.IsServiceUrlSet());
        QVERIFY(configuration.IsSearchConfigured());
        QVERIFY(configuration.IsErrorReportingConfigured());
        QCOMPARE(configuration.SearchLogin(), QStringLiteral("v"));
        QCOMPARE(configuration.SearchPassword(), QStringLiteral("v"));
        // Software differs from the automatic choice made without a setting, so this shows that
        // the key was read.
        QCOMPARE(configuration.SceneGraphChoice(), AppConfiguration::SceneGraph::Software);
        QVERIFY(configuration.Problems().isEmpty());
    }

    void packageVersionHasFourParts()
    {
        const QString text = PackageVersion::Text();
        QCOMPARE(text, QStringLiteral("%1.%2.%3.%4")
                           .arg(PackageVersion::Major())
                           .arg(PackageVersion::Minor())
                           .arg(PackageVersion::Build())
                           .arg(PackageVersion::Revision()));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(text).hasMatch());
        QVERIFY(text.startsWith(QStringLiteral(KELVANE_PROJECT_VERSION_FOR_TEST)));
    }
};

QTEST_GUILESS_MAIN(AppConfigurationTest)
#include "tst_appconfiguration.moc"
