/*
 * Keeps the plain fields of a user, filled from a contract or from another user. Construction
 * resets before it updates, so a user built without a contract has empty texts and not null ones.
 * A null source in a later update changes nothing.
 */
#include "client/model/data/User.h"

namespace Kelvane::Client::Model::Data {

User::User(const Api::DataContract::Response::UserContract *contract, QObject *parent)
    : BaseDataModel(parent)
{
    User::Reset();
    Update(contract);
}

void User::Reset()
{
    setID(0);
    setFirstName(QStringLiteral(""));
    setLastName(QStringLiteral(""));
    setLogin(QStringLiteral(""));
    setRole(QStringLiteral(""));
}

void User::Update(const Api::DataContract::Response::UserContract *contract)
{
    if (!contract)
        return;
    setID(contract->ID);
    setFirstName(contract->FirstName);
    setLastName(contract->LastName);
    setLogin(contract->Login);
    setRole(contract->Role);
}

void User::Update(const User *other)
{
    if (!other)
        return;
    setID(other->ID());
    setFirstName(other->FirstName());
    setLastName(other->LastName());
    setLogin(other->Login());
    setRole(other->Role());
}

} // namespace Kelvane::Client::Model::Data
