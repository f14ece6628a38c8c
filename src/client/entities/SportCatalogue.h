#pragma once

#include "client/entities/SportItem.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace Kelvane::Client::Entities {

// The sports the client offers (SportItem::All), built on first use. Each is named by its text in
// the "Sport" file; a change of the interface language renames the items in place, so that records
// keep their item, and orders them by the new names. UI thread only.
class SportCatalogue : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] static SportCatalogue *Instance();

    [[nodiscard]] const QList<SportItem *> &Items() const { return m_items; }

Q_SIGNALS:
    // The items have their names in the new language, and Items its order.
    void Renamed();

private:
    SportCatalogue();
    // Each item its text in the current language, and the list in the order of those texts.
    void NameAndOrder();

    std::vector<std::pair<std::unique_ptr<SportItem>, QString (*)()>> m_entries;
    QList<SportItem *> m_items;
};

} // namespace Kelvane::Client::Entities
