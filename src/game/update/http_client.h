#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/agent.h"
#include "game/update/http_message.h"

namespace rozu {

/// The body of a "200" answer, or why there is none: "404 Not Found", or the socket's error.
struct Fetched {
  std::string content;
  std::optional<std::string> error = {};
  /// Only the end of the connection ended the content, so it may have been cut short (see `HttpResponse::unsized`).
  bool unsized = false;
};

/// Whatever can fetch a whole file by its address.
class Fetcher {
 public:
  virtual ~Fetcher() = default;

  /// Calls back exactly once, on a later frame.
  virtual void get(std::string url, std::function<void(Fetched)> onData) = 0;
};

/// A response of any status, or why the exchange failed.
struct HttpResult {
  HttpResponse response;
  std::optional<std::string> error = {};
};

/// HTTP/1.1 over plain TCP: one connection a request, polled once a frame, the whole body handed over in memory.
/// Destroying the client drops what is under way without calling back.
class HttpClient final : public Fetcher {
 public:
  /// An exchange fails after `patience` seconds without a byte moving; with 0 it waits for ever.
  explicit HttpClient(const base::Agent& parent, base::Seconds patience = 0);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// Calls back exactly once, on a later frame. An address that does not parse fails with "Invalid url: ...".
  void async_query(HttpRequest request, std::function<void(HttpResult)> onResponse);
  void get(std::string url, std::function<void(Fetched)> onData) override;

  /// Bytes a second over all exchanges, smoothed over about five seconds.
  [[nodiscard]] double getDownloadSpeed() const { return downloadSpeed_; }
  [[nodiscard]] double getUploadSpeed() const { return uploadSpeed_; }

 private:
  class Exchange;

  base::ScopedAgent agent_;
  base::Seconds patience_;
  double downloadSpeed_ = 0;
  double uploadSpeed_ = 0;
};

}  // namespace rozu
