/*
 * Pushes the integers of stored answers to the edges of 32 bits, one field at a time, and runs
 * each changed answer through the sport's own decoder, record and service. The data function loads
 * a sport's fixture, collects the paths of its integers and builds a changed copy for each path
 * and extreme. The test then picks the sport by its index in the shared list and calls its runner,
 * which reports a problem as text. An empty text is the only sign of success, so a runner must
 * never fail silently.
 */
#include "api/datacontract/APIResponse.h"
#include "api/json/JsonCodec.h"
#include "client/model/data/BadmintonGame.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/BilliardGame.h"
#include "client/model/data/BoxingGame.h"
#include "client/model/data/CricketGame.h"
#include "client/model/data/DartsGame.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/model/data/KabaddiGame.h"
#include "client/model/data/RoundsGame.h"
#include "client/model/data/SoccerGame.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/data/TennisGame.h"
#include "client/model/data/VolleyballGame.h"
#include "client/model/gameservices/BadmintonService.h"
#include "client/model/gameservices/BasketballService.h"
#include "client/model/gameservices/BilliardService.h"
#include "client/model/gameservices/BoxingService.h"
#include "client/model/gameservices/CricketService.h"
#include "client/model/gameservices/DartsService.h"
#include "client/model/gameservices/FutsalPenaltyService.h"
#include "client/model/gameservices/FutsalService.h"
#include "client/model/gameservices/HockeyService.h"
#include "client/model/gameservices/IceBasketballService.h"
#include "client/model/gameservices/KabaddiService.h"
#include "client/model/gameservices/RoundsService.h"
#include "client/model/gameservices/SoccerService.h"
#include "client/model/gameservices/TableTennisService.h"
#include "client/model/gameservices/TennisService.h"
#include "client/model/gameservices/VolleyballService.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <limits>
#include <type_traits>

namespace Data = Kelvane::Client::Model::Data;
using namespace Kelvane::Client::Model::GameServices;
using Kelvane::Api::DataContract::APIResponse;

