/*
 * Gives a sport id its display name and finds the shared item of an id. All and Find read the list
 * owned by SportCatalogue, which is also the caller of the private SetName, so a rename reaches
 * bound views through NameChanged. Ids outside that list end at the separate Unknown item.
 */
#include "client/entities/SportItem.h"

#include "client/entities/SportCatalogue.h"

namespace Kelvane::Client::Entities {

using Api::Enums::Sport;

// Only a null name falls back to the member name; an empty name that is not null is kept.
SportItem::SportItem(Sport id, const QString &name, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_name(name.isNull() ? MemberName(id) : name)
{
}

// The names are fixed English identifiers, independent of the interface language. An id that
// matches no case leaves the switch and is written as its decimal number.
QString SportItem::MemberName(Sport id)
{
    switch (id) {
    case Sport::Unknown: return QStringLiteral("Unknown");
    case Sport::Soccer: return QStringLiteral("Soccer");
    case Sport::Hockey: return QStringLiteral("Hockey");
    case Sport::Basketball: return QStringLiteral("Basketball");
    case Sport::Tennis: return QStringLiteral("Tennis");
    case Sport::Volleyball: return QStringLiteral("Volleyball");
    case Sport::Handball: return QStringLiteral("Handball");
    case Sport::Boxing: return QStringLiteral("Boxing");
    case Sport::TableTennis: return QStringLiteral("TableTennis");
    case Sport::Billiard: return QStringLiteral("Billiard");
    case Sport::Futsal: return QStringLiteral("Futsal");
    case Sport::Badminton: return QStringLiteral("Badminton");
    case Sport::Darts: return QStringLiteral("Darts");
    case Sport::BeachVolleyball: return QStringLiteral("BeachVolleyball");
    // This id has a member name but no row in the catalogue's table, so Find answers Unknown for
    // it.
    case Sport::SkeetShooting: return QStringLiteral("SkeetShooting");
    case Sport::Teqball: return QStringLiteral("Teqball");
    case Sport::Cricket: return QStringLiteral("Cricket");
    case Sport::CyberCricket: return QStringLiteral("CyberCricket");
    case Sport::FutsalPenalty: return QStringLiteral("FutsalPenalty");
    case Sport::HockeyBullits: return QStringLiteral("HockeyBullits");
    case Sport::BasketballShootout: return QStringLiteral("BasketballShootout");
    case Sport::IceBasketball: return QStringLiteral("IceBasketball");
    case Sport::TennisTieBreak: return QStringLiteral("TennisTieBreak");
    case Sport::TouchTennis: return QStringLiteral("TouchTennis");
    case Sport::TeqVoly: return QStringLiteral("TeqVoly");
    case Sport::Rounds: return QStringLiteral("Rounds");
    case Sport::Kabaddi: return QStringLiteral("Kabaddi");
    }
    return QString::number(static_cast<int>(id));
}

void SportItem::SetName(const QString &name)
{
    // An unchanged name raises no signal, so the catalogue can run its naming pass over all items
    // freely.
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT NameChanged();
}

const QList<SportItem *> &SportItem::All()
{
    return SportCatalogue::Instance()->Items();
}

SportItem *SportItem::Unknown()
{
    // The catalogue does not hold this item, so a language change leaves its name alone.
    static SportItem unknown(Sport::Unknown, QStringLiteral("Unknown"));
    return &unknown;
}

SportItem *SportItem::Find(Sport id)
{
    // The table's ids are distinct, so the sorted order does not affect which item is found. The
    // result is never null.
    for (SportItem *item : All()) {
        if (item->Id() == id)
            return item;
    }
    return Unknown();
}

} // namespace Kelvane::Client::Entities
