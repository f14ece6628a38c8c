/*
 * Builds the client's single list of sport items from a table that pairs each sport id with the
 * function returning its text, and keeps names and order in step with the interface language. The
 * constructor fills m_entries, which owns the items; NameAndOrder then asks the text functions,
 * renames the items in place and rebuilds m_items, the sorted pointers that Items hands out. The
 * language handler runs the same pass before it emits Renamed, so a receiver of that signal reads
 * the finished list.
 */
#include "client/entities/SportCatalogue.h"

#include "client/resources/Sport.h"
#include "client/resources/StringService.h"

#include <algorithm>

namespace Kelvane::Client::Entities {

using Api::Enums::Sport;
namespace Texts = Resources;

SportCatalogue *SportCatalogue::Instance()
{
    static SportCatalogue catalogue;
    return &catalogue;
}

SportCatalogue::SportCatalogue()
{
    // Functions are kept instead of texts, so an entry can be asked again after a language change.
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
    for (const auto &[id, text] : table)
        m_entries.emplace_back(std::make_unique<SportItem>(id, text()), text);
    NameAndOrder();
    // The captured pointer stays good because the catalogue is a function-local static.
    Services::StringService::AddLanguageChangedHandler([this] {
        NameAndOrder();
        Q_EMIT Renamed();
    });
}

void SportCatalogue::NameAndOrder()
{
    QList<SportItem *> items;
    for (const auto &[item, text] : m_entries) {
        // A changed name is signalled at once, while m_items still has its former order.
        item->SetName(text());
        items.append(item.get());
    }
    // The table's order among equal names.
    std::stable_sort(items.begin(), items.end(), [](const SportItem *a, const SportItem *b) {
        return QString::localeAwareCompare(a->Name(), b->Name()) < 0;
    });
    // Items returns a reference to this member, so a loop over it must not span a language change.
    m_items = items;
}

} // namespace Kelvane::Client::Entities