namespace {

using Runner = std::function<QString(const QByteArray &answer)>;

// Decodes the answer as the sport's client does, copies it into a record as the sport's service
// does, and runs the service's clock for a few seconds. Gives what went wrong, empty when nothing.
template <class TService>
QString Run(const QByteArray &answer)
{
    using TGame = std::remove_pointer_t<decltype(std::declval<TService &>().Game())>;
    using Contract = typename TGame::Contract;
    QString error;
    const auto envelope = Kelvane::Api::Json::ReadBytes<APIResponse<Contract>>(answer, &error);
    // An envelope that was read but carries no Data may leave the error text empty. The prefix
    // keeps the result non-empty even then, so it still counts as a failure.
    if (!envelope || !envelope->Data)
        return QStringLiteral("not decoded: ") + error;
    // The reference points into the envelope, which lives to the end of the function, so the
    // pointers handed to the record stay valid.
    const Contract &contract = *envelope->Data;
    TGame game(&contract);
    TService service(&game);
    game.Update(&contract);
    game.Update(&contract); // the second copy changes nothing, but goes through every comparison
    // For a service without a game clock this block is discarded at compile time, so its record
    // needs neither a play time flag nor a Time.
    if constexpr (std::is_base_of_v<GameWithTimerService, TService>) {
        game.setIsPlayTime(true);
        // Read after both updates, so it holds the extreme when the changed field is the clock
        // itself. From 2147483647 a wrapping tick would land on -2147483648, below this value, and
        // be reported. A clock that stands still passes.
        const qint64 before = game.Time();
        for (int second = 0; second < 3; ++second)
            service.OnGameTimerTick();
        // A clock only counts on: no wrap past the top of its range.
        if (game.Time() < before)
            return QStringLiteral("the clock went from %1 back to %2").arg(before).arg(game.Time());
    }
    return {};
}

// Pairs a fixture with the runner that can read it. The contract differs from sport to sport, so
// the type is fixed inside the runner and the list can hold them all alike.
struct Sport
{
    // File name below the fixtures' api folder, without the extension. Two services may share one,
    // as the futsal pair does.
    const char *Fixture;
    Runner Apply;
};

// The list is built once, on first use. A row stores only a position in it, so the order must be
// the same for the data function and the test.
const QList<Sport> &Sports()
{
    static const QList<Sport> sports{
        {"hockey", Run<HockeyService>},
        {"soccer", Run<SoccerService>},
        {"futsal", Run<FutsalService>},
        {"futsal", Run<FutsalPenaltyService>},
        {"basketball", Run<BasketballService>},
        {"basketballice", Run<IceBasketballService>},
        {"tennis", Run<TennisService>},
        {"tennistable", Run<TableTennisService>},
        {"volleyball", Run<VolleyballService>},
        {"badminton", Run<BadmintonService>},
        {"billiard", Run<BilliardService>},
        {"boxing", Run<BoxingService>},
        {"darts", Run<DartsService>},
        {"cricket", Run<CricketService>},
        {"kabaddi", Run<KabaddiService>},
        {"rounds", Run<RoundsService>},
    };
    return sports;
}

// A file that can't be opened ends the whole run. One that isn't a JSON object gives an empty
// object, which the check for empty paths in the data function then catches.
QJsonObject Fixture(const char *name)
{
    QFile file(QStringLiteral(KELVANE_FIXTURES_DIR "/api/%1.json").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The path of every integer in the value, as a list of object keys and array positions.
void IntegerPaths(const QJsonValue &value, QVariantList path, QList<QVariantList> &out)
{
    // The path is passed by value, so each branch extends its own copy and siblings don't disturb
    // each other. Strings, booleans and nulls add nothing, and an empty array gives no paths for
    // its elements.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            IntegerPaths(it.value(), path + QVariantList{it.key()}, out);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            IntegerPaths(array.at(i), path + QVariantList{int(i)}, out);
    } else if (value.isDouble() && value.toDouble() == double(qint64(value.toDouble()))) {
        // JSON has one number type, so being whole decides: 20 survives the trip through qint64
        // and is taken, while 1.5 becomes 1 and is left out.
        out.append(path);
    }
}

// Gives a copy of the value with the number at the end of the path. It walks down one step per
// call and rebuilds each container on the way back, so the caller's fixture stays as it was for
// the next row.
QJsonValue With(const QJsonValue &value, const QVariantList &path, qsizetype at, qint64 number)
{
    if (at == path.size())
        return QJsonValue(double(number));
    if (path.at(at).typeId() == QMetaType::QString) {
        QJsonObject object = value.toObject();
        const QString key = path.at(at).toString();
        object.insert(key, With(object.value(key), path, at + 1, number));
        return object;
    }
    QJsonArray array = value.toArray();
    const int index = path.at(at).toInt();
    // The index must already exist, which holds because the paths were collected from this same
    // fixture.
    array.replace(index, With(array.at(index), path, at + 1, number));
    return array;
}

// Makes a path readable in a row name: the keys "Data" and "Items", position 0 and key "ID" give
// "Data.Items.[0].ID".
QString PathText(const QVariantList &path)
{
    QStringList parts;
    for (const QVariant &part : path)
        parts << (part.typeId() == QMetaType::QString ? part.toString() : QStringLiteral("[%1]").arg(part.toInt()));
    return parts.join(QLatin1Char('.'));
}

} // namespace

// Every integer of every sport's answer at the edges of its 32-bit range (and at -1) is decoded,
// copied into the record and run through the clock without undefined behaviour (the sanitizer
// build stops at the first overflow).
class ExtremeValuesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;

private Q_SLOTS:
    // The factory is in place before the first service is constructed and stays until the test
    // object goes.
    void initTestCase() { m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>(); }

    void everyIntegerField_data()
    {
        QTest::addColumn<int>("sport");
        QTest::addColumn<QByteArray>("answer");
        const QList<qint64> extremes{std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min(), -1};
        for (int s = 0; s < Sports().size(); ++s) {
            const QJsonObject fixture = Fixture(Sports().at(s).Fixture);
            QList<QVariantList> paths;
            IntegerPaths(fixture.value(QLatin1String("Data")), {QStringLiteral("Data")}, paths);
            // Without this check a fixture with no integers would add no rows for its sport, and
            // the gap would go unnoticed.
            QVERIFY(!paths.isEmpty());
            for (const QVariantList &path : std::as_const(paths)) {
                for (const qint64 number : extremes) {
                    const QJsonObject changed = With(fixture, path, 0, number).toObject();
                    // The index in the name keeps the two futsal services apart, as they share
                    // fixture and paths.
                    QTest::addRow("%s %d %s=%lld", Sports().at(s).Fixture, s, qPrintable(PathText(path)), number)
                        << s << QJsonDocument(changed).toJson(QJsonDocument::Compact);
                }
            }
        }
    }

    void everyIntegerField()
    {
        QFETCH(int, sport);
        QFETCH(QByteArray, answer);
        const QString problem = Sports().at(sport).Apply(answer);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(ExtremeValuesTest)
#include "tst_extreme_values.moc"
