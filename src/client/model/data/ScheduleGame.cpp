/*
 * Turns service contracts into bindable schedule records and back. Incoming data passes through
 * Update, which shifts the start into local time, sets the names and IDs and refills the two Team
 * records in place. The hand-written setters also announce the texts composed from their field,
 * and those texts are built anew on reading, from the current language and name mode.
 * ToRequestContract takes the start back to universal time.
 */
#include "client/model/data/ScheduleGame.h"

#include "client/helpers/UI.h"
#include "client/model/SessionContext.h"
#include "client/model/data/GameDetail.h"

namespace Kelvane::Client::Model::Data {

namespace {

// The TeamNameDisplayMode value at which SideName takes the short name; every other value gives
// the full one.
constexpr int ShortMode = 2;

// The service's times are universal; one without a zone is taken as universal too.
QDateTime UniversalToLocal(const QDateTime &value)
{
    if (!value.isValid())
        return value;
    // A time marked as local is one without a zone, so its digits are read as universal: 18:00
    // becomes 21:00 on a machine at UTC+3. A plain toLocalTime would leave it at 18:00.
    if (value.timeSpec() == Qt::LocalTime)
        return QDateTime(value.date(), value.time(), Qt::UTC).toLocalTime();
    return value.toLocalTime();
}

QString SideName(const Team *team, const QString &fallback)
{
    const QString name = SessionContext::TeamNameDisplayMode() == ShortMode ? team->ShortName() : team->Name();
    // The test is for null, not for empty: a team name that is empty but not null is used as it
    // is, without the fallback.
    return name.isNull() ? fallback : name;
}

} // namespace

ScheduleGame::ScheduleGame(QObject *parent)
    : BaseDataModel(parent)
    , m_OpponentHome(new Team(this))
    , m_OpponentAway(new Team(this))
{
}

ScheduleGame *ScheduleGame::FromContract(const Contract *contract, QObject *parent)
{
    // A null contract still yields a record, with default values.
    auto *game = new ScheduleGame(parent);
    game->Update(contract);
    return game;
}

void ScheduleGame::setID(int value)
{
    Set(m_ID, value, "ID");
    Notify("FullName");
}

void ScheduleGame::setChampionshipName(const QString &value)
{
    Set(m_ChampionshipName, value, "ChampionshipName");
    Notify("FullName");
    Notify("LocalizedChampionshipName");
}

void ScheduleGame::setChampionshipName_EN(const QString &value)
{
    Set(m_ChampionshipName_EN, value, "ChampionshipName_EN");
    Notify("FullName");
    Notify("LocalizedChampionshipName");
}

void ScheduleGame::setOpponentHomeName(const QString &value)
{
    Set(m_OpponentHomeName, value, "OpponentHomeName");
    Notify("FullName");
}

void ScheduleGame::setOpponentAwayName(const QString &value)
{
    Set(m_OpponentAwayName, value, "OpponentAwayName");
    Notify("FullName");
}

void ScheduleGame::setLeagueName(const QString &value)
{
    Set(m_LeagueName, value, "LeagueName");
    Notify("FullName");
    Notify("LocallizedLeagueName");
}

void ScheduleGame::setLeagueName_EN(const QString &value)
{
    Set(m_LeagueName_EN, value, "LeagueName_EN");
    Notify("FullName");
    Notify("LocallizedLeagueName");
}

QString ScheduleGame::LocalizedChampionshipName() const
{
    return SessionContext::IsEnglish() && !m_ChampionshipName_EN.isEmpty() ? m_ChampionshipName_EN
                                                                            : m_ChampionshipName;
}

QString ScheduleGame::LocallizedLeagueName() const
{
    return SessionContext::IsEnglish() && !m_LeagueName_EN.isEmpty() ? m_LeagueName_EN : m_LeagueName;
}

QString ScheduleGame::FullName() const
{
    const QLocale &culture = Helpers::UI::Culture();
    const QString champion = SessionContext::IsEnglish() ? m_ChampionshipName_EN : m_ChampionshipName;
    const QString league = m_LeagueName.isEmpty() ? QString() : m_LeagueName + QStringLiteral(". ");
    // The texts go into one arg call, which replaces the places in a single pass, so a "%1" inside
    // a team or league name stays plain text.
    return QStringLiteral("[%1] %2. %3. %4%5 - %6")
        .arg(culture.toString(StartAt(), QStringLiteral("dd.MM HH:mm")), QString::number(m_ID), champion, league,
             SideName(m_OpponentHome, m_OpponentHomeName), SideName(m_OpponentAway, m_OpponentAwayName));
}

void ScheduleGame::Update(const Contract &contract)
{
    setID(contract.ID);
    setStartAt(UniversalToLocal(contract.StartAt));
    setChampionshipID(contract.ChampionshipID);
    setChampionshipName(contract.ChampionshipName);
    setChampionshipName_EN(contract.ChampionshipName_EN);
    setOpponentHomeID(contract.OpponentHomeID);
    setOpponentHomeName(contract.OpponentHomeName);
    m_OpponentHome->Update(GameDetail::Present(contract.OpponentHome));
    setOpponentAwayID(contract.OpponentAwayID);
    setOpponentAwayName(contract.OpponentAwayName);
    m_OpponentAway->Update(GameDetail::Present(contract.OpponentAway));
    // The league comes after the start and the teams: setLeagueName announces FullName even for an
    // unchanged name, so views read the text again once its other pieces are in place.
    setLeagueID(contract.LeagueID);
    setLeagueName(contract.LeagueName);
    setLeagueName_EN(contract.LeagueName_EN);
    setDescription(contract.Description);
}

void ScheduleGame::Update(const Contract *contract)
{
    if (contract)
        Update(*contract);
}

// StartAt is copied as held, in local time, unlike in ToRequestContract; of the teams only the IDs
// and names go along, not the Team records.
ScheduleGame::Contract ScheduleGame::ToContract() const
{
    Contract contract;
    contract.ID = m_ID;
    contract.StartAt = StartAt();
    contract.ChampionshipID = ChampionshipID();
    contract.ChampionshipName = m_ChampionshipName;
    contract.ChampionshipName_EN = m_ChampionshipName_EN;
    contract.OpponentHomeID = OpponentHomeID();
    contract.OpponentHomeName = m_OpponentHomeName;
    contract.OpponentAwayID = OpponentAwayID();
    contract.OpponentAwayName = m_OpponentAwayName;
    contract.Description = Description();
    contract.LeagueID = LeagueID();
    contract.LeagueName = m_LeagueName;
    contract.LeagueName_EN = m_LeagueName_EN;
    return contract;
}

ScheduleGame::Request ScheduleGame::ToRequestContract() const
{
    Request request;
    // An invalid time goes out as it is; a valid 21:00 at UTC+3 goes out as 18:00 UTC.
    request.StartAt = StartAt().isValid() ? StartAt().toUTC() : StartAt();
    request.ChampionshipID = ChampionshipID();
    request.OpponentHomeID = OpponentHomeID();
    request.OpponentAwayID = OpponentAwayID();
    request.Description = Description();
    request.LeagueID = LeagueID();
    return request;
}

} // namespace Kelvane::Client::Model::Data
