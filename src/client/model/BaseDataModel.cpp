#include "client/model/BaseDataModel.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Kelvane::Client::Model {

namespace {

// A NOTIFY signal as moc emits it: the class that declares it and its index among that class's signals.
struct NotifySignal
{
    const QMetaObject *Declaring = nullptr;
    int LocalIndex = -1;
};

// What Notify needs of one property name of one class, looked up once: records notify by name on every
// answer, and the meta-object search per name was a large part of applying one.
struct NameEntry
{
    QString Name;
    NotifySignal Signal;
};

struct StringHash
{
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct ClassEntry
{
    std::unordered_map<std::string, NameEntry, StringHash, std::equal_to<>> Names;
    std::vector<NotifySignal> All;
    bool AllKnown = false;
};

NotifySignal notifySignalOf(const QMetaProperty &property)
{
    const QMetaMethod signal = property.notifySignal();
    if (!signal.isValid() || signal.parameterCount() != 0)
        return {};
    // moc numbers a class's signals first among its methods.
    return {signal.enclosingMetaObject(), signal.relativeMethodIndex()};
}

void emitSignal(QObject *sender, const NotifySignal &signal)
{
    if (signal.Declaring)
        QMetaObject::activate(sender, signal.Declaring, signal.LocalIndex, nullptr);
}

ClassEntry &classEntry(const QMetaObject *meta)
{
    // Records and view models live on the GUI thread; a cache per thread needs no lock all the same.
    thread_local std::unordered_map<const QMetaObject *, ClassEntry> classes;
    return classes[meta];
}

} // namespace

BaseDataModel::BaseDataModel(QObject *parent)
    : QObject(parent)
{
}

BaseDataModel::~BaseDataModel() = default;

void BaseDataModel::Destroy() {}

void BaseDataModel::Reset() {}

void BaseDataModel::Notify(QAnyStringView name)
{
    const QMetaObject *meta = metaObject();
    ClassEntry &entry = classEntry(meta);
    if (name.isEmpty()) {
        if (!entry.AllKnown) {
            // QObject's own objectName is not one of ours.
            for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
                const NotifySignal signal = notifySignalOf(meta->property(i));
                if (signal.Declaring)
                    entry.All.push_back(signal);
            }
            entry.AllKnown = true;
        }
        for (const NotifySignal &signal : entry.All)
            emitSignal(this, signal);
        Q_EMIT PropertyChanged(QStringLiteral(""));
        return;
    }
    // Names are ASCII property names, mostly literals: a UTF-16 name is narrowed for the look-up.
    std::string narrowed;
    const std::string_view key = name.visit([&narrowed](auto view) -> std::string_view {
        if constexpr (std::is_same_v<decltype(view), QStringView>) {
            narrowed = view.toString().toStdString();
            return narrowed;
        } else {
            return std::string_view(reinterpret_cast<const char *>(view.data()), size_t(view.size()));
        }
    });
    auto it = entry.Names.find(key);
    if (it == entry.Names.end()) {
        NameEntry named;
        named.Name = name.toString();
        const int index = meta->indexOfProperty(named.Name.toLatin1().constData());
        if (index >= QObject::staticMetaObject.propertyCount())
            named.Signal = notifySignalOf(meta->property(index));
        it = entry.Names.emplace(std::string(key), std::move(named)).first;
    }
    // Stays valid when a slot notifies other names meanwhile: the table's elements never move.
    const NameEntry &named = it->second;
    emitSignal(this, named.Signal);
    Q_EMIT PropertyChanged(named.Name);
}

} // namespace Kelvane::Client::Model
