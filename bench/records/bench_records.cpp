// Copying a full answer of the large sport contracts into their records, as every command and
// poll does: once into a record that changes (alternating answers) and once unchanged.

#include "api/datacontract/APIResponse.h"
#include "api/json/JsonCodec.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/CricketGame.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/SoccerGame.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

namespace Response = Kelvane::Api::DataContract::Response;
using namespace Kelvane::Client::Model::Data;

namespace {

template <class Contract> Contract Fixture(const char *name)
{
    QFile file(QStringLiteral(KELVANE_FIXTURES_DIR "/api/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto answer = Kelvane::Api::Json::ReadBytes<Kelvane::Api::DataContract::APIResponse<Contract>>(file.readAll());
    return answer && answer->Data ? *answer->Data : Contract{};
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
        // Items that the list merges removed wait for the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

} // namespace

// Argument 0: the same answer again; 1: answers that alternate.
BENCHMARK(Soccer)->Arg(0)->Arg(1);
BENCHMARK(Futsal)->Arg(0)->Arg(1);
BENCHMARK(Hockey)->Arg(0)->Arg(1);
BENCHMARK(Basketball)->Arg(0)->Arg(1);
BENCHMARK(Cricket)->Arg(0)->Arg(1);
