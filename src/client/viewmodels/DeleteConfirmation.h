#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <source_location>

namespace Kelvane::Client::ViewModels {

// The one delete flow of the list and details pages: asks whether to delete the record of type
// `entityType` shown as "#<id>. <names>", logs the answer under `view` with the id (written at
// `caller`, as the page's member `member`, the name the page's answer records carry), and on a yes
// runs `remove`, unless `owner` was destroyed meanwhile. The record is fixed when the question is
// asked: the one named is the one deleted, whatever is selected when the operator answers. On a no
// (or a question that could not be shown) `declined` runs instead, under the same condition.
QCoro::Task<> AskThenDelete(QObject *owner, QString view, QString member, QString entityType, int id, QString names,
                            std::function<void()> remove, std::function<void()> declined = {},
                            std::source_location caller = std::source_location::current());

} // namespace Kelvane::Client::ViewModels
