/*
 * Passes the parent on; the property macros in the class hold the values.
 */
#include "client/model/data/PenaltyResult.h"

namespace Kelvane::Client::Model::Data {

PenaltyResult::PenaltyResult(QObject *parent)
    : BaseDataModel(parent)
{
}

} // namespace Kelvane::Client::Model::Data
