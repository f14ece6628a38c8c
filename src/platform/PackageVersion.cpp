/*
 * Hands out the version that the build defines as macros, with PATCH as Build and TWEAK as
 * Revision.
 */
#include "platform/PackageVersion.h"

#include "platform/PackageVersionConfig.h"

namespace Kelvane::Platform {

// The getters narrow to 16 bits, where 65536 would turn into 0; a part that large stops the build
// instead.
static_assert(KELVANE_VERSION_MAJOR <= 0xFFFF && KELVANE_VERSION_MINOR <= 0xFFFF
                  && KELVANE_VERSION_PATCH <= 0xFFFF && KELVANE_VERSION_TWEAK <= 0xFFFF,
              "every version part must fit in 16 bits");

std::uint16_t PackageVersion::Major()
{
    return KELVANE_VERSION_MAJOR;
}

std::uint16_t PackageVersion::Minor()
{
    return KELVANE_VERSION_MINOR;
}

std::uint16_t PackageVersion::Build()
{
    return KELVANE_VERSION_PATCH;
}

std::uint16_t PackageVersion::Revision()
{
    return KELVANE_VERSION_TWEAK;
}

QString PackageVersion::Text()
{
    return QStringLiteral(KELVANE_VERSION_TEXT);
}

} // namespace Kelvane::Platform
