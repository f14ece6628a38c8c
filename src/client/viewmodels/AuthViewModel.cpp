/*
 * Takes the operator from the filled-in form to an accepted or refused sign-in. The constructor
 * puts the stored login and tick into the form at once and starts a coroutine for the password.
 * RequestAuth checks the fields, starts storing or clearing the credentials and passes the sign-in
 * to the account model. The model's LoggedIn or AuthorizationFailed signal then ends the busy
 * state and opens the games list or an error dialog. The busy state in m_signIn ties these steps
 * together: it disables the command and is announced to QML on every flip.
 */
#include "client/viewmodels/AuthViewModel.h"

#include "client/model/AccountModel.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/resources/StringService.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/services/NotificationService.h"
#include "client/settings/Account.h"
#include "platform/UnhandledErrors.h"
#include "utils/logging/Log.h"
#include "utils/logging/model/ActionLogMessage.h"

namespace Kelvane::Client::ViewModels {

using namespace Kelvane::Utils::Logging;
namespace LogModel = Kelvane::Utils::Logging::Model;
using Entities::LanguageItem;
using Helpers::DialogService;
using Helpers::NavigationService;

namespace {

// Words for the warning in SaveSettings. Failed leaves the switch by its break and a number
// outside the enumerators matches no case, so both end as "failed".
QString VaultStatusName(Platform::VaultStatus status)
{
    switch (status) {
    case Platform::VaultStatus::Ok: return QStringLiteral("ok");
    case Platform::VaultStatus::NotFound: return QStringLiteral("not found");
    case Platform::VaultStatus::NoStore: return QStringLiteral("no store");
    case Platform::VaultStatus::AccessDenied: return QStringLiteral("access denied");
    case Platform::VaultStatus::Failed: break;
    }
    return QStringLiteral("failed");
}

} // namespace

AuthViewModel::AuthViewModel(QObject *parent)
    : AuthViewModel(App::Account(), parent)
{
}

AuthViewModel::AuthViewModel(Model::AccountModel *account, QObject *parent)
    : BaseDataModel(parent)
    , m_account(account)
    , m_signIn([this] {
        Notify("IsSigningIn");
        // The command is still null while the members are being initialised. Its condition reads
        // IsBusy, so its users must be told to ask again on each flip.
        if (m_LoginCommand)
            m_LoginCommand->OnCanExecuteChanged();
    })
{
    if (m_account) {
        m_subscriptions << connect(m_account, &Model::AccountModel::LoggedIn, this, &AuthViewModel::AccountModel_LoggedIn);
        m_subscriptions << connect(m_account, &Model::AccountModel::AuthorizationFailed, this,
                                   &AuthViewModel::AccountModel_LoginFailed);
    }
    // The command, like the language items below, is a child of this object and is destroyed with
    // it.
    m_LoginCommand = new Commands::RelayCommand<>([this] { RequestAuth(); }, [this] { return !m_signIn.IsBusy(); }, this);
    m_AvailableLanguages = {
        new LanguageItem(Enums::Language::Russian, QStringLiteral("ru"), Resources::App::AppLanguage_RU(), this),
        new LanguageItem(Enums::Language::English, QStringLiteral("en"), Resources::App::AppLanguage_EN(), this),
    };
    // The current language is preselected by its code. The member is assigned directly because
    // setLanguage would store the code again and navigate to the sign-in page. With no matching
    // code the selection stays null.
    const QString code = Services::StringService::LanguageCode();
    for (LanguageItem *item : m_AvailableLanguages) {
        if (item->Code() == code) {
            m_Language = item;
            break;
        }
    }
    m_ErrorText = QStringLiteral("");
    m_Login = Settings::Account::Login();
    m_IsRemember = Settings::Account::RememberAuth();
    m_Pass = QStringLiteral("");
    // Started after m_Pass is set to empty: a QCoro task runs at once up to its first real wait,
    // so it may fill the field before this call returns.
    Platform::FireAndForget(FillRememberedPassword());
}

AuthViewModel::~AuthViewModel()
{
    Destroy();
}

QCoro::Task<> AuthViewModel::FillRememberedPassword()
{
    // The page can be destroyed during the wait, so the member is touched afterwards only through
    // this guarded pointer.
    QPointer<AuthViewModel> self(this);
    const QString password = co_await Settings::Account::Password();
    // The operator may have typed one while the vault answered.
    if (self && self->m_Pass.isEmpty() && !password.isEmpty())
        self->setPass(password);
}

QList<QObject *> AuthViewModel::AvailableLanguagesObjects() const
{
    QList<QObject *> items;
    for (LanguageItem *item : m_AvailableLanguages)
        items << item;
    return items;
}

void AuthViewModel::setLanguage(LanguageItem *language)
{
    // None must stop here, because the item's code is read next. The code is stored before the
    // navigation so that the sign-in page comes up in the new language.
    if (!Set(m_Language, language, "Language") || !language)
        return;
    Services::StringService::SetLanguageCode(language->Code());
    NavigationService::GoAuthPage(false);
}

void AuthViewModel::RequestAuth()
{
    // A second press (or Enter) while the first sign-in is on its way would only sign in again.
    if (m_signIn.IsBusy())
        return;
    // The fields are not trimmed, so a password made of blanks counts as filled in.
    if (m_Login.isEmpty() || m_Pass.isEmpty()) {
        setErrorText(Resources::Error::SomeFieldsEmpty());
        return;
    }
    setErrorText(QStringLiteral(""));
    KLOG_INFO(LogHelper::Loggers().APP)
        .Property(LogHelper::Properties().ACTION,
                  LogModel::ActionLogMessage{LogModel::ActionType::Click, {}, QStringLiteral("RequestAuth"), {}})
        .Write();
    // The choice is acted on at the press, before the service answers: without the tick the stored
    // credentials are cleared even if this sign-in is then refused.
    if (m_IsRemember)
        Platform::FireAndForget(SaveSettings());
    else
        Platform::FireAndForget(Settings::Account::Clear());
    // The model is tested first, since without it no signal would come to end the busy state.
    if (m_account && m_signIn.TryBegin())
        m_account->Login(m_Login, m_Pass);
}

QCoro::Task<> AuthViewModel::SaveSettings()
{
    const QString login = m_Login;
    const QString password = m_Pass;
    const bool remember = m_IsRemember;
    // Login and tick are written before the wait, so they are kept whatever the vault answers
    // about the password.
    Settings::Account::SetLogin(login);
    Settings::Account::SetRememberAuth(remember);
    // Nothing of this object is used past the wait: the page may be gone by then.
    const Platform::VaultResult kept = co_await Settings::Account::SetPassword(password);
    if (kept.IsOk())
        co_return;
    // The login and the tick are kept; only the password will have to be typed again.
    KLOG_WARN(LogHelper::Loggers().APP)
        .Message(QStringLiteral("The password was not remembered: the credential vault refused it (%1): %2")
                     .arg(VaultStatusName(kept.Status), kept.ErrorText))
        .Write();
    Helpers::NotificationService::Show(Resources::App::AuthForm_PasswordNotKept_Title(),
                                       Resources::App::AuthForm_PasswordNotKept_Details());
}

void AuthViewModel::Destroy()
{
    // Clearing the list makes a second call harmless, which matters because the destructor calls
    // this again after a call from QML.
    for (const auto &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
}

void AuthViewModel::OnNavigatedTo()
{
    auto *frame = NavigationService::RootFrame();
    const QString page = frame ? frame->CurrentPage() : QString();
    KLOG_INFO(LogHelper::Loggers().APP)
        .Property(LogHelper::Properties().ACTION,
                  LogModel::ActionLogMessage{LogModel::ActionType::NavigatedTo, page.isEmpty() ? QStringLiteral("") : page, {}, {}})
        .Write();
}

void AuthViewModel::AccountModel_LoggedIn()
{
    m_signIn.End();
    NavigationService::GoGamesListPage();
}

void AuthViewModel::AccountModel_LoginFailed(const QString &text)
{
    m_signIn.End();
    DialogService::ShowErrorDialogAsync(text);
}

} // namespace Kelvane::Client::ViewModels
