#pragma once

#include "client/services/DialogRequest.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

class QJSEngine;
class QQmlEngine;

namespace Kelvane::Client::Helpers {

// The modal dialogs of the main window, one at a time. Each function builds a new request, hands
// it to the window's dialog host (which shows Current) and turns the way it closed into a result;
// none throws, and a failure counts as not confirmed.
//
// While a dialog is open, a confirmation that a service event asks for (goal after time, period
// end) and an error message wait in a queue and are shown when the open one closes; anything
// the operator asked for himself (a second press) is answered "not confirmed" at once.
class DialogService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Helpers::DialogRequest *Current READ Current NOTIFY CurrentChanged)

public:
    using TextResult = std::pair<bool, QString>;
    using TimeResult = std::pair<bool, int>;
    using TeamResult = std::pair<bool, Model::Data::Team *>;
    using LeagueResult = std::pair<bool, Model::Data::League *>;

    enum class Policy {
        DeclineWhenBusy,
        QueueWhenBusy,
    };

    [[nodiscard]] static DialogService *Instance();
    static DialogService *create(QQmlEngine *, QJSEngine *);

    // The dialog being shown, null when none is.
    [[nodiscard]] DialogRequest *Current() const { return m_current.data(); }
    // Dialogs waiting for the current one to close.
    [[nodiscard]] int QueuedCount() const { return int(m_queue.size()); }
    // Closes the open dialog unconfirmed, as Escape does, and the ones waiting behind it, so that
    // none takes its place: the main window is closing.
    void CloseAllUnconfirmed();

    // Not awaited by its callers; an absent message gives an empty body. The same message already
    // shown or waiting is not queued twice.
    static void ShowErrorDialogAsync(const QString &message);
    [[nodiscard]] static QCoro::Task<bool> ShowCompleteConfirmDialogAsync();
    [[nodiscard]] static QCoro::Task<bool> ShowNavigateToGamesListConfirmDialogAsync();
    [[nodiscard]] static QCoro::Task<bool> ShowPeriodCompleteConfirmDialog();
    [[nodiscard]] static QCoro::Task<bool> ShowGoalCongfirmDialogAsync();
    [[nodiscard]] static QCoro::Task<bool> ShowDeleteConfirmDialogAsync(QString entityType, QString item);
    // Information only: always false.
    [[nodiscard]] static QCoro::Task<bool> ShowActiveGameWarningDialogAsync();
    // Closes that warning, open or waiting: it belongs to the live games list, which is leaving.
    static void CloseActiveGameWarning();
    [[nodiscard]] static QCoro::Task<TextResult> ShowTickerTextUpdateDialogAsync(QString text);
    // The text comes back without leading and trailing white space.
    [[nodiscard]] static QCoro::Task<TextResult> ShowTechMessageDialogAsync();
    [[nodiscard]] static QCoro::Task<TextResult> ShowColorEditorDialogAsync(QString header, QString color);
    // Shows the whole minutes (3930 s as 65 and 30); gives minutes * 60 + seconds, empty boxes 0.
    // maxSeconds: the longest time the editor takes (the period's length); below 0 any time.
    [[nodiscard]] static QCoro::Task<TimeResult> ShowTimeEditorDialogAsync(int seconds, int maxSeconds = -1);

    // Create or edit a team or league. The dialog edits a copy; a confirmation copies the edited
    // values (name, short name, sport; name, English name) into the given record, which comes back
    // as the same object; anything else leaves it untouched. Without a record a new one is made
    // (a league's reset) and returned, confirmed or not: it has no parent, the caller owns it.
    // A record deleted while the dialog is open gives (false, null).
    [[nodiscard]] static QCoro::Task<TeamResult> ShowTeamDetailsDialog(Model::Data::Team *team, bool canSelectSport);
    [[nodiscard]] static QCoro::Task<LeagueResult> ShowLeagueDetailsDialog(Model::Data::League *league);

    // Reads a time box as the operator left it; nullopt for a text that is not a number.
    [[nodiscard]] static std::optional<int> ReadTimeBox(const QString &text);

Q_SIGNALS:
    void CurrentChanged();

private:
    explicit DialogService(QObject *parent = nullptr);

    // Shows the request now, queues it, or declines it; gives how it closed.
    static QCoro::Task<DialogRequest::Result> Run(DialogRequest *request, Policy policy);
    static QCoro::Task<bool> Confirm(DialogRequest::Texts texts, Policy policy);
    bool Admit(DialogRequest *request, Policy policy);
    void OnClosed(DialogRequest *request);

    QPointer<DialogRequest> m_current;
    QList<QPointer<DialogRequest>> m_queue;
};

} // namespace Kelvane::Client::Helpers
