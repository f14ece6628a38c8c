#include "client/model/BaseDataModel.h"

#include <QSignalSpy>
#include <QTest>

using Kelvane::Client::Model::BaseDataModel;

namespace {

// A record with a plain text, a number with a default and a value derived from the number.
class Sample : public BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(QString, Name)
    KELVANE_PROPERTY(qint64, OperatorID, -1)
    KELVANE_PROPERTY_DECL(int, Time)
    KELVANE_READONLY_PROPERTY(QString, TimeText)

public:
    [[nodiscard]] int Time() const { return m_Time; }
    void setTime(int value)
    {
        // Set returns false for an equal value, so TimeText is raised only after a real change of
        // Time, and after Time's own name.
        if (Set(m_Time, value, "Time"))
            Notify("TimeText");
    }
    [[nodiscard]] QString TimeText() const { return QString::number(m_Time); }
    bool SetName(const QString &value) { return Set(m_Name, value, "Name"); }
    void NotifyAll() { Notify(""); }

private:
    int m_Time = 0;
};

// Keeps the order of emission, so a comparison with a list checks both which names were raised and
// their sequence.
QStringList names(const QSignalSpy &spy)
{
    QStringList out;
    for (const auto &args : spy)
        out << args.at(0).toString();
    return out;
}

} // namespace

class TestBaseDataModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textChangesAreToldApart_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("changed");
        QTest::newRow("null to null") << QString() << QString() << false;
        // QString's == treats null and empty as equal, yet the record has to count this as a
        // change.
        QTest::newRow("null to empty") << QString() << QStringLiteral("") << true;
        QTest::newRow("empty to null") << QStringLiteral("") << QString() << true;
        QTest::newRow("same text") << QStringLiteral("a") << QStringLiteral("a") << false;
        QTest::newRow("other text") << QStringLiteral("a") << QStringLiteral("b") << true;
    }

    void textChangesAreToldApart()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, changed);
        Sample sample;
        sample.SetName(from);
        QSignalSpy names_(&sample, &BaseDataModel::PropertyChanged);
        QSignalSpy notify(&sample, &Sample::NameChanged);
        QCOMPARE(sample.SetName(to), changed);
        // The comparison of texts below cannot tell null from empty, so nullness is checked on its
        // own.
        QCOMPARE(sample.Name().isNull(), to.isNull());
        QCOMPARE(sample.Name(), to);
        QCOMPARE(notify.count(), changed ? 1 : 0);
        QCOMPARE(names(names_), changed ? QStringList{QStringLiteral("Name")} : QStringList{});
    }

    void setStoresWithoutSubscribers()
    {
        Sample sample;
        QCOMPARE(sample.OperatorID(), -1);
        // No spy is attached here: storing and the returned result must not depend on anyone
        // listening.
        QVERIFY(sample.SetName(QStringLiteral("x")));
        sample.setOperatorID(7);
        QCOMPARE(sample.Name(), QStringLiteral("x"));
        QCOMPARE(sample.OperatorID(), 7);
    }

    void derivedNameFollowsItsOwn()
    {
        Sample sample;
        QSignalSpy spy(&sample, &BaseDataModel::PropertyChanged);
        QSignalSpy textSpy(&sample, &Sample::TimeTextChanged);
        sample.setTime(5);
        sample.setTime(5);
        sample.setOperatorID(-1);
        sample.setOperatorID(3);
        // The second setTime(5) repeats the stored value and -1 is already OperatorID's default,
        // so four calls leave three names: two from the first setTime and one from
        // setOperatorID(3).
        QCOMPARE(names(spy), (QStringList{QStringLiteral("Time"), QStringLiteral("TimeText"),
                                          QStringLiteral("OperatorID")}));
        QCOMPARE(textSpy.count(), 1);
        QCOMPARE(sample.property("TimeText").toString(), QStringLiteral("5"));
    }

    void notifyAllRaisesEveryProperty()
    {
        Sample sample;
        QSignalSpy spy(&sample, &BaseDataModel::PropertyChanged);
        QSignalSpy name(&sample, &Sample::NameChanged);
        QSignalSpy id(&sample, &Sample::OperatorIDChanged);
        QSignalSpy time(&sample, &Sample::TimeChanged);
        QSignalSpy text(&sample, &Sample::TimeTextChanged);
        QSignalSpy objectName(&sample, &QObject::objectNameChanged);
        sample.NotifyAll();
        QCOMPARE(names(spy), QStringList{QString()});
        // One call gives a single PropertyChanged but also reaches the four property signals of
        // Sample. The objectName property inherited from QObject stays out of it.
        QCOMPARE(name.count() + id.count() + time.count() + text.count(), 4);
        QCOMPARE(objectName.count(), 0);
    }

    void propertiesWorkThroughTheMetaObject()
    {
        Sample sample;
        QSignalSpy spy(&sample, &BaseDataModel::PropertyChanged);
        QVERIFY(sample.setProperty("Name", QStringLiteral("n")));
        QVERIFY(sample.setProperty("Time", 9));
        QCOMPARE(sample.Name(), QStringLiteral("n"));
        // TimeText in the list shows that setProperty went through setTime and did not write the
        // member directly.
        QCOMPARE(names(spy), (QStringList{QStringLiteral("Name"), QStringLiteral("Time"),
                                          QStringLiteral("TimeText")}));
    }

    void lifecycleHooksDoNothingInTheBase()
    {
        Sample sample;
        sample.SetName(QStringLiteral("kept"));
        // Attached after the name is set, so a count of zero speaks for Reset and Destroy alone.
        QSignalSpy spy(&sample, &BaseDataModel::PropertyChanged);
        sample.Reset();
        sample.Destroy();
        sample.Reset();
        QCOMPARE(sample.Name(), QStringLiteral("kept"));
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBaseDataModel)
#include "test_basedatamodel.moc"
