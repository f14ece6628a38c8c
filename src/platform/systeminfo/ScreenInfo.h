#pragma once

#include <optional>

class QScreen;

namespace Kelvane::Platform {

// Flags, as a display reports its orientation.
enum class DisplayOrientation : int {
    None = 0,
    Landscape = 1,
    Portrait = 2,
    LandscapeFlipped = 4,
    PortraitFlipped = 8,
};

// The display of the main window.
struct ScreenInfo
{
    double DiagonalSizeInInches = 0;  // 0 when the display does not say
    int ResolutionScale = 0;          // percent: 100, 125, 150, ...
    int ScreenWidthInRawPixels = 0;
    int ScreenHeightInRawPixels = 0;
    double RawPixelsPerViewPixel = 1;
    DisplayOrientation CurrentOrientation = DisplayOrientation::None;

    [[nodiscard]] static ScreenInfo FromScreen(const QScreen &screen);
    // The primary screen; none without a GUI application or a screen.
    [[nodiscard]] static std::optional<ScreenInfo> Current();
};

} // namespace Kelvane::Platform
