#pragma once

#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Kelvane::Client::ViewModels::Scoreboard {

// The board of a penalty series: names, the series' score and one line naming the kind of series,
// which the board fills with the number of the current attempt.
class PenaltyScoreboardViewModel : public BaseScoreboardViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the board windows")
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)

public:
    // copy: a new, empty futsal record; the board takes the managed series over at once.
    PenaltyScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                               QObject *parent = nullptr);

    [[nodiscard]] static BaseScoreboardViewModel *Create(IScoreboardSession *session);

    // A resource text with at most one placeholder, the attempt's number.
    [[nodiscard]] QString GameStatusText() const;

protected:
    void OnModelUpdated(const QString &propertyName) override;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
