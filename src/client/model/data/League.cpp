/*
 * Fills a league from a contract or another league and picks the name to show by the session's
 * language. The constructor, Reset and both updates all go through the setters, so changes are
 * announced the same way.
 */
#include "client/model/data/League.h"

#include "client/model/SessionContext.h"

namespace Kelvane::Client::Model::Data {

League::League(QObject *parent)
    : BaseDataModel(parent)
{
    League::Reset();
}

League *League::FromContract(const Contract *contract, QObject *parent)
{
    auto *league = new League(parent);
    // A null contract changes nothing, so the result is then an empty league, not null.
    league->Update(contract);
    return league;
}

void League::setName(const QString &value)
{
    Set(m_Name, value, "Name");
    // Raised on each call, even when the name stays the same.
    Notify("LocalizedName");
}

void League::setNameEN(const QString &value)
{
    Set(m_NameEN, value, "NameEN");
    Notify("LocalizedName");
}

QString League::LocalizedName() const
{
    return SessionContext::IsEnglish() && !m_NameEN.isEmpty() ? m_NameEN : m_Name;
}

void League::Reset()
{
    setID(0);
    setName(QStringLiteral(""));
    setNameEN(QStringLiteral(""));
    setChampionshipID(0);
}

void League::Update(const Contract *contract)
{
    if (!contract)
        return;
    setID(contract->ID);
    setName(contract->Name);
    setNameEN(contract->NameEN);
    setChampionshipID(contract->ChampinshipId);
}

void League::Update(const League *other)
{
    if (!other)
        return;
    setID(other->ID());
    setName(other->Name());
    setNameEN(other->NameEN());
    setChampionshipID(other->ChampionshipID());
}

} // namespace Kelvane::Client::Model::Data
