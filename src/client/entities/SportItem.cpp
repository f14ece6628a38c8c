#include "client/entities/SportItem.h"

#include "client/resources/Sport.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Kelvane::Client::Entities {

using Api::Enums::Sport;
namespace Texts = Resources;

SportItem::SportItem(Sport id, const QString &name, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_name(name.isNull() ? MemberName(id) : name)
{
}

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

namespace {

std::vector<std::unique_ptr<SportItem>> BuildCatalogue()
{
    const std::pair<Sport, QString (*)()> table[] = {
        {Sport::Soccer, &Texts::Sport::Soccer},
        {Sport::Tennis, &Texts::Sport::Tennis},
        {Sport::TennisTieBreak, &Texts::Sport::Tennis_TieBreak},
        {Sport::Volleyball, &Texts::Sport::Volleyball},
        {Sport::Futsal, &Texts::Sport::Futsal},
        {Sport::FutsalPenalty, &Texts::Sport::Futsal_Penalty},
        {Sport::Basketball, &Texts::Sport::Basketball},
        {Sport::BasketballShootout, &Texts::Sport::Basketball_FreeThrow},
        {Sport::Hockey, &Texts::Sport::Hockey},
        {Sport::HockeyBullits, &Texts::Sport::Hockey_Bullits},
        {Sport::TableTennis, &Texts::Sport::TableTennis},
        {Sport::BeachVolleyball, &Texts::Sport::BeachVolleyball},
        {Sport::Teqball, &Texts::Sport::Teqball},
        {Sport::Billiard, &Texts::Sport::Billiard},
        {Sport::Badminton, &Texts::Sport::Badminton},
        {Sport::TouchTennis, &Texts::Sport::TouchTennis},
        {Sport::TeqVoly, &Texts::Sport::TeqVolly},
        {Sport::Darts, &Texts::Sport::Darts},
        {Sport::Boxing, &Texts::Sport::Boxing},
        {Sport::Rounds, &Texts::Sport::Rounds},
        {Sport::Cricket, &Texts::Sport::Cricket},
        {Sport::CyberCricket, &Texts::Sport::CyberCricket},
        {Sport::Kabaddi, &Texts::Sport::Kabaddi},
        {Sport::Handball, &Texts::Sport::Handball},
        {Sport::IceBasketball, &Texts::Sport::IceBasketball},
    };
    std::vector<std::unique_ptr<SportItem>> items;
    for (const auto &[id, text] : table)
        items.push_back(std::make_unique<SportItem>(id, text()));
    std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a->Name(), b->Name()) < 0;
    });
    return items;
}

struct Catalogue
{
    std::vector<std::unique_ptr<SportItem>> owned = BuildCatalogue();
    QList<SportItem *> all = [this] {
        QList<SportItem *> list;
        for (const auto &item : owned)
            list.append(item.get());
        return list;
    }();
};

const Catalogue &TheCatalogue()
{
    static const Catalogue catalogue;
    return catalogue;
}

} // namespace

const QList<SportItem *> &SportItem::All()
{
    return TheCatalogue().all;
}

SportItem *SportItem::Unknown()
{
    static SportItem unknown(Sport::Unknown, QStringLiteral("Unknown"));
    return &unknown;
}

SportItem *SportItem::Find(Sport id)
{
    for (SportItem *item : All()) {
        if (item->Id() == id)
            return item;
    }
    return Unknown();
}

} // namespace Kelvane::Client::Entities
