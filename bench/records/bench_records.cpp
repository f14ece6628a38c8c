// Copying a full answer of the large sport contracts into their records, as every command and
// poll does: once into a record that changes (alternating answers) and once unchanged. The
// DecodeAndApply cases pay what one answer costs as a whole: its bytes decoded, then applied.

#include "api/datacontract/APIResponse.h"
#include "api/json/JsonCodec.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/CricketGame.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/SoccerGame.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>

#include <benchmark/benchmark.h>

namespace Response = Kelvane::Api::DataContract::Response;
using namespace Kelvane::Client::Model::Data;

namespace {

QByteArray FixtureBytes(const char *name)
{
    QFile file(QStringLiteral(KELVANE_FIXTURES_DIR "/api/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <class Contract> std::optional<Contract> Decode(const QByteArray &bytes)
{
    auto answer = Kelvane::Api::Json::ReadBytes<Kelvane::Api::DataContract::APIResponse<Contract>>(bytes);
    if (!answer || !answer->Data)
        return std::nullopt;
    return std::move(*answer->Data);
}

template <class Contract> Contract Fixture(const char *name)
{
    return Decode<Contract>(FixtureBytes(name)).value_or(Contract{});
}

// Deletes the items that the list merges let go. The filtered call alone would leave the spent
// entries in the thread's posted-event list (only an unfiltered call compacts it), and every later
// call would walk them again.
void DeletePosted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, 0);
}

// A second answer that differs from the first in the parts that are merged in place.
template <class Contract> Contract Moved(Contract contract)
{
    contract.Time += 1;
    contract.Score = QStringLiteral("9:9|") + contract.Score;
    if constexpr (requires { contract.RemovedPlayers; }) {
        if (contract.RemovedPlayers && !contract.RemovedPlayers->isEmpty())
            (*contract.RemovedPlayers)[0].Time -= 1;
    }
    if constexpr (requires { contract.OverPointsHistoryHome; }) {
        if (contract.OverPointsHistoryHome)
            contract.OverPointsHistoryHome->insert(99, 4);
    }
    return contract;
}

template <class Record, class Contract> void ApplyAnswer(benchmark::State &state, const char *fixture)
{
    const Contract first = Fixture<Contract>(fixture);
    const Contract second = state.range(0) ? Moved(first) : first;
    Record record;
    record.Update(&first);
    bool flip = false;
    for (auto _ : state) {
        record.Update(flip ? &second : &first);
        flip = !flip;
        DeletePosted();
    }
}

template <class Record, class Contract> void DecodeAndApply(benchmark::State &state, const char *fixture)
{
    const QByteArray firstBytes = FixtureBytes(fixture);
    const auto first = Decode<Contract>(firstBytes);
    if (!first) {
        state.SkipWithError("answer did not decode");
        return;
    }
    Kelvane::Api::DataContract::APIResponse<Contract> moved;
    moved.Status = QStringLiteral("OK");
    moved.Data = Moved(*first);
    const QByteArray secondBytes = Kelvane::Api::Json::WriteBytes(moved);
    const QByteArray &other = state.range(0) ? secondBytes : firstBytes;
    Record record;
    record.Update(&*first);
    bool flip = false;
    for (auto _ : state) {
        const auto contract = Decode<Contract>(flip ? other : firstBytes);
        record.Update(&*contract);
        flip = !flip;
        DeletePosted();
    }
}

void Soccer(benchmark::State &state) { ApplyAnswer<SoccerGame, Response::SoccerGameContract>(state, "soccer.json"); }
void Futsal(benchmark::State &state) { ApplyAnswer<FutsalGame, Response::FutsalGameContract>(state, "futsal.json"); }
void Hockey(benchmark::State &state) { ApplyAnswer<HockeyGame, Response::HockeyGameContract>(state, "hockey.json"); }
void Basketball(benchmark::State &state)
{
    ApplyAnswer<BasketballGame, Response::BasketballGameContract>(state, "basketball.json");
}
void Cricket(benchmark::State &state) { ApplyAnswer<CricketGame, Response::CricketGameContract>(state, "cricket.json"); }
void DecodeAndApplySoccer(benchmark::State &state)
{
    DecodeAndApply<SoccerGame, Response::SoccerGameContract>(state, "soccer.json");
}
void DecodeAndApplyFutsal(benchmark::State &state)
{
    DecodeAndApply<FutsalGame, Response::FutsalGameContract>(state, "futsal.json");
}
void DecodeAndApplyCricket(benchmark::State &state)
{
    DecodeAndApply<CricketGame, Response::CricketGameContract>(state, "cricket.json");
}

} // namespace

// Argument 0: the same answer again; 1: answers that alternate.
BENCHMARK(Soccer)->Arg(0)->Arg(1);
BENCHMARK(Futsal)->Arg(0)->Arg(1);
BENCHMARK(Hockey)->Arg(0)->Arg(1);
BENCHMARK(Basketball)->Arg(0)->Arg(1);
BENCHMARK(Cricket)->Arg(0)->Arg(1);
BENCHMARK(DecodeAndApplySoccer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeAndApplyFutsal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeAndApplyCricket)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
