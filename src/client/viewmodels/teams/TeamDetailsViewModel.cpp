/*
 * Drives the page that creates or edits one team. setTeam gives the page a private copy of the
 * record for the form to change; Submit checks that copy, builds a request and hands it to the
 * teams model. The answer arrives as a signal: success ends the busy state and leaves the page,
 * failure ends it, shows the text and keeps the form. m_submit is busy from TryBegin until that
 * answer, and presses in between are ignored.
 */
#include "client/viewmodels/teams/TeamDetailsViewModel.h"

#include "client/entities/SportItem.h"
#include "client/entities/TeamDetailsNavigationInfo.h"
#include "client/helpers/UI.h"
#include "client/model/AppModel.h"
#include "client/model/TeamsModel.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/viewmodels/games/ActionLog.h"

namespace Kelvane::Client::ViewModels::Teams {

using Entities::SportItem;
using Entities::TeamDetailsNavigationInfo;
using Helpers::DialogService;
using Helpers::NavigationService;
namespace Texts = Resources;

namespace {
const QString ViewName = QStringLiteral("TeamDetailsView");
} // namespace

// With no app model the teams model is null: the page still opens and checks its fields, but sends
// nothing.
TeamDetailsViewModel::TeamDetailsViewModel(QObject *parent)
    : TeamDetailsViewModel(App::Model() ? App::Model()->Teams() : nullptr, parent)
{
}

TeamDetailsViewModel::TeamDetailsViewModel(Model::TeamsModel *teams, QObject *parent)
    : BaseDataModel(parent)
    , m_model(teams)
    , m_submit([this] { Notify("IsSubmitting"); })
{
    KELVANE_LOG_ACTION(ViewName, NavigatedTo, QString(), QString());
    m_SubmitCommand = new Commands::RelayCommand<>([this] { Submit(); }, {}, this);
    m_CancelCommand = new Commands::RelayCommand<>([this] { Cancel(); }, {}, this);
    m_GoBackCommand = new Commands::RelayCommand<>([this] { Cancel(); }, {}, this);
    m_GoSettingsCommand = new Commands::RelayCommand<>([this] { GoSettings(); }, {}, this);
    // Starts with a blank team, so bindings have a record to read before OnNavigatedTo runs. It
    // comes before the early return to hold without a teams model too.
    const Model::Data::Team empty;
    setTeam(&empty);
    if (!m_model)
        return;
    using T = Model::TeamsModel;
    m_subscriptions << connect(m_model, &T::TeamCreated, this, &TeamDetailsViewModel::Teams_Done);
    m_subscriptions << connect(m_model, &T::TeamCreateFailed, this, &TeamDetailsViewModel::Teams_Failed);
    m_subscriptions << connect(m_model, &T::TeamUpdated, this, &TeamDetailsViewModel::Teams_Done);
    m_subscriptions << connect(m_model, &T::TeamUpdateFailed, this, &TeamDetailsViewModel::Teams_Failed);
}

TeamDetailsViewModel::~TeamDetailsViewModel()
{
    Destroy();
}

void TeamDetailsViewModel::OnNavigatedTo(const QVariant &parameter)
{
    // The type has to match exactly, as no conversion is tried. On a mismatch the blank team from
    // the constructor stays in place as the new one.
    if (parameter.metaType() != QMetaType::fromType<TeamDetailsNavigationInfo>()) {
        setIsNew(true);
        return;
    }
    const auto info = parameter.value<TeamDetailsNavigationInfo>();
    setIsNew(info.IsNew);
    // A navigation record without a team keeps the current copy.
    if (info.Team())
        setTeam(info.Team());
    setIsEdit(info.IsEdit);
}

// Replaces the page's copy and moves the subscriptions to it. The old copy is disconnected first,
// so late changes to it no longer notify. Its deletion waits for the event loop, so it can still
// be read during this call, even as the source.
void TeamDetailsViewModel::setTeam(const Model::Data::Team *source)
{
    for (const auto &subscription : std::as_const(m_teamSubscriptions))
        disconnect(subscription);
    m_teamSubscriptions.clear();
    if (m_Team)
        m_Team->deleteLater();
    m_Team = new Model::Data::Team(this);
    m_Team->Update(source);
    m_teamSubscriptions << connect(m_Team, &Model::Data::Team::NameChanged, this, [this] {
        Notify("DisplayNamePlaceholder");
        Notify("PageTitle");
    });
    m_teamSubscriptions << connect(m_Team, &Model::Data::Team::SportChanged, this, [this] { Notify("SelectedSportIndex"); });
    // Sent only after the new copy is filled, so bindings that read at once get the new values.
    Notify("Team");
    Notify("DisplayNamePlaceholder");
    Notify("SelectedSportIndex");
    Notify("PageTitle");
}

void TeamDetailsViewModel::setIsNew(bool value)
{
    if (m_IsNew != value) {
        m_IsNew = value;
        Notify("IsNew");
    }
    Notify("PageTitle");
    Notify("SubmitTitle");
}

void TeamDetailsViewModel::setIsEdit(bool value)
{
    if (m_IsEdit != value) {
        m_IsEdit = value;
        Notify("IsEdit");
    }
    Notify("PageTitle");
    Notify("SubmitTitle");
}

QList<QObject *> TeamDetailsViewModel::AvailableSport() const
{
    QList<QObject *> sports;
    for (SportItem *sport : SportItem::All())
        sports.append(sport);
    return sports;
}

// Sports are compared by id rather than by pointer, so a team holding another object for the same
// sport still finds its row. No team, no sport or an unlisted id gives -1.
int TeamDetailsViewModel::SelectedSportIndex() const
{
    if (!m_Team || !m_Team->Sport())
        return -1;
    const QList<SportItem *> &all = SportItem::All();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i)->IdValue() == m_Team->Sport()->IdValue())
            return i;
    }
    return -1;
}

