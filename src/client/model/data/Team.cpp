/*
 * Keeps a team's texts, sport and logo, filled from a service contract or from another team, and
 * derives the shown names and the search text on each read. Both name setters end in NotifyNames,
 * because a change to either name can alter the derived texts. A null source leaves the record as
 * it was.
 */
#include "client/model/data/Team.h"

#include "client/model/SessionContext.h"

namespace Kelvane::Client::Model::Data {

using Entities::SportItem;

namespace {
constexpr int ShortMode = 2;
}

Team::Team(QObject *parent)
    : BaseDataModel(parent)
{
}

Team *Team::FromContract(const Contract *contract, QObject *parent)
{
    auto *team = new Team(parent);
    // A null contract still yields a team, but one with null texts and no sport, since nothing
    // resets it here.
    team->Update(contract);
    return team;
}

void Team::setName(const QString &value)
{
    // The result of Set is not tested, so the derived names are announced even when the name stays
    // the same.
    Set(m_Name, value, "Name");
    NotifyNames();
}

void Team::setShortName(const QString &value)
{
    Set(m_ShortName, value, "ShortName");
    NotifyNames();
}

void Team::NotifyNames()
{
    Notify("DisplayName");
    Notify("AdditionalName");
    Notify("SearchSource");
}

QString Team::DisplayName() const
{
    // In mode 2 a team "Northern Rovers" with the short name "NOR" shows "NOR" here and its full
    // name in AdditionalName; in other modes the two trade places.
    return SessionContext::TeamNameDisplayMode() == ShortMode ? m_ShortName : m_Name;
}

QString Team::AdditionalName() const
{
    return SessionContext::TeamNameDisplayMode() == ShortMode ? m_Name : m_ShortName;
}

QString Team::SearchSource() const
{
    // The two-argument form of arg fills both places in one pass, so a "%2" inside the name stays
    // plain text.
    return QStringLiteral("%1 %2").arg(m_Name, m_ShortName);
}

void Team::Reset()
{
    setID(0);
    setName(QStringLiteral(""));
    setShortName(QStringLiteral(""));
    setDescription(QStringLiteral(""));
    setSport(SportItem::Unknown());
    setLogoID(0);
}

void Team::Update(const Contract *contract)
{
    if (!contract)
        return;
    setID(contract->ID);
    setName(contract->Name);
    setShortName(contract->ShortName);
    setDescription(contract->Description);
    setSport(SportItem::Find(contract->Sport));
    setLogoID(contract->LogoID);
}

void Team::Update(const Team *other)
{
    if (!other)
        return;
    setID(other->ID());
    setName(other->Name());
    setShortName(other->ShortName());
    setDescription(other->Description());
    setSport(other->Sport());
    setLogoID(other->LogoID());
}

} // namespace Kelvane::Client::Model::Data
