#include "client/model/BaseDataModel.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace Kelvane::Client::Model {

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
    // QObject's own objectName is not one of ours.
    const int first = QObject::staticMetaObject.propertyCount();
    if (name.isEmpty()) {
        for (int i = first; i < meta->propertyCount(); ++i) {
            const QMetaMethod signal = meta->property(i).notifySignal();
            if (signal.isValid() && signal.parameterCount() == 0)
                signal.invoke(this, Qt::DirectConnection);
        }
        Q_EMIT PropertyChanged(QStringLiteral(""));
        return;
    }
    const QString text = name.toString();
    const int index = meta->indexOfProperty(text.toLatin1().constData());
    if (index >= first) {
        const QMetaMethod signal = meta->property(index).notifySignal();
        if (signal.isValid() && signal.parameterCount() == 0)
            signal.invoke(this, Qt::DirectConnection);
    }
    Q_EMIT PropertyChanged(text);
}

} // namespace Kelvane::Client::Model
