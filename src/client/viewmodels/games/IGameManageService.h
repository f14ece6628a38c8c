#pragma once

#include "api/enums/OpponentSide.h"
#include "client/model/BaseDataModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <utility>

namespace Kelvane::Client::ViewModels::Games {

// What a management view model asks of its sport's game service. Every command returns at once to
// a caller that does not await it; the answer arrives as a new state of the record.
class IGameManageService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IGameManageService() override = default;

    // The managed game record; its properties carry the names the pages bind.
    [[nodiscard]] virtual Model::BaseDataModel *GameRecord() const = 0;

    virtual void ManageGame() = 0;
    // Poll timer.
    virtual void StopUpdates() = 0;
    // The displayed game clock of the sports that run one (nothing for the others).
    virtual void StopGameTimer() = 0;

    virtual QCoro::Task<> Undo() = 0;
    virtual QCoro::Task<> Complete() = 0;
    virtual QCoro::Task<> UpdateTicker(QString text) = 0;
    // (success, the service's error text on failure)
    virtual QCoro::Task<std::pair<bool, QString>> SendMessage(QString text) = 0;
    virtual QCoro::Task<> UpdateColor(Api::Enums::OpponentSide side, QString color) = 0;
    virtual QCoro::Task<> EnableDangerMode() = 0;
    virtual QCoro::Task<> DisableDangerMode() = 0;

    // The score-history text with the given side's history first; empty while either is missing.
    [[nodiscard]] virtual QString BuildScoreHistory(Api::Enums::OpponentSide first) const = 0;

Q_SIGNALS:
    // The league service refused to hand the game over.
    void ManageGameFailed(const QString &message);
    // A command or a poll was refused or failed.
    void Error(const QString &message);
    // A good answer was copied into the record.
    void AnswerAccepted();
};

} // namespace Kelvane::Client::ViewModels::Games
