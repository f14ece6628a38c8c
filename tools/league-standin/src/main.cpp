// The stand-in of the league service, on its own: see README.md next to this folder.
#include "core/SeedLoader.h"
#include "core/SignalWatcher.h"
#include "core/StandinServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvane-league-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback stand-in of the league service, for demos and tests."));
    parser.addHelpOption();
    const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one."),
                                     QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Demo data to load instead of the built-in seed."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption addressOpt(QStringLiteral("address"),
                                        QStringLiteral("Address to listen on instead of 127.0.0.1 (reachable by others!)."),
                                        QStringLiteral("ADDRESS"));
    const QCommandLineOption searchLoginOpt(
        QStringLiteral("search-login"),
        QStringLiteral("Require basic authentication on the bulk route with this login; the password is read "
                       "from KELVANE_STANDIN_SEARCH_PASSWORD."),
        QStringLiteral("LOGIN"));
    const QCommandLineOption tlsCertOpt(QStringLiteral("tls-cert"),
                                        QStringLiteral("Serve https with this PEM certificate (with --tls-key)."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption tlsKeyOpt(QStringLiteral("tls-key"),
                                       QStringLiteral("The PEM private key of the --tls-cert certificate."),
                                       QStringLiteral("FILE"));
    parser.addOptions({portOpt, seedOpt, addressOpt, searchLoginOpt, tlsCertOpt, tlsKeyOpt});
    parser.process(app);

    QTextStream err(stderr);
    bool portOk = false;
    const uint port = parser.value(portOpt).toUInt(&portOk);
    if (!portOk || port > 65535) {
        err << "--port needs a number from 0 to 65535\n";
        return 2;
    }
    QHostAddress address(QHostAddress::LocalHost);
    if (parser.isSet(addressOpt) && !address.setAddress(parser.value(addressOpt))) {
        err << "--address is not an IP address\n";
        return 2;
    }

    QJsonObject seed;
    if (parser.isSet(seedOpt)) {
        QString why;
        const auto loaded = Standin::SeedLoader::fromFile(parser.value(seedOpt), &why);
        if (!loaded) {
            err << why << '\n';
            return 2;
        }
        seed = *loaded;
    } else {
        seed = Standin::SeedLoader::builtIn();
    }

    Standin::StandinServer server(seed);
    if (!server.seedError().isEmpty()) {
        err << "The seed is not usable: " << server.seedError() << '\n';
        return 2;
    }
    if (parser.isSet(searchLoginOpt))
        server.setSearchCredentials(parser.value(searchLoginOpt), qEnvironmentVariable("KELVANE_STANDIN_SEARCH_PASSWORD"));

    if (parser.isSet(tlsCertOpt) != parser.isSet(tlsKeyOpt)) {
        err << "--tls-cert and --tls-key go together\n";
        return 2;
    }
    if (parser.isSet(tlsCertOpt)) {
        QFile certFile(parser.value(tlsCertOpt));
        QFile keyFile(parser.value(tlsKeyOpt));
        if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
            err << "Cannot read the certificate or its key\n";
            return 2;
        }
        const QSslCertificate certificate(&certFile, QSsl::Pem);
        QSslKey key(&keyFile, QSsl::Ec, QSsl::Pem);
        if (key.isNull()) {
            keyFile.seek(0);
            key = QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem);
        }
        if (certificate.isNull() || key.isNull()) {
            err << "The certificate or its key is not a PEM certificate or key\n";
            return 2;
        }
        server.useTls(certificate, key);
    }

    const quint16 bound = server.start(address, static_cast<quint16>(port));
    if (bound == 0) {
        err << "Cannot listen on " << address.toString() << ':' << port << '\n';
        return 1;
    }

    Standin::SignalWatcher stopWatcher;
    QObject::connect(&stopWatcher, &Standin::SignalWatcher::stopRequested, &app, [](int) { QCoreApplication::quit(); });

    std::printf("Listening on %s\n", server.baseUrl().toString().toUtf8().constData());
    std::fflush(stdout);
    return app.exec();
}
