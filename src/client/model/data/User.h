/*
 * Declares a user record made up of Qt properties, which can be reset or refreshed from two kinds
 * of source.
 */
#pragma once

#include "api/datacontract/response/UserContract.h"
#include "client/model/BaseDataModel.h"

namespace Kelvane::Client::Model::Data {

// The signed-in user. The contract's password field is never copied.
class User : public BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(int, ID, 0)
    KELVANE_PROPERTY(QString, FirstName)
    KELVANE_PROPERTY(QString, LastName)
    KELVANE_PROPERTY(QString, Login)
    KELVANE_PROPERTY(QString, Role)

public:
    explicit User(const Api::DataContract::Response::UserContract *contract = nullptr, QObject *parent = nullptr);

    void Reset() override;
    // A null pointer of either type is ignored, but a bare nullptr does not compile, as it fits
    // both overloads equally well.
    void Update(const Api::DataContract::Response::UserContract *contract);
    void Update(const User *other);
};

} // namespace Kelvane::Client::Model::Data
