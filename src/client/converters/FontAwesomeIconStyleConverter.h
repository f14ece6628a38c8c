#pragma once

#include "client/converters/FontAwesomeIconStyle.h"
#include "client/converters/games/StateToBoolConverter.h"

namespace Kelvane::Client::Converters {

// Whether an icon style is the one set as ValidState; the icon control asks it for Regular.
class FontAwesomeIconStyleConverter : public Games::StateToBoolConverter<Controls::Common::FontAwesomeIconStyle>
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Controls::Common::FontAwesomeIconStyle ValidState READ ValidStateValue WRITE
                   SetValidState NOTIFY ValidStateChanged)
    // The same, under a name a QML declaration can assign.
    Q_PROPERTY(Kelvane::Client::Controls::Common::FontAwesomeIconStyle validState READ ValidStateValue WRITE
                   SetValidState NOTIFY ValidStateChanged)

public:
    using StateToBoolConverter::StateToBoolConverter;
};

} // namespace Kelvane::Client::Converters
