#pragma once

#include "platform/AppConfiguration.h"

#include <QString>

#include <functional>

namespace Kelvane::Platform::Window {

// Chooses how the windows draw their scene, before the first window exists. Qt Quick's OpenGL
// renderer redraws the whole window for every change; on a software rasterizer that costs a core's
// share for a clock tick. Qt Quick's software renderer repaints only the changed items, so it is
// taken whenever OpenGL would run in software (or there is none), unless the configuration forces
// one or the other.
class SceneGraphSelection
{
public:
    // The OpenGL renderer's name ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty when no OpenGL context
    // can be made. Needs the application object.
    using RendererProbe = std::function<QString()>;

    [[nodiscard]] static bool IsSoftwareRasterizer(const QString &renderer);
    // True for the software renderer. The probe runs only when the choice is Automatic.
    [[nodiscard]] static bool UseSoftware(AppConfiguration::SceneGraph choice, const RendererProbe &probe);
    // Asks OpenGL for its renderer. Without a graphics device (see HasGraphicsDevice) OpenGL can only
    // run in software: then nothing is asked and "" comes back, so that no driver is loaded into a
    // process that will not use it.
    [[nodiscard]] static QString ProbeOpenGLRenderer();
    // A GPU's render node (/dev/dri/renderD*) or an NVIDIA device (/dev/nvidia0..) below devices.
    [[nodiscard]] static bool HasGraphicsDevice(const QString &devices = QStringLiteral("/dev"));
};

} // namespace Kelvane::Platform::Window
