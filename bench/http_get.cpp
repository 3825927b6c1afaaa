// 1,000 sequential GETs on loopback through HttpClient (answer taken as JSON)
// against the same through a bare QNetworkAccessManager that reads the body
// and decodes it with QJsonDocument, in one run. Prints the ratio of the
// median times.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <thread>

#include "platform/net/http_client.h"

namespace {

constexpr int kRequests = 1000;

class Server {
 public:
  Server() {
    server_.Get("/hyService/ydh/1", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"([{"eventStation":"北京","time":"2024-01-01 10:00"}])", "application/json");
    });
    // Headers and body go out in separate writes; without this Nagle and
    // delayed acknowledgements would put some 40 ms into every answer.
    server_.set_tcp_nodelay(true);
    // One connection for the whole run, as with a real server.
    server_.set_keep_alive_max_count(1000000);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Server() {
    server_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/hyService/ydh/1"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

Server* server = nullptr;

void BM_HttpClient(benchmark::State& state) {
  const std::string url = server->url();
  for (auto _ : state) {
    for (int i = 0; i < kRequests; ++i) {
      QEventLoop loop;
      bool ok = false;
      HttpClient::shared().request(HttpMethod::GET, url)->onJson([&](HttpResult<JsonValue> r) {
        ok = r.isSuccess() && r.value().isArray();
        loop.quit();
      });
      loop.exec();
      if (!ok) state.SkipWithError("request failed");
    }
  }
}

void BM_BareNetworkManager(benchmark::State& state) {
  QNetworkAccessManager manager;
  const QUrl url(QString::fromStdString(server->url()));
  for (auto _ : state) {
    for (int i = 0; i < kRequests; ++i) {
      QEventLoop loop;
      bool ok = false;
      QNetworkReply* reply = manager.get(QNetworkRequest(url));
      QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        ok = reply->error() == QNetworkReply::NoError && QJsonDocument::fromJson(reply->readAll()).isArray();
        reply->deleteLater();
        loop.quit();
      });
      loop.exec();
      if (!ok) state.SkipWithError("request failed");
    }
  }
}

BENCHMARK(BM_BareNetworkManager)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_HttpClient)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// Keeps each run's time so that main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, std::vector<double>> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Server local;
  server = &local;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double client = median(reporter.times["BM_HttpClient"]);
  const double bare = median(reporter.times["BM_BareNetworkManager"]);
  if (bare > 0) {
    std::cout << kRequests << " GETs: HttpClient " << client << " ms, bare QNetworkAccessManager " << bare
              << " ms, ratio " << client / bare << " (goal: at most 1.1)\n";
  }
  HttpClient::shared().resetSessionForTesting();
  benchmark::Shutdown();
  return 0;
}
