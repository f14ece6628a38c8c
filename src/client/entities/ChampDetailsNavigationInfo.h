#pragma once

#include "client/model/data/Championship.h"

#include <QMetaType>

#include <memory>

namespace Kelvane::Client::Entities {

// What the championship page is opened with. The record is a snapshot taken when the navigation
// record is made, shared by its copies (the frame's history keeps one), so a page never edits the
// records of the page it came from.
class ChampDetailsNavigationInfo
{
    Q_GADGET
    Q_PROPERTY(Kelvane::Client::Model::Data::Championship *Championship READ Championship)
    Q_PROPERTY(bool IsEdit MEMBER IsEdit)
    Q_PROPERTY(bool IsNew MEMBER IsNew)

public:
    ChampDetailsNavigationInfo() = default;
    // A null championship gives a record without one.
    explicit ChampDetailsNavigationInfo(const Model::Data::Championship *championship, bool isEdit = false,
                                        bool isNew = false);

    [[nodiscard]] Model::Data::Championship *Championship() const { return m_championship.get(); }

    bool IsEdit = false;
    bool IsNew = false;

private:
    std::shared_ptr<Model::Data::Championship> m_championship;
};

} // namespace Kelvane::Client::Entities

Q_DECLARE_METATYPE(Kelvane::Client::Entities::ChampDetailsNavigationInfo)
