#include "client/model/data/Championship.h"

#include "client/model/SessionContext.h"
#include "client/model/data/GameDetail.h"

namespace Kelvane::Client::Model::Data {

using Entities::SportItem;

Championship::Championship(QObject *parent)
    : BaseDataModel(parent)
    , m_Logo(new LogoBinding(this))
    , m_Teams(new TeamList(this))
{
    Championship::Reset();
}

Championship::~Championship() = default;

Championship *Championship::FromContract(const Contract *contract, QObject *parent)
{
    auto *championship = new Championship(parent);
    championship->Update(contract);
    return championship;
}

void Championship::setName(const QString &value)
{
    Set(m_Name, value, "Name");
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
    if (contract->Teams) {
        m_Teams->Clear();
        for (const auto &team : *contract->Teams)
            m_Teams->Append(Team::FromContract(&team));
    }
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
    m_Teams->Clear();
    for (int i = 0; teams && i < teams->Size(); ++i) {
        auto *team = new Team();
        team->Update(teams->At(i));
        m_Teams->Append(team);
    }
}

} // namespace Kelvane::Client::Model::Data
