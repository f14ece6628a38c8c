/*
 * Holds the state of one modal dialog and decides whether its primary button may be pressed. The
 * setters here store a value first and then signal it along with the derived properties that
 * depend on it, so a handler reading TimeError or IsPrimaryButtonEnabled sees the new state. Close
 * ends the request: it applies the button's rule again, fixes the result and emits Closed, on
 * which DialogService waits. The static text filters keep no state.
 */
#include "client/services/DialogRequest.h"

#include "client/entities/SportItem.h"
#include "client/helpers/UI.h"
#include "client/resources/PopupDialog.h"
#include "client/services/DialogService.h"

#include <algorithm>

namespace Kelvane::Client::Helpers {

DialogRequest::DialogRequest(Kind kind, Texts texts, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_texts(std::move(texts))
{
}

DialogRequest::~DialogRequest() = default;

void DialogRequest::SetTextValue(const QString &value)
{
    // An unchanged value sends no signal, which keeps a two-way binding from echoing.
    if (value == m_TextValue)
        return;
    m_TextValue = value;
    Q_EMIT TextValueChanged();
    Q_EMIT PrimaryButtonEnabledChanged();
}

void DialogRequest::SetCanBeEmpty(bool value)
{
    if (value == m_CanBeEmpty)
        return;
    m_CanBeEmpty = value;
    Q_EMIT CanBeEmptyChanged();
    Q_EMIT PrimaryButtonEnabledChanged();
}

bool DialogRequest::IsPrimaryButtonEnabled() const
{
    switch (m_kind) {
    case Kind::Text:
        return ValidateText(m_TextValue, m_CanBeEmpty);
    case Kind::TeamDetails:
        if (!m_Team)
            return false;
        // An existing team can be saved as it came; once edited it needs a name and a sport.
        if (!m_detailsEdited)
            return m_Team->ID() != 0;
        return !m_Team->Name().isEmpty() && SelectedSportIndex() >= 0;
    case Kind::LeagueDetails:
        return m_League && !m_League->Name().isEmpty();
    case Kind::TimeEditor:
        return TimeError().isEmpty();
    // Message and Color have nothing to validate; Close still refuses Primary when the primary
    // button has no text.
    default:
        return true;
    }
}

void DialogRequest::SetTeam(Model::Data::Team *team)
{
    if (m_Team || !team)
        return;
    m_Team = team;
    // The request becomes the parent, so the edited copy is destroyed with it.
    team->setParent(this);
    const auto edited = [this] {
        m_detailsEdited = true;
        Q_EMIT PrimaryButtonEnabledChanged();
    };
    connect(team, &Model::Data::Team::NameChanged, this, [this, edited] {
        // Set before the placeholder signal below, since ShortNamePlaceholder reads this flag to
        // choose between the hint and the name.
        m_nameEdited = true;
        edited();
        Q_EMIT ShortNamePlaceholderChanged();
    });
    connect(team, &Model::Data::Team::SportChanged, this, edited);
    connect(team, &Model::Data::Team::SportChanged, this, &DialogRequest::SelectedSportIndexChanged);
}

int DialogRequest::SelectedSportIndex() const
{
    const Entities::SportItem *sport = m_Team ? m_Team->Sport() : nullptr;
    if (!sport)
        return -1;
    const auto &all = Entities::SportItem::All();
    for (int row = 0; row < all.size(); ++row) {
        // Compared by value, so a sport held as a separate object still finds its row.
        if (*all.at(row) == *sport)
            return row;
    }
    return -1;
}

void DialogRequest::SelectSport(int index)
{
    const auto &all = Entities::SportItem::All();
    // The -1 that SelectedSportIndex gives for no sport is out of range too, so writing it back
    // leaves the sport alone.
    if (!m_Team || index < 0 || index >= all.size())
        return;
    m_Team->setSport(all.at(index));
}

void DialogRequest::SetLeague(Model::Data::League *league)
{
    if (m_League || !league)
        return;
    m_League = league;
    league->setParent(this);
    connect(league, &Model::Data::League::NameChanged, this, &DialogRequest::PrimaryButtonEnabledChanged);
}

QList<QObject *> DialogRequest::AvailableSport()
{
    const auto &all = Entities::SportItem::All();
    return {all.cbegin(), all.cend()};
}

QString DialogRequest::ShortNamePlaceholder() const
{
    if (!m_Team || !m_nameEdited)
        return Resources::PopupDialog::TeamDetails_DisplayNamePlaceholder();
    return m_Team->Name();
}

void DialogRequest::SetMinutesValue(const QString &value)
{
    if (value == m_MinutesValue)
        return;
    m_MinutesValue = value;
    Q_EMIT MinutesValueChanged();
    Q_EMIT TimeErrorChanged();
    Q_EMIT PrimaryButtonEnabledChanged();
}

void DialogRequest::SetSecondsValue(const QString &value)
{
    if (value == m_SecondsValue)
        return;
    m_SecondsValue = value;
    Q_EMIT SecondsValueChanged();
    Q_EMIT TimeErrorChanged();
    Q_EMIT PrimaryButtonEnabledChanged();
}

void DialogRequest::SetMaxSeconds(int seconds)
{
    if (seconds == m_MaxSeconds)
        return;
    m_MaxSeconds = seconds;
    Q_EMIT TimeErrorChanged();
    Q_EMIT PrimaryButtonEnabledChanged();
}

QString DialogRequest::TimeError() const
{
    if (m_kind != Kind::TimeEditor || m_MaxSeconds < 0)
        return {};
    // Read as the dialog service reads the boxes; a text it does not read is not a time at all.
    const std::optional<int> minutes = DialogService::ReadTimeBox(m_MinutesValue);
    const std::optional<int> seconds = DialogService::ReadTimeBox(m_SecondsValue);
    // The limit itself still fits: with a maximum of 2700, 45:00 is 2700 and passes, while 45:01
    // is 2701 and is refused. A box that cannot be read gives no message here; the service then
    // reports the time as not accepted.
    if (!minutes || !seconds || qint64(*minutes) * 60 + *seconds <= m_MaxSeconds)
        return {};
    return UI::Format(Resources::PopupDialog::TimeEditor_OutOfPeriod(), UI::FormatTime(m_MaxSeconds));
}

void DialogRequest::SetColor(const QString &value)
{
    if (value == m_Color)
        return;
    m_Color = value;
    Q_EMIT ColorChanged();
}

void DialogRequest::Close(Result result)
{
    if (m_closed)
        return;
    if (result == Result::Primary && (m_texts.PrimaryButtonText.isEmpty() || !IsPrimaryButtonEnabled()))
        result = Result::None;
    // Runs before Closed is emitted, so the service finds the filled-in short name when it copies
    // the team back to the record.
    if (result == Result::Primary && m_kind == Kind::TeamDetails && m_Team && !ValidateText(m_Team->ShortName(), false))
        m_Team->setShortName(m_Team->Name());
    // Set before the signal, so a handler that calls Close again is ignored and IsOpen already
    // reads false.
    m_closed = true;
    m_result = result;
    Q_EMIT Closed(result);
}

bool DialogRequest::ValidateText(const QString &text, bool canBeEmpty)
{
    if (canBeEmpty)
        return true;
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

namespace {
bool AllDigits(const QString &text)
{
    // Takes ASCII 0 to 9 alone, where QChar::isDigit would also accept the digits of other
    // scripts. An empty text passes.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

bool DialogRequest::IsMinutesTextAllowed(const QString &text)
{
    return text.size() <= 4 && AllDigits(text);
}

bool DialogRequest::IsSecondsTextAllowed(const QString &text)
{
    if (!AllDigits(text))
        return false;
    if (text.isEmpty())
        return true;
    bool ok = false;
    // Leading zeros pass, as 007 reads as 7; a number too large for the type clears ok and is
    // refused.
    const qulonglong value = text.toULongLong(&ok);
    return ok && value <= 59;
}

} // namespace Kelvane::Client::Helpers
