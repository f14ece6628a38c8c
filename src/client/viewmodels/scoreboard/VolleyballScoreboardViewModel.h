#pragma once

#include "client/viewmodels/scoreboard/SetsScoreboardViewModel.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

// The volleyball boards (volleyball, beach volleyball, TeqVoly; three looks): sets won, the serve,
// and a status line while the game is complete or in a timeout.
class VolleyballScoreboardViewModel : public SetsScoreboardViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the board windows")

    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(bool, IsMatchScoreAvailable)

public:
    VolleyballScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                                  QObject *parent = nullptr);
    // A board of its own copy of a volleyball record.
    [[nodiscard]] static BaseScoreboardViewModel *Create(IScoreboardSession *session);

    [[nodiscard]] QString GameStatusText() const;
    [[nodiscard]] bool IsMatchScoreAvailable() const;

protected:
    void OnModelUpdated(const QString &propertyName) override;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
