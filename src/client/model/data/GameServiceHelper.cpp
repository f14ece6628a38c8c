/*
 * Changes a record's shoot-out and removal lists to follow a source, and converts set scores
 * between item lists and text. Both list updates work through RecordList's Append, Replace and
 * Remove, so the lists are edited rather than rebuilt. The contract overload for removals passes
 * temporary records to the record overload, which does the comparing. Nothing is kept between
 * calls.
 */
#include "client/model/data/GameServiceHelper.h"

#include "client/model/data/PenaltyResult.h"
#include "client/model/data/RemovedPlayer.h"

#include <QSet>

namespace Kelvane::Client::Model::Data {

using Api::Enums::PenaltyShootResult;
using Model::Data::PenaltyResult;
using Model::Data::RemovedPlayer;

namespace {

constexpr int MinimumBullits = 5;

// The ID is the place's index in the list, which the tail removal below relies on.
PenaltyResult *NewPenalty(int id, PenaltyShootResult result)
{
    auto *entry = new PenaltyResult();
    entry->setID(id);
    entry->setResult(result);
    return entry;
}

// Writes a new entry at `slot` when its result differs (an entry is never changed in place).
void SetSlot(GameServiceHelper::PenaltyList *target, int slot, PenaltyShootResult value, bool always = false)
{
    // With `always` the entry is replaced even when its result already equals the value.
    if (always || target->At(slot)->Result() != value)
        target->Replace(slot, NewPenalty(slot, value));
}

// Collects first, then removes one by one in list order.
template <class T, class Predicate> void RemoveWhere(Model::Data::RecordList<T> *target, Predicate predicate)
{
    // Gathering ends before the first removal, so the list does not change while it is being
    // searched.
    QList<T *> doomed;
    for (T *entry : target->Items()) {
        if (predicate(entry))
            doomed.append(entry);
    }
    for (T *entry : doomed)
        target->Remove(entry);
}

void RemoveWhereIdAtLeast(GameServiceHelper::PenaltyList *target, int bound)
{
    RemoveWhere(target, [bound](const PenaltyResult *entry) { return entry->ID() >= bound; });
}

} // namespace

void GameServiceHelper::UpdateBullits(PenaltyList *target, const QList<PenaltyShootResult> *source)
{
    if (!target || !source)
        return;
    const int n = static_cast<int>(source->size());
    const int c = target->Size();
    // Growing or equal: with three places and five results, places 0 to 2 are replaced where they
    // differ and 3 and 4 are appended.
    if (c <= n) {
        for (int j = 0; j < n; ++j) {
            if (j < target->Size())
                SetSlot(target, j, source->at(j));
            else
                target->Append(NewPenalty(j, source->at(j)));
        }
        return;
    }
    // Shrinking to five or more: with eight places and six results, IDs 6 and 7 go, then places 0
    // to 5 are compared.
    if (n >= MinimumBullits) {
        RemoveWhereIdAtLeast(target, n);
        for (int j = 0; j < n && j < target->Size(); ++j)
            SetSlot(target, j, source->at(j));
        return;
    }
    // Shrinking below five: with seven places and three results, IDs 5 and 6 go first, then places
    // 0 to 2 take results and 3 and 4 become Unknown.
    if (target->Size() > MinimumBullits)
        RemoveWhereIdAtLeast(target, MinimumBullits);
    for (int j = 0; j < MinimumBullits; ++j) {
        const PenaltyShootResult value = j < n ? source->at(j) : PenaltyShootResult::Unknown;
        if (j >= target->Size())
            target->Append(NewPenalty(j, value));
        else
            SetSlot(target, j, value, j >= n);
    }
}

void GameServiceHelper::UpdateRemovedPlayers(RemovedList *target,
                                       const QList<Api::DataContract::Response::RemovedPlayerContract> *source)
{
    if (!target || !source)
        return;
    // Built only to carry the values into the record overload; not kept.
    QList<RemovedPlayer *> built;
    built.reserve(source->size());
    for (const auto &contract : *source)
        built.append(new RemovedPlayer(&contract));
    QList<const RemovedPlayer *> view(built.cbegin(), built.cend());
    UpdateRemovedPlayers(target, &view);
    // The record overload gives the target entries of its own, so these temporaries can be
    // deleted.
    qDeleteAll(built);
}

void GameServiceHelper::UpdateRemovedPlayers(RemovedList *target, const QList<const RemovedPlayer *> *source)
{
    if (!target || !source)
        return;
    // An empty source leaves this set empty, so every target entry is removed.
    QSet<int> ids;
    for (const RemovedPlayer *entry : *source)
        ids.insert(entry->ID());
    RemoveWhere(target, [&ids](const RemovedPlayer *entry) { return !ids.contains(entry->ID()); });
    for (const RemovedPlayer *entry : *source) {
        RemovedPlayer *match = nullptr;
        for (int i = 0; i < target->Size(); ++i) {
            RemovedPlayer *candidate = target->At(i);
            if (candidate->ID() == entry->ID() && candidate->Team() == entry->Team()) {
                match = candidate;
                break;
            }
        }
        if (match) {
            // Only the time is refreshed; a matched entry keeps its other values.
            match->setTime(entry->Time());
        } else {
            auto *added = new RemovedPlayer();
            added->Update(entry);
            target->Append(added);
        }
    }
}

void GameServiceHelper::RemoveCompletedPlayersTimers(RemovedList *target)
{
    if (!target)
        return;
    RemoveWhere(target, [](const RemovedPlayer *entry) { return entry->Time() == 0; });
}

bool GameServiceHelper::ParseScoreHistory(const QStringList *items, ScoreMap &home, ScoreMap &away)
{
    // Cleared before the null check, so a failed call leaves no old scores.
    home = ScoreMap();
    away = ScoreMap();
    if (!items)
        return false;
    for (int i = 0; i < items->size(); ++i) {
        const QStringList pieces = items->at(i).split(QLatin1Char(':'));
        // A skipped item still uses up its position: "25:20", "x", "18:25" give keys 0 and 2.
        if (pieces.size() != 2)
            continue;
        bool ok = false;
        const int homeValue = pieces.at(0).toInt(&ok);
        if (ok)
            home.insert(i, homeValue);
        const int awayValue = pieces.at(1).toInt(&ok);
        if (ok)
            away.insert(i, awayValue);
    }
    return true;
}

QString GameServiceHelper::BuildScoreHistory(const ScoreMap *home, const ScoreMap *away)
{
    if (!home || !away)
        return QString();
    QStringList items;
    // Keys are not written: scores under 0 and 2 come out as the first and second item.
    for (auto it = home->cbegin(); it != home->cend(); ++it) {
        const auto other = away->constFind(it.key());
        if (other == away->cend())
            continue;
        items.append(QString::number(it.value()) + QLatin1Char(':') + QString::number(other.value()));
    }
    return items.join(QLatin1Char(' '));
}

} // namespace Kelvane::Client::Model::Data