void TeamDetailsViewModel::SelectSport(int index)
{
    const QList<SportItem *> &all = SportItem::All();
    // An index outside the list, such as -1 for no selection, leaves the sport as it is. A change
    // comes back to the page through the SportChanged subscription.
    if (m_Team && index >= 0 && index < all.size())
        m_Team->setSport(all.at(index));
}

QString TeamDetailsViewModel::PageTitle() const
{
    // The edit title names the team it edits.
    return m_IsNew ? Texts::App::TeamDetails_New_Title()
                   : Helpers::UI::Format(Texts::App::TeamDetails_Edit_Title(), m_Team ? m_Team->Name() : QString());
}

QString TeamDetailsViewModel::SubmitTitle() const
{
    return m_IsNew ? Texts::App::CommonButton_Create() : Texts::App::CommonButton_Save();
}

// Callers must have checked m_Team, which is used here without a test. An empty short name falls
// back to the name: "Rovers" without a short name is sent as "Rovers" in both fields.
Api::DataContract::Request::TeamDetailsRequest TeamDetailsViewModel::BuildRequest() const
{
    Api::DataContract::Request::TeamDetailsRequest request;
    request.Name = m_Team->Name();
    request.ShortName = m_Team->ShortName().isEmpty() ? m_Team->Name() : m_Team->ShortName();
    request.Sport = static_cast<Api::Enums::Sport>(m_Team->Sport() ? m_Team->Sport()->IdValue() : 0);
    return request;
}

void TeamDetailsViewModel::Submit()
{
    if (m_IsNew)
        Create();
    else
        Save();
}

void TeamDetailsViewModel::Create()
{
    // Tested before logging, so an ignored press leaves no click entry.
    if (m_submit.IsBusy())
        return;
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("Create"), QString());
    if (!m_Team || m_Team->Name().trimmed().isEmpty() || !m_Team->Sport()) {
        DialogService::ShowErrorDialogAsync(Texts::Error::SomeFieldsEmpty());
        return;
    }
    // TryBegin comes last: a failed check or an absent model must not leave the page busy, since
    // no answer would come to end it.
    if (m_model && m_submit.TryBegin())
        m_model->Create(BuildRequest());
}

void TeamDetailsViewModel::Save()
{
    if (m_submit.IsBusy())
        return;
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("Save"), QString());
    // Stricter than Create: a sport whose id is zero or negative is refused as well.
    if (!m_Team || m_Team->Name().trimmed().isEmpty() || !m_Team->Sport() || m_Team->Sport()->IdValue() <= 0) {
        DialogService::ShowErrorDialogAsync(Texts::Error::SomeFieldsEmpty());
        return;
    }
    if (m_model && m_submit.TryBegin())
        m_model->Update(m_Team->ID(), BuildRequest());
}

void TeamDetailsViewModel::Cancel()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("Cancel"), QString());
    GoBackInFrame();
}

// Does nothing without a root frame or an earlier page, so the page then stays open.
void TeamDetailsViewModel::GoBackInFrame()
{
    auto *frame = NavigationService::RootFrame();
    if (frame && frame->CanGoBack())
        NavigationService::GoBack();
}

void TeamDetailsViewModel::GoSettings()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("TopPanel.Settings"), QString());
    NavigationService::GoSettingsPage();
}

// Cuts the signals of both the teams model and the team copy, so later answers do not reach the
// page. The destructor calls it as well; a repeated call finds empty lists and does nothing.
void TeamDetailsViewModel::Destroy()
{
    for (const auto &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
    for (const auto &subscription : std::as_const(m_teamSubscriptions))
        disconnect(subscription);
    m_teamSubscriptions.clear();
}

void TeamDetailsViewModel::Teams_Done()
{
    // Create and update share this handler, since both end in the same way.
    m_submit.End();
    GoBackInFrame();
}

void TeamDetailsViewModel::Teams_Failed(const QString &text)
{
    m_submit.End();
    DialogService::ShowErrorDialogAsync(text);
}

} // namespace Kelvane::Client::ViewModels::Teams
