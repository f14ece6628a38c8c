/*
 * Describes a screen in physical pixels, inches and scale from Qt's own view of it. Current picks
 * the primary screen and FromScreen does the conversion; the result is a snapshot that does not
 * follow later changes of the screen.
 */
#include "platform/systeminfo/ScreenInfo.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Kelvane::Platform {

ScreenInfo ScreenInfo::FromScreen(const QScreen &screen)
{
    ScreenInfo info;
    const double ratio = screen.devicePixelRatio() > 0 ? screen.devicePixelRatio() : 1.0;
    info.RawPixelsPerViewPixel = ratio;
    info.ResolutionScale = int(std::lround(ratio * 100));
    // Qt gives the geometry in device-independent pixels: a width of 1536 at a ratio of 1.25 is
    // 1920 raw pixels, with a scale of 125.
    const QSize size = screen.geometry().size();
    info.ScreenWidthInRawPixels = int(std::lround(size.width() * ratio));
    info.ScreenHeightInRawPixels = int(std::lround(size.height() * ratio));
    const QSizeF millimetres = screen.physicalSize();
    // 344 by 194 mm has a diagonal of about 395 mm, or 15.5 inches.
    if (millimetres.width() > 0 && millimetres.height() > 0)
        info.DiagonalSizeInInches = std::hypot(millimetres.width(), millimetres.height()) / 25.4;
    switch (screen.orientation()) {
    case Qt::LandscapeOrientation: info.CurrentOrientation = DisplayOrientation::Landscape; break;
    case Qt::PortraitOrientation: info.CurrentOrientation = DisplayOrientation::Portrait; break;
    case Qt::InvertedLandscapeOrientation: info.CurrentOrientation = DisplayOrientation::LandscapeFlipped; break;
    case Qt::InvertedPortraitOrientation: info.CurrentOrientation = DisplayOrientation::PortraitFlipped; break;
    default: info.CurrentOrientation = DisplayOrientation::None; break;
    }
    return info;
}

std::optional<ScreenInfo> ScreenInfo::Current()
{
    // The cast gives null without an application and with a plain QCoreApplication; neither has
    // screens to ask for.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return std::nullopt;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return FromScreen(*screen);
}

} // namespace Kelvane::Platform
