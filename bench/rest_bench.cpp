// Measures the REST client against its floors:
//  - reading a 10,000-record answer into a RestResult, against QJsonDocument::fromJson alone;
//  - 1,000 sequential GETs through ApiRequest, against the same GETs through a bare
//    QNetworkAccessManager, both on a loopback server.
// Prints both ratios at the end.

#include "core/api/provider_controller.h"
#include "core/controller/account_service.h"
#include "core/controller/language_service.h"
#include "core/controller/setting_controller.h"
#include "core/module/run_configuration.h"
#include "tests/support/test_http_server.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QCoroNetworkReply>
#include <QCoroTask>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 10'000;
constexpr int kRequests = 1'000;
constexpr int kRepetitions = 10;

// The fastest repetition: on a shared machine the slower ones measure the neighbours.
double fastest(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}

QByteArray g_answer;
std::unique_ptr<TestHttpServer> g_server;

QByteArray makeAnswer(int records)
{
    QJsonArray results;
    for (int i = 0; i < records; ++i) {
        results.append(QJsonObject{
            {"__className", "Uye"},
            {"objectId", QStringLiteral("u%1").arg(i, 8, 10, QLatin1Char('0'))},
            {"createdAt", QJsonObject{{"__type", "Date"}, {"iso", "2024-03-01T09:15:00.000Z"}}},
            {"updatedAt", QJsonObject{{"__type", "Date"}, {"iso", "2024-05-12T17:40:21.512Z"}}},
            {"ad", "Ayşe"},
            {"soyad", QStringLiteral("Yılmaz %1").arg(i)},
            {"telefon", "+905551112233"},
            {"bakiye", 1250.75 + i},
            {"aktif", i % 3 != 0},
            {"sube", QJsonObject{{"__type", "Pointer"}, {"className", "Sube"}, {"objectId", "s001"}}},
            {"etiketler", QJsonArray{"vip", "sabah"}},
        });
    }
    const QJsonObject answer{{"success", true}, {"result", QJsonObject{{"count", records}}}, {"results", results}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

void BM_ParseFloor(benchmark::State &state)
{
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(g_answer);
        benchmark::DoNotOptimize(doc);
    }
}

void BM_ParseAnswer(benchmark::State &state)
{
    for (auto _ : state) {
        RestResult r = ApiRequest::parseAnswer(g_answer);
        if (r.items.size() != kRecords)
            state.SkipWithError("records lost");
        benchmark::DoNotOptimize(r);
    }
}

void dropFinishedReplies()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_GetBareNetwork(benchmark::State &state)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(RunConfiguration::current().apiBaseUrl + "/bench/ping"));
    for (const auto &header : QCoro::waitFor(ProviderController().getHeaders()))
        request.setRawHeader(header.first, header.second);
    auto once = [&]() -> QCoro::Task<QByteArray> {
        QNetworkReply *reply = network.get(request);
        co_await reply;
        QByteArray body = reply->readAll();
        reply->deleteLater();
        co_return body;
    };
    for (auto _ : state) {
        const QByteArray body = QCoro::waitFor(once());
        if (body.isEmpty())
            state.SkipWithError("no answer");
        dropFinishedReplies();
        g_server->clearRequests();
    }
}

void BM_GetApiRequest(benchmark::State &state)
{
    ApiRequest api;
    for (auto _ : state) {
        const RestResult r = QCoro::waitFor(api.get("bench", "ping"));
        if (!r.success)
            state.SkipWithError("call failed");
        dropFinishedReplies();
        g_server->clearRequests();
    }
}

BENCHMARK(BM_ParseFloor)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
BENCHMARK(BM_ParseAnswer)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetBareNetwork)->Unit(benchmark::kMicrosecond)->Iterations(kRequests)->Repetitions(kRepetitions)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetApiRequest)->Unit(benchmark::kMicrosecond)->Iterations(kRequests)->Repetitions(kRepetitions)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);

// Keeps the fastest repetition of each benchmark for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                fastestTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> fastestTimes;
};

void printRatio(const RatioReporter &reporter, const char *label, const char *numerator, const char *denominator,
                double target)
{
    const auto n = reporter.fastestTimes.find(numerator);
    const auto d = reporter.fastestTimes.find(denominator);
    if (n == reporter.fastestTimes.end() || d == reporter.fastestTimes.end() || d->second <= 0) {
        std::printf("ratio %s: not measured\n", label);
        return;
    }
    const double ratio = n->second / d->second;
    std::printf("ratio %s: %.2f (target <= %.1f%s)\n", label, ratio, target, ratio <= target ? "" : ", MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Repetitions of the compared benchmarks alternate, so that a busy moment of the machine
    // does not fall on one side only; arguments given on the command line come later and win.
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    // Everything on loopback: the server, the primary and secondary bases; nothing is probed.
    g_server = std::make_unique<TestHttpServer>();
    g_server->route("GET", "/api/bench/ping",
                    TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"pong", true}}}}));
    RunConfiguration &config = RunConfiguration::current();
    config.apiBaseUrl = g_server->baseUrl() + "/api";
    config.secondaryApiBaseUrl = config.apiBaseUrl;
    config.aiBaseUrl = config.apiBaseUrl;
    config.probeTargets = {};
    SettingController::setDeviceId(QStringLiteral("bench-device"));
    LanguageService::setCurrentLanguage(QStringLiteral("tr"));

    g_answer = makeAnswer(kRecords);
    std::printf("answer: %d records, %lld bytes\n", kRecords, static_cast<long long>(g_answer.size()));

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    printRatio(reporter, "parse/floor", "BM_ParseAnswer", "BM_ParseFloor", 1.5);
    printRatio(reporter, "get/bare", "BM_GetApiRequest", "BM_GetBareNetwork", 1.2);
    g_server.reset();
    return 0;
}
