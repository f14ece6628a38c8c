/*
 * Copies the ID, side and time of a removal into a bindable record, from a service answer or
 * another record; a null source leaves it unchanged.
 */
#include "client/model/data/RemovedPlayer.h"

namespace Kelvane::Client::Model::Data {

RemovedPlayer::RemovedPlayer(QObject *parent)
    : BaseDataModel(parent)
{
}

RemovedPlayer::RemovedPlayer(const Api::DataContract::Response::RemovedPlayerContract *contract, QObject *parent)
    : BaseDataModel(parent)
{
    // A null contract is allowed here: the new record then keeps its declared defaults.
    Update(contract);
}

void RemovedPlayer::Update(const Api::DataContract::Response::RemovedPlayerContract *contract)
{
    if (!contract)
        return;
    setID(contract->ID);
    setTeam(contract->Team);
    setTime(contract->Time);
}

void RemovedPlayer::Update(const RemovedPlayer *other)
{
    if (!other)
        return;
    setID(other->ID());
    setTeam(other->Team());
    setTime(other->Time());
}

} // namespace Kelvane::Client::Model::Data
