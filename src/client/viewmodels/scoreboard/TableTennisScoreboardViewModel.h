#pragma once

#include "client/viewmodels/scoreboard/SetsScoreboardViewModel.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

// The table tennis board (also teqball): colours, names, serve, scores and sets; the scores are
// hidden while the match waits for its start.
class TableTennisScoreboardViewModel : public SetsScoreboardViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the board windows")

    KELVANE_READONLY_PROPERTY(bool, ShowScore)

public:
    TableTennisScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                                   QObject *parent = nullptr);
    // A board of its own copy of a table tennis record.
    [[nodiscard]] static BaseScoreboardViewModel *Create(IScoreboardSession *session);

    [[nodiscard]] bool ShowScore() const;

protected:
    void OnModelUpdated(const QString &propertyName) override;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
