/*
 * Fills a championship from an answer or another record and merges the entered teams into the list
 * it owns. The values go through the setters, which raise the modified mark and, for the two
 * names, announce the localized name. Teams are matched by position and ID, so an unchanged row
 * keeps its object and whatever is bound to it.
 */
#include "client/model/data/Championship.h"

#include "client/model/SessionContext.h"
#include "client/model/data/GameDetail.h"

namespace Kelvane::Client::Model::Data {

using Entities::SportItem;

namespace {

// Row by row: the same team at the same place is updated in place (it notifies only what changed),
// another one takes the place, rows past the end go. An answer without news keeps every object.
template <class Item>
void MergeTeams(Championship::TeamList *target, const QList<Item> &source)
{
    const int count = static_cast<int>(source.size());
    for (int i = 0; i < count; ++i) {
        // One body serves both kinds of source: records give their ID through a getter, contracts
        // through a field.
        const int id = [&] {
            if constexpr (std::is_pointer_v<Item>)
                return source.at(i)->ID();
            else
                return source.at(i).ID;
        }();
        // Only the same index is compared. With teams 1, 2, 3 and an answer of 1, 3, row 0 is
        // updated, row 1 is replaced by a new team 3 and the old row 2 is removed at the end.
        auto *fresh = [&]() -> Team * {
            if (i < target->Size() && target->At(i)->ID() == id)
                return nullptr;
            return new Team();
        }();
        Team *team = fresh ? fresh : target->At(i);
        if constexpr (std::is_pointer_v<Item>)
            team->Update(source.at(i));
        else
            team->Update(&source.at(i));
        if (!fresh)
            continue;
        // The new team is already filled at this point, so a listener to the row change finds its
        // values.
        if (i < target->Size())
            target->Replace(i, fresh);
        else
            target->Append(fresh);
    }
    while (target->Size() > count)
        target->RemoveAt(target->Size() - 1);
}

} // namespace

Championship::Championship(QObject *parent)
    : BaseDataModel(parent)
    , m_Logo(new LogoBinding(this))
    , m_Teams(new TeamList(this))
{
    // The initializers have created the logo by now, which Reset needs.
    Championship::Reset();
}

Championship::~Championship() = default;

Championship *Championship::FromContract(const Contract *contract, QObject *parent)
{
    // A null contract still yields a record, left in its reset state.
    auto *championship = new Championship(parent);
    championship->Update(contract);
    return championship;
}

void Championship::setName(const QString &value)
{
    Set(m_Name, value, "Name");
    // Raised even when the name stays the same, so loading or resetting a record also leaves it
    // marked.
    setIsModified(true);
    Notify("LocalizedName");
}

void Championship::setNameEn(const QString &value)
{
    Set(m_NameEn, value, "NameEn");
    setIsModified(true);
    Notify("LocalizedName");
}

void Championship::setDescription(const QString &value)
{
    Set(m_Description, value, "Description");
    setIsModified(true);
}

void Championship::setSport(SportItem *value)
{
    Set(m_Sport, value, "Sport");
    setIsModified(true);
}

QString Championship::LocalizedName() const
{
    // In English an empty NameEn falls back to Name.
    return SessionContext::IsEnglish() && !m_NameEn.isEmpty() ? m_NameEn : m_Name;
}

void Championship::Reset()
{
    setID(0);
    setName(QStringLiteral(""));
    setNameEn(QStringLiteral(""));
    setDescription(QStringLiteral(""));
    setSport(SportItem::Unknown());
    m_Logo->Reset();
}

void Championship::Update(const Contract *contract)
{
    if (!contract)
        return;
    setID(contract->ID);
    setName(contract->Name);
    setNameEn(contract->NameEn);
    setDescription(contract->Description);
    setSport(SportItem::Find(contract->Sport));
    m_Logo->Update(GameDetail::Present(contract->Logo));
    // A contract without a team list keeps the present teams, while an empty list removes them
    // all.
    if (contract->Teams)
        MergeTeams(m_Teams, *contract->Teams);
}

void Championship::Update(const Championship *other)
{
    if (!other || other == this)
        return;
    setID(other->ID());
    setName(other->Name());
    setNameEn(other->NameEn());
    setDescription(other->Description());
    setSport(other->Sport());
    m_Logo->Update(other->Logo());
    UpdateTeams(other->Teams());
}

void Championship::UpdateTeams(const TeamList *teams)
{
    if (teams == m_Teams)
        return;
    // Null counts as an empty list here and removes every team.
    MergeTeams(m_Teams, teams ? teams->Items() : QList<Team *>{});
}

} // namespace Kelvane::Client::Model::Data
