#pragma once

#include "client/model/data/User.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace Kelvane::Client::Model {

// Signs the operator in and out and keeps the signed-in user's record. Every operation is started
// and forgotten; its outcome comes back as one success or one failure event with a display text.
class AccountModel : public QObject
{
    Q_OBJECT

public:
    explicit AccountModel(QObject *parent = nullptr);
    ~AccountModel() override;

    // Created empty with the model and never replaced.
    [[nodiscard]] Data::User *User() const { return m_User; }

    // Only the latest of overlapping sign-ins takes effect; an earlier one that answers later is
    // dropped without an event.
    void Login(const QString &login, const QString &password);
    void UpdateUserInfo();
    // Removes the token; the user record and the "user" and "operator" log variables stay.
    void Logout();

Q_SIGNALS:
    void LoggedIn();
    void AuthorizationFailed(const QString &text);
    void UserUpdated();
    void UserUpdateFailed(const QString &text);
    void LoggedOut();

private:
    QCoro::Task<> LoginAsync(QString login, QString password);
    QCoro::Task<> UpdateUserInfoAsync();

    Data::User *m_User = nullptr;
    int m_loginAttempt = 0;
};

} // namespace Kelvane::Client::Model
