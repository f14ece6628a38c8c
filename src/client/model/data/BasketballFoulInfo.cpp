/*
 * Hands the parent to the shared foul record, which keeps the state.
 */
#include "client/model/data/BasketballFoulInfo.h"

namespace Kelvane::Client::Model::Data {

BasketballFoulInfo::BasketballFoulInfo(QObject *parent)
    : BasketballLikeFoulInfo(parent)
{
}

} // namespace Kelvane::Client::Model::Data
