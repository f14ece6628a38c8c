#pragma once

#include <QString>

#include <cstdint>

namespace Kelvane::Platform {

// The application's version as the build stamped it: four 16-bit parts.
class PackageVersion
{
public:
    [[nodiscard]] static std::uint16_t Major();
    [[nodiscard]] static std::uint16_t Minor();
    [[nodiscard]] static std::uint16_t Build();
    [[nodiscard]] static std::uint16_t Revision();
    // "Major.Minor.Build.Revision", always four parts ("2.0.5.0").
    [[nodiscard]] static QString Text();
};

} // namespace Kelvane::Platform
