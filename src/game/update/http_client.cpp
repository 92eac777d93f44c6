#include "game/update/http_client.h"

#include "base/log.h"
#include "base/shield.h"
#include "engine/host/socket.h"

namespace rozu {
namespace {

constexpr int kStatusOk = 200;

// A meter keeps this share of itself each second and gains the rest from new bytes, so it settles at the true rate.
constexpr double kMeterMemory = 0.8;
constexpr double kMeterGain = 1 - kMeterMemory;

}  // namespace

/// One request on its own connection.
class HttpClient::Exchange {
 public:
  Exchange(HttpClient& client, const HttpRequest& request, const HttpUrl& url)
      : client_(client),
        socket_(url.host, url.port),
        unsent_(formatHttpRequest(request, url)),
        reader_(request.method) {}

  /// Moves as many bytes as the socket allows. Gives the result once there is one.
  std::optional<HttpResult> advance(base::Seconds step) {
    silence_ += step;
    if (socket_.poll() == kivo::Socket::State::Open) transfer();
    if (socket_.state() == kivo::Socket::State::Closed) reader_.endOfStream();

    if (reader_.finished()) return HttpResult{std::move(reader_.response()), reader_.error()};
    if (socket_.state() == kivo::Socket::State::Failed) return HttpResult{{}, socket_.error()};
    if (client_.patience_ > 0 && silence_ > client_.patience_) return HttpResult{{}, "Timed out."};
    return std::nullopt;
  }

 private:
  void transfer() {
    if (!unsent_.empty()) {
      const std::size_t sent = socket_.send(unsent_);
      unsent_.erase(0, sent);
      count(sent, client_.uploadSpeed_);
    }
    if (unsent_.empty()) {
      const std::string received = socket_.receive();
      reader_.feed(received);
      count(received.size(), client_.downloadSpeed_);
    }
  }

  void count(std::size_t bytes, double& meter) {
    meter += kMeterGain * static_cast<double>(bytes);
    if (bytes > 0) silence_ = 0;
  }

  HttpClient& client_;
  kivo::Socket socket_;
  std::string unsent_;
  HttpResponseReader reader_;
  base::Seconds silence_ = 0;
};

HttpClient::HttpClient(const base::Agent& parent, base::Seconds patience)
    : agent_(parent.child()), patience_(patience) {
  agent_.setInterval(1, [this] {
    downloadSpeed_ *= kMeterMemory;
    uploadSpeed_ *= kMeterMemory;
  });
}

void HttpClient::async_query(HttpRequest request, std::function<void(HttpResult)> onResponse) {
  base::log("{} {}", request.method, request.url);
  const std::optional<HttpUrl> url = HttpUrl::parse(request.url);
  if (!url) {
    agent_.setTimeout(0, [error = "Invalid url: " + request.url, done = std::move(onResponse)] { done({{}, error}); });
    return;
  }

  const base::Agent agent = agent_.child();
  Exchange& exchange = agent.make<Exchange>(*this, request, *url);
  agent.onFrame([agent, &exchange, done = std::move(onResponse)](base::Seconds, base::Seconds step) {
    std::optional<HttpResult> result = exchange.advance(step);
    if (!result) return;
    agent.remove();
    base::shielded("the handler of an HTTP response", [&] { done(std::move(*result)); });
  });
}

void HttpClient::get(std::string url, std::function<void(Fetched)> onData) {
  async_query({.url = std::move(url)}, [done = std::move(onData)](HttpResult result) {
    if (result.error) return done({{}, std::move(result.error)});
    HttpResponse& response = result.response;
    if (response.code != kStatusOk) return done({{}, fmt::format("{} {}", response.code, response.reason)});
    done({.content = std::move(response.content), .unsized = response.unsized});
  });
}

}  // namespace rozu
