// A record list read from QML: the records a page picks out of it stay the list's.
#include "client/model/data/RecordListModel.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QTest>

using Kelvane::Client::Model::Data::RecordList;

namespace {

class Item : public QObject
{
    Q_OBJECT
};

} // namespace

class TestRecordListQml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A page's script asks the list for a row, keeps it for a while and drops it; the garbage
    // collector must not take the record away from the list that still shows it.
    void pickedRecordOutlivesTheScript()
    {
        RecordList<Item> list;
        auto *first = new Item;
        auto *second = new Item;
        list.Append(first);
        list.Append(second);
        QPointer<Item> watched(first);
        {
            QQmlEngine engine;
            QJSEngine::setObjectOwnership(&list, QJSEngine::CppOwnership);
            engine.globalObject().setProperty(QStringLiteral("list"), engine.newQObject(&list));
            const QJSValue picked = engine.evaluate(QStringLiteral("(function() { var r = list.Get(0); return r !== null; })()"));
            QVERIFY(!picked.isError());
            QVERIFY(picked.toBool());
            engine.evaluate(QStringLiteral("list.Get(1); list.Get(0);"));
            engine.collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(watched);
            QCOMPARE(list.At(0), first);
        }
        // Nor when the engine itself goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched);
        QCOMPARE(list.At(1), second);
    }

    // Removed rows still go, and the list's end takes the rest with it.
    void removedAndRemainingRecordsAreDeletedOnce()
    {
        QPointer<Item> removed;
        QPointer<Item> kept;
        {
            RecordList<Item> list;
            removed = new Item;
            kept = new Item;
            list.Append(removed);
            list.Append(kept);
            list.RemoveAt(0);
            QCOMPARE(list.Size(), 1);
            // Replacing a row with the record it already holds keeps that record.
            list.Replace(0, kept);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!removed);
            QVERIFY(kept);
        }
        QVERIFY(!kept);
    }
};

QTEST_GUILESS_MAIN(TestRecordListQml)
#include "test_recordlist_qml.moc"
