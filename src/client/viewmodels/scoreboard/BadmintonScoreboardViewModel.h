#pragma once

#include "client/viewmodels/scoreboard/SetsScoreboardViewModel.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

// The badminton board: colours, names, scores, sets won, the serve and the sets so far; one look.
class BadmintonScoreboardViewModel : public SetsScoreboardViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the board windows")

public:
    BadmintonScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                                 QObject *parent = nullptr);
    // A board of its own copy of a badminton record.
    [[nodiscard]] static BaseScoreboardViewModel *Create(IScoreboardSession *session);
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
