#pragma once

#include <QList>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Kelvane::Client::Helpers {

// In-place merge of a bound list with fresh items, so that bound items keep their identity.
// The target is a QList or a bound list with Size(), At(i), RemoveAt(i) and Append(item); the
// source is anything iterable. comparer(targetItem, sourceItem) tells whether the two stand for
// the same thing, mapper(sourceItem) builds a new target item, updater(targetItem, sourceItem)
// refreshes a matched one (pass nullptr for none).
class IListExtensions
{
private:
    template <class T> static qsizetype SizeOf(const QList<T> &list) { return list.size(); }
    template <class L> static qsizetype SizeOf(const L &list) { return list.Size(); }
    template <class T> static T ItemAt(const QList<T> &list, qsizetype i) { return list.at(i); }
    template <class L> static auto ItemAt(const L &list, qsizetype i) { return list.At(static_cast<int>(i)); }
    template <class T> static void RemoveItemAt(QList<T> &list, qsizetype i) { list.removeAt(i); }
    template <class L> static void RemoveItemAt(L &list, qsizetype i) { list.RemoveAt(static_cast<int>(i)); }
    template <class T, class I> static void AppendItem(QList<T> &list, I &&item) { list.append(std::forward<I>(item)); }
    template <class L, class I> static void AppendItem(L &list, I &&item) { list.Append(std::forward<I>(item)); }

public:
    template <class Target>
    using ItemOf = std::remove_cvref_t<decltype(ItemAt(std::declval<const Target &>(), 0))>;

public:
    // Matched items are refreshed from their first matching source item; unmatched ones are
    // removed; source items that match nothing are mapped and appended in source order. Nothing
    // happens when either list is absent.
    template <class Target, class Source, class Comparer, class Mapper, class Updater = std::nullptr_t>
    static void UpdateItems(Target *target, const Source *source, Comparer comparer, Mapper mapper,
                            Updater updater = nullptr)
    {
        if (!target || !source)
            return;
        QList<ItemOf<Target>> itemsToRemove;
        UpdateExistingItemsAndIdentifyRemovedItems(*target, *source, comparer, updater, itemsToRemove);
        RemoveOldItemsFromTarget(*target, itemsToRemove);
        AddNewItemsToTarget(*target, *source, comparer, mapper);
    }

    template <class Target, class Source, class Comparer, class Updater>
    static void UpdateExistingItemsAndIdentifyRemovedItems(Target &target, const Source &source, Comparer &comparer,
                                                           Updater &updater, QList<ItemOf<Target>> &itemsToRemove)
    {
        for (qsizetype i = 0; i < SizeOf(target); ++i) {
            const ItemOf<Target> item = ItemAt(target, i);
            bool matched = false;
            for (const auto &candidate : source) {
                if (comparer(item, candidate)) {
                    matched = true;
                    if constexpr (!std::is_same_v<Updater, std::nullptr_t>)
                        updater(item, candidate);
                    break;
                }
            }
            if (!matched)
                itemsToRemove.append(item);
        }
    }

    template <class Target, class Item>
    static void RemoveOldItemsFromTarget(Target &target, const QList<Item> &itemsToRemove)
    {
        for (const Item &item : itemsToRemove) {
            for (qsizetype i = 0; i < SizeOf(target); ++i) {
                if (ItemAt(target, i) == item) {
                    RemoveItemAt(target, i);
                    break;
                }
            }
        }
    }

    template <class Target, class Source, class Comparer, class Mapper>
    static void AddNewItemsToTarget(Target &target, const Source &source, Comparer &comparer, Mapper &mapper)
    {
        using SourceItem = std::remove_cvref_t<decltype(*std::begin(source))>;
        QList<const SourceItem *> added;
        for (const auto &candidate : source) {
            bool matched = false;
            for (qsizetype i = 0; i < SizeOf(target) && !matched; ++i)
                matched = comparer(ItemAt(target, i), candidate);
            if (!matched)
                added.append(&candidate);
        }
        for (const SourceItem *item : added)
            AppendItem(target, mapper(*item));
    }

};

} // namespace Kelvane::Client::Helpers
