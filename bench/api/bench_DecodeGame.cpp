// Decoding a whole game answer from bytes: every poll (every 10 s, every second for tennis) and every
// command of the operator pays this once. Soccer and futsal have the largest contracts.
#include "api/datacontract/APIResponse.h"
#include "api/datacontract/response/FutsalGameContract.h"
#include "api/datacontract/response/SoccerGameContract.h"
#include "api/http/CredentialMask.h"
#include "api/json/JsonCodec.h"
#include "utils/logging/model/HttpRequestLogMessage.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Kelvane::Api;
using namespace Kelvane::Api::DataContract;
using namespace Kelvane::Api::DataContract::Response;

namespace {

QByteArray Fixture(const char *name)
{
    QFile file(QStringLiteral(KELVANE_FIXTURES_DIR "/api/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

QJsonValue LowerKeys(const QJsonValue &v)
{
    if (v.isObject()) {
        QJsonObject out;
        const QJsonObject obj = v.toObject();
        for (auto it = obj.begin(); it != obj.end(); ++it)
            out.insert(it.key().toLower(), LowerKeys(it.value()));
        return out;
    }
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue item : v.toArray())
            out.append(LowerKeys(item));
        return out;
    }
    return v;
}

template <class T>
void DecodeAnswer(benchmark::State &state, const char *fixture)
{
    const QByteArray bytes = Fixture(fixture);
    for (auto _ : state) {
        auto envelope = Json::ReadBytes<APIResponse<T>>(bytes);
        if (!envelope || !envelope->Data)
            state.SkipWithError("answer did not decode");
        benchmark::DoNotOptimize(envelope);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Same answer with every member name in other letter case: the slower, case-insensitive path.
template <class T>
void DecodeAnswerOtherCase(benchmark::State &state, const char *fixture)
{
    const QByteArray bytes = QJsonDocument(LowerKeys(QJsonDocument::fromJson(Fixture(fixture)).object()).toObject())
                                 .toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        auto envelope = Json::ReadBytes<APIResponse<T>>(bytes);
        if (!envelope || !envelope->Data)
            state.SkipWithError("answer did not decode");
        benchmark::DoNotOptimize(envelope);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

void BM_DecodeSoccerAnswer(benchmark::State &state)
{
    DecodeAnswer<SoccerGameContract>(state, "soccer.json");
}
void BM_DecodeFutsalAnswer(benchmark::State &state)
{
    DecodeAnswer<FutsalGameContract>(state, "futsal.json");
}
void BM_DecodeFutsalAnswerOtherCase(benchmark::State &state)
{
    DecodeAnswerOtherCase<FutsalGameContract>(state, "futsal.json");
}

// The form of an answer that the http log record keeps, written on the logging worker for every
// answer that is not private.
void BM_LogFormOfSoccerAnswer(benchmark::State &state)
{
    const auto envelope = Json::ReadBytes<APIResponse<SoccerGameContract>>(Fixture("soccer.json"));
    if (!envelope || !envelope->Data) {
        state.SkipWithError("answer did not decode");
        return;
    }
    for (auto _ : state) {
        QJsonValue logged = Http::MaskCredentials(Json::WriteForLog(*envelope));
        benchmark::DoNotOptimize(logged);
    }
}

// What the thread that awaited the answer pays for its log record: a copy of the answer handed over
// to be written later (and let go again, as the worker does once the line is out).
void BM_LogHandOverOfSoccerAnswer(benchmark::State &state)
{
    const auto envelope = Json::ReadBytes<APIResponse<SoccerGameContract>>(Fixture("soccer.json"));
    if (!envelope || !envelope->Data) {
        state.SkipWithError("answer did not decode");
        return;
    }
    for (auto _ : state) {
        auto later = Kelvane::Utils::Logging::Model::WrittenOnce([answer = *envelope]() -> std::optional<QJsonValue> {
            return Http::MaskCredentials(Json::WriteForLog(answer));
        });
        benchmark::DoNotOptimize(later);
    }
}

BENCHMARK(BM_DecodeSoccerAnswer);
BENCHMARK(BM_DecodeFutsalAnswer);
BENCHMARK(BM_DecodeFutsalAnswerOtherCase);
BENCHMARK(BM_LogFormOfSoccerAnswer);
BENCHMARK(BM_LogHandOverOfSoccerAnswer);
