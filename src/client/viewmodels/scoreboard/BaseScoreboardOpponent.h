#pragma once

#include "client/model/BaseDataModel.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

// One side of a board as a record of its own.
class BaseScoreboardOpponent : public Model::BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(QString, Name)
    KELVANE_PROPERTY(QString, Score)
    KELVANE_PROPERTY(QString, Color)

public:
    using BaseDataModel::BaseDataModel;
    void Reset() override;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
