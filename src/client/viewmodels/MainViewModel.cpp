/*
 * Turns session signals into what the operator sees and what the log records. The constructor that
 * takes a model connects the account's signals and the refusal of the token to the handlers here.
 * Those handlers write action records, return to the sign-in page, show error dialogs, or pass the
 * user to the error reporter and the window title. No handler waits for another, and the title
 * itself carries the operator mark from one update to the next.
 */
#include "client/viewmodels/MainViewModel.h"

#include "client/model/AccountModel.h"
#include "client/model/AppModel.h"
#include "client/model/data/User.h"
#include "client/resources/Error.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/Log.h"
#include "utils/logging/errorreporting/ErrorReporter.h"
#include "utils/logging/model/ActionLogMessage.h"

#include <QJsonObject>

namespace Kelvane::Client::ViewModels {

using namespace Kelvane::Utils::Logging;
namespace LogModel = Kelvane::Utils::Logging::Model;
using Helpers::DialogService;
using Helpers::NavigationService;

// Matches "[operator:   17]" in any letter case, with at least one blank after the colon. The
// closing bracket makes the lazy digit group take the whole number.
const QRegularExpression MainViewModel::OperatorIdReg(QStringLiteral("\\[Operator\\:\\s+(\\d+?)\\]"),
                                                      QRegularExpression::CaseInsensitiveOption);

MainViewModel::MainViewModel(QObject *parent)
    : BaseDataModel(parent)
{
}

MainViewModel::MainViewModel(Model::AppModel *model, QObject *parent)
    : BaseDataModel(parent)
    , m_model(model)
{
    // The model must not be null here. The handlers still test m_model because the other
    // constructor leaves it null.
    Model::AccountModel *account = model->Account();
    connect(account, &Model::AccountModel::UserUpdated, this, qOverload<>(&MainViewModel::Account_UserUpdated));
    connect(account, &Model::AccountModel::UserUpdateFailed, this, &MainViewModel::Account_UserUpdateFailed);
    connect(account, &Model::AccountModel::LoggedIn, this, &MainViewModel::Account_LoggedIn);
    connect(account, &Model::AccountModel::LoggedOut, this, &MainViewModel::Account_LoggedOut);
    connect(model, &Model::AppModel::Unauthorized, this, &MainViewModel::Model_Unauthorized);
}

MainViewModel::~MainViewModel() = default;

void MainViewModel::Account_UserUpdated()
{
    const auto *user = m_model ? m_model->Account()->User() : nullptr;
    Account_UserUpdated(user ? user->ID() : 0, user ? user->Login() : QString());
}

QString MainViewModel::WithOperatorMark(const QString &title, qint64 userId)
{
    // With id 42, "Games" becomes "Games [Operator: 42]", and "Games [operator:  5]" becomes the
    // same, since the whole matched text is replaced and not just its digits.
    const QString mark = QStringLiteral("[Operator: %1]").arg(userId);
    const QRegularExpressionMatch match = OperatorIdReg.match(title);
    if (!match.hasMatch())
        return title + QLatin1Char(' ') + mark;
    QString result = title;
    result.replace(match.captured(0), mark, Qt::CaseSensitive);
    return result;
}

namespace {
// The default location is evaluated at the call, so a record points to the handler and not to this
// helper.
void LogAction(LogLevel level, LogModel::ActionType type, std::source_location where = std::source_location::current())
{
    LogEventBuilder(LogHelper::Loggers().APP, level, where)
        .Property(LogHelper::Properties().ACTION, LogModel::ActionLogMessage{type, {}, {}, {}})
        .Write();
}
} // namespace

void MainViewModel::Model_Unauthorized()
{
    // Logged before the page check, so repeated refusals are recorded even though the operator is
    // told once.
    LogAction(LogLevel::Warn, LogModel::ActionType::Unauthorized);
    // A second refusal (a poll that was already on its way) finds the sign-in page shown: the
    // operator has already been told.
    auto *frame = NavigationService::RootFrame();
    if (frame && frame->CurrentPage() == NavigationService::AuthView)
        return;
    NavigationService::GoAuthPage(true);
    DialogService::ShowErrorDialogAsync(Resources::Error::Unauthorized());
}

void MainViewModel::Account_LoggedOut()
{
    LogAction(LogLevel::Info, LogModel::ActionType::LoggedOut);
    NavigationService::GoAuthPage(true);
}

void MainViewModel::Account_LoggedIn()
{
    // Only the record is written here; AuthViewModel handles the same signal and opens the games
    // list.
    LogAction(LogLevel::Info, LogModel::ActionType::LoggedIn);
}

void MainViewModel::Account_UserUpdateFailed(const QString &text)
{
    DialogService::ShowErrorDialogAsync(text);
}

void MainViewModel::Account_UserUpdated(qint64 userId, const QString &login)
{
    ErrorReporting::ErrorReporter::Instance().ConfigureScope([&](ErrorReporting::Scope &scope) {
        // Id 0 is reported as empty text, so an update without a user overwrites the id and name
        // set before.
        scope.SetContext(QStringLiteral("user"),
                         QJsonObject{{QStringLiteral("id"), userId ? QString::number(userId) : QString()},
                                     {QStringLiteral("username"), login}});
    });
    auto *view = Platform::Window::ApplicationView::GetForCurrentView();
    // The current title is read back and its mark rewritten, so repeated updates do not pile up
    // marks. Without a user the mark shows 0.
    view->SetTitle(WithOperatorMark(view->Title(), userId));
}

} // namespace Kelvane::Client::ViewModels
