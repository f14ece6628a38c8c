#pragma once

#include "client/commands/RelayCommand.h"
#include "client/model/BaseDataModel.h"
#include "client/viewmodels/LanguageItem.h"
#include "client/viewmodels/RequestInFlight.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

namespace Kelvane::Client::Model {
class AccountModel;
}

namespace Kelvane::Client::ViewModels {

// The sign-in form: both fields required, the remembered login and password filled in, the
// language switch, and the way on to the live games once the service accepts the operator.
class AuthViewModel : public Model::BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(QString, Login)
    KELVANE_PROPERTY(QString, Pass)
    KELVANE_PROPERTY(bool, IsRemember, false)
    KELVANE_PROPERTY(QString, ErrorText)
    // The sign-in is on its way, from the press to the league's answer: a press meanwhile sends nothing.
    KELVANE_READONLY_PROPERTY(bool, IsSigningIn)
    Q_PROPERTY(Kelvane::Client::Entities::LanguageItem *Language READ Language WRITE setLanguage NOTIFY LanguageChanged)
    Q_PROPERTY(QList<QObject *> AvailableLanguages READ AvailableLanguagesObjects CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *LoginCommand READ LoginCommand CONSTANT)

public:
    // The session's account model.
    explicit AuthViewModel(QObject *parent = nullptr);
    explicit AuthViewModel(Model::AccountModel *account, QObject *parent = nullptr);
    ~AuthViewModel() override;

    [[nodiscard]] Entities::LanguageItem *Language() const { return m_Language; }
    // A new language reloads the sign-in page in it; the same one, or none, changes nothing.
    void setLanguage(Entities::LanguageItem *language);
    Q_SIGNAL void LanguageChanged();
    [[nodiscard]] const QList<Entities::LanguageItem *> &AvailableLanguages() const { return m_AvailableLanguages; }
    [[nodiscard]] QList<QObject *> AvailableLanguagesObjects() const;
    [[nodiscard]] Commands::ICommand *LoginCommand() const { return m_LoginCommand; }
    [[nodiscard]] bool IsSigningIn() const { return m_signIn.IsBusy(); }

    void RequestAuth();
    // Keeps the login, the tick and the password; a password the vault will not keep is logged as
    // a warning with the vault's reason and told to the operator once, as a notice.
    QCoro::Task<> SaveSettings();
    Q_INVOKABLE void Destroy() override;
    // The page has arrived (logged as NavigatedTo of "AuthView").
    Q_INVOKABLE void OnNavigatedTo();

    void AccountModel_LoggedIn();
    void AccountModel_LoginFailed(const QString &text);

private:
    QCoro::Task<> FillRememberedPassword();

    QPointer<Model::AccountModel> m_account;
    QList<QMetaObject::Connection> m_subscriptions;
    Commands::RelayCommand<> *m_LoginCommand = nullptr;
    QList<Entities::LanguageItem *> m_AvailableLanguages;
    Entities::LanguageItem *m_Language = nullptr;
    RequestInFlight m_signIn;
};

} // namespace Kelvane::Client::ViewModels
