/*
 * Defines the constructor, which only hands the parent on to BasketballLikeFoulInfo.
 */
#include "client/model/data/IceBasketballFoulInfo.h"

namespace Kelvane::Client::Model::Data {

IceBasketballFoulInfo::IceBasketballFoulInfo(QObject *parent)
    : BasketballLikeFoulInfo(parent)
{
}

} // namespace Kelvane::Client::Model::Data
