#pragma once

#include "client/model/BaseDataModel.h"

#include <QRegularExpression>
#include <QString>

namespace Kelvane::Client::Model {
class AccountModel;
class AppModel;
}

namespace Kelvane::Client::ViewModels {

// The main window's own reactions to the session: back to the sign-in page on a refused token or
// a sign-out, the failure of loading the user's data, and the operator mark in the window title.
class MainViewModel : public Model::BaseDataModel
{
    Q_OBJECT

public:
    explicit MainViewModel(QObject *parent = nullptr);
    // Follows the session's account and the service's refusals of the token.
    explicit MainViewModel(Model::AppModel *model, QObject *parent = nullptr);
    ~MainViewModel() override;

    static const QRegularExpression OperatorIdReg;

    // The title with exactly one canonical "[Operator: {id}]" mark: an existing mark (any case,
    // any blanks) is rewritten, otherwise the mark is appended after one blank.
    [[nodiscard]] static QString WithOperatorMark(const QString &title, qint64 userId);

    void Model_Unauthorized();
    void Account_LoggedOut();
    void Account_LoggedIn();
    void Account_UserUpdateFailed(const QString &text);
    // The signed-in user's id and login (0 and empty without a user).
    void Account_UserUpdated(qint64 userId, const QString &login);
    void Account_UserUpdated();

private:
    Model::AppModel *m_model = nullptr;
};

} // namespace Kelvane::Client::ViewModels
