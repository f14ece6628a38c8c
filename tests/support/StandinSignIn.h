#pragma once

// The league stand-in on loopback with the demo operator signed in, and the client pointed at it
// with the operator's token, for the tests that show pages and boards against it.

#include "../integration/standin/StandinTestClient.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "api/http/APIHttpClient.h"
#include "client/composition/QmlTypes.h"

#include <QQuickStyle>

#include <memory>

// False when the stand-in does not start or the sign-in fails.
[[nodiscard]] inline bool StartSignedInStandin(std::unique_ptr<Standin::StandinServer> &server,
                                               std::unique_ptr<StandinTestClient> &control)
{
    // The plain style: the other styles' menu textures outlive the window at exit in this process.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Kelvane::Client::Helpers::QmlTypes::Register();
    server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
    if (!server->seedError().isEmpty() || server->start() == 0)
        return false;
    control = std::make_unique<StandinTestClient>(server->baseUrl());
    const QString token = control->signIn(QStringLiteral("demo"), QStringLiteral("demo"));
    if (token.isEmpty() || !Kelvane::Api::Http::APIHttpClient::SetServiceUrl(server->baseUrl()))
        return false;
    Kelvane::Api::Http::APIHttpClient::Instance()->SetAuthToken(token);
    return true;
}
