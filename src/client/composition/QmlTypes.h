#pragma once

namespace Kelvane::Client::Helpers {

// Makes the client's C++ types known to the QML module "Kelvane": services as singletons, view
// models, converters and triggers as creatable types. Call once before loading a page.
class QmlTypes
{
public:
    static void Register();
    // The controls' style (QQuickStyle::setStyle): Material without the shadows that Qt Quick's
    // software renderer cannot draw (src/client/style).
    static constexpr const char *ControlStyle = "KelvaneStyle";
};

} // namespace Kelvane::Client::Helpers
