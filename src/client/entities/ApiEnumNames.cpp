/*
 * Maps API enum values to their member names, with one overload and one switch per enum.
 * Detail::TextOf in NamedOption.h picks an overload by the value's type, and an empty name makes
 * it fall back to the number.
 */
#include "client/entities/ApiEnumNames.h"

namespace Kelvane::Client::Entities {

using namespace Api::Enums;

QString EnumMemberName(Gender value)
{
    switch (value) {
    case Gender::Male: return QStringLiteral("Male");
    case Gender::Female: return QStringLiteral("Female");
    }
    // Reached by a number cast to the enum that matches no case; an option made from it without a
    // title then shows its digits.
    return QString();
}

QString EnumMemberName(DeciderType value)
{
    switch (value) {
    case DeciderType::Default: return QStringLiteral("Default");
    case DeciderType::RuleSet1: return QStringLiteral("RuleSet1");
    case DeciderType::RuleSet2: return QStringLiteral("RuleSet2");
    }
    return QString();
}

QString EnumMemberName(DartsDeciderType value)
{
    switch (value) {
    case DartsDeciderType::Unknown: return QStringLiteral("Unknown");
    case DartsDeciderType::Multiplier: return QStringLiteral("Multiplier");
    case DartsDeciderType::NoRestrict: return QStringLiteral("NoRestrict");
    }
    return QString();
}

QString EnumMemberName(TennisTieBreakWinType value)
{
    switch (value) {
    case TennisTieBreakWinType::LeadBy2: return QStringLiteral("LeadBy2");
    case TennisTieBreakWinType::FirstTo10: return QStringLiteral("FirstTo10");
    }
    return QString();
}

} // namespace Kelvane::Client::Entities
