/*
 * Chooses software or OpenGL drawing by matching the OpenGL renderer's name against known software
 * rasterizers. A forced choice returns at once; otherwise the caller's probe supplies the name.
 * ProbeOpenGLRenderer fits that role: it looks for device nodes first and only then makes a
 * short-lived context to ask. Each failure on the way gives an empty name, which counts as
 * software.
 */
#include "platform/window/SceneGraphSelection.h"

#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace Kelvane::Platform::Window {

bool SceneGraphSelection::IsSoftwareRasterizer(const QString &renderer)
{
    // Mesa's rasterizers and the generic names drivers give a renderer without hardware.
    static const char *const names[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe", "swr "};
    // The added space lets the entry "swr " match a name that ends in "swr" without matching
    // longer words that begin with it.
    const QString lower = renderer.toLower() + QLatin1Char(' ');
    for (const char *name : names) {
        if (lower.contains(QLatin1String(name)))
            return true;
    }
    return false;
}

bool SceneGraphSelection::UseSoftware(AppConfiguration::SceneGraph choice, const RendererProbe &probe)
{
    switch (choice) {
    case AppConfiguration::SceneGraph::Software: return true;
    case AppConfiguration::SceneGraph::OpenGL: return false;
    case AppConfiguration::SceneGraph::Automatic: break;
    }
    // An empty std::function counts as a probe that found nothing, so Automatic then gives
    // software.
    const QString renderer = probe ? probe() : QString();
    return renderer.isEmpty() || IsSoftwareRasterizer(renderer);
}

bool SceneGraphSelection::HasGraphicsDevice(const QString &devices)
{
    // Device nodes are not regular files; QDir lists them only with QDir::System.
    const auto filter = QDir::Files | QDir::System;
    // The digit in the pattern keeps nodes such as nvidiactl from counting as a device.
    return !QDir(devices + QStringLiteral("/dri")).entryList({QStringLiteral("renderD*")}, filter).isEmpty()
        || !QDir(devices).entryList({QStringLiteral("nvidia[0-9]*")}, filter).isEmpty();
}

QString SceneGraphSelection::ProbeOpenGLRenderer()
{
    if (!HasGraphicsDevice())
        return {};
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    // The text belongs to OpenGL, so it is copied into a QString before the context is released.
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

} // namespace Kelvane::Platform::Window
