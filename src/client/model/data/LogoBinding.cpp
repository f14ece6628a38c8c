/*
 * Fills a logo record from a service answer or another record through the property setters, and
 * Reset puts it back to ID 0 and an empty URL; a null source changes nothing.
 */
#include "client/model/data/LogoBinding.h"

namespace Kelvane::Client::Model::Data {

LogoBinding::LogoBinding(QObject *parent)
    : BaseDataModel(parent)
{
}

void LogoBinding::Reset()
{
    setID(0);
    setURL(QStringLiteral(""));
}

void LogoBinding::Update(const Api::DataContract::Response::LogoBindingContract *contract)
{
    if (!contract)
        return;
    setID(contract->ID);
    setURL(contract->URL);
}

void LogoBinding::Update(const LogoBinding *other)
{
    if (!other)
        return;
    setID(other->ID());
    setURL(other->URL());
}

} // namespace Kelvane::Client::Model::Data
