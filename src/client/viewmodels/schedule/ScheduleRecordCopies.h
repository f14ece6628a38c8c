#pragma once

#include "client/model/data/Championship.h"
#include "client/model/data/League.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/ScheduleGame.h"
#include "client/model/data/Team.h"

namespace Kelvane::Client::ViewModels::Schedule {

// The schedule pages keep copies of the session models' records: a model empties its lists when
// it starts a load, and a page must not show records that are already gone.
[[nodiscard]] Model::Data::ScheduleGame *CopyOf(const Model::Data::ScheduleGame *game);

// The lists own their records without being their parents, and markup reads them through calls
// (Get): without this a record handed out so would belong to the script engine, which deletes it.
void KeepOwnership(QObject *record);

template <class T>
[[nodiscard]] T *CopyOf(const T *record)
{
    auto *copy = new T();
    copy->Update(record);
    KeepOwnership(copy);
    return copy;
}

// Empties `target` and fills it with copies of the records of `source`, in their order.
template <class T>
void RefillWithCopies(Model::Data::RecordList<T> *target, const Model::Data::RecordList<T> *source)
{
    target->Clear();
    if (!source)
        return;
    for (int i = 0; i < source->Size(); ++i)
        target->Append(CopyOf(source->At(i)));
}

// The first record of the list with the id, or null.
template <class T>
[[nodiscard]] T *FindById(const Model::Data::RecordList<T> *list, int id)
{
    for (int i = 0; list && i < list->Size(); ++i) {
        if (list->At(i)->ID() == id)
            return list->At(i);
    }
    return nullptr;
}

} // namespace Kelvane::Client::ViewModels::Schedule
