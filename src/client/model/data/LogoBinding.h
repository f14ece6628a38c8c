/*
 * Declares a bindable ID and URL pair whose two Update overloads take either a service answer or
 * another record of this class.
 */
#pragma once

#include "api/datacontract/response/LogoBindingContract.h"
#include "client/model/BaseDataModel.h"

namespace Kelvane::Client::Model::Data {

// A championship's logo.
class LogoBinding : public BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(int, ID, 0)
    KELVANE_PROPERTY(QString, URL)

public:
    explicit LogoBinding(QObject *parent = nullptr);

    void Reset() override;
    void Update(const Api::DataContract::Response::LogoBindingContract *contract);
    void Update(const LogoBinding *other);
};

} // namespace Kelvane::Client::Model::Data
