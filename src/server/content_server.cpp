#include "server/content_server.h"

#include <algorithm>
#include <limits>

#include <httplib.h>

#include "base/disk.h"
#include "base/log.h"
#include "base/text.h"

namespace server {
namespace {

constexpr std::size_t kMaxRequestBytes = 4096;
constexpr std::string_view kEndOfRequest = "\r\n\r\n";
constexpr std::string_view kNoticeBoard = "/notice-board/";

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;

/// Whether a decoded path can only lead down from the root, and to nothing hidden.
bool staysBelowRoot(std::string_view path) {
  const auto isPlainName = [](std::string_view name) {
    const auto isOdd = [](unsigned char byte) { return byte < ' ' || byte == '\\'; };
    return !name.empty() && name.front() != '.' && std::ranges::none_of(name, isOdd);
  };
  return path.starts_with('/') && std::ranges::all_of(base::split(path.substr(1), '/'), isPlainName);
}

/// A request that has arrived whole, and the response to it.
class Exchange final : public httplib::Stream {
 public:
  explicit Exchange(std::string_view request) : request_(request) {}

  ssize_t read(char* bytes, std::size_t size) override {
    const std::size_t count = request_.copy(bytes, size);
    request_.remove_prefix(count);
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* bytes, std::size_t size) override {
    response.append(bytes, size);
    return static_cast<ssize_t>(size);
  }
  [[nodiscard]] bool is_readable() const override { return true; }
  [[nodiscard]] bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
  void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
  [[nodiscard]] socket_t socket() const override { return INVALID_SOCKET; }

  std::string response;

 private:
  std::string_view request_;
};

/// cpp-httplib speaks the HTTP, but over our own links: its threads could not be stepped by a test, and a few
/// peers that never read would tie them all up.
class Files final : private httplib::Server {
 public:
  explicit Files(server::Options options) : options_(std::move(options)) {
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      response.status = serve(request, response);
      return HandlerResponse::Handled;
    });
  }

  std::string respondTo(std::string_view request) {
    Exchange exchange(request);
    bool closed = false;
    process_request(exchange, true, closed, [](httplib::Request& parsed) { parsed.ranges.clear(); });
    return std::move(exchange.response);
  }

 private:
  int serve(const httplib::Request& request, httplib::Response& response) const {
    if (request.method != "GET" && request.method != "HEAD") return kMethodNotAllowed;
    const std::string& path = request.path;
    if (!staysBelowRoot(path)) return kBadRequest;
    const auto& root = path.starts_with(kNoticeBoard) ? options_.resourceDir : options_.contentDir;
    auto bytes = base::readFile(root / path.substr(1));
    if (!bytes) return kNotFound;
    response.body = std::move(*bytes);
    response.set_header("Content-Type",
                        path.ends_with(".html") ? "text/html; charset=utf-8" : "application/octet-stream");
    return kOk;
  }

  server::Options options_;
};

class Download final : public Receiver {
 public:
  Download(Link& link, Files& files) : link_(link), files_(files) {}

  void receive(std::string_view bytes) override {
    request_ += bytes;
    if (request_.size() > kMaxRequestBytes) return link_.finish();
    if (request_.find(kEndOfRequest) == std::string::npos) return;
    try {
      link_.send(files_.respondTo(request_));
    } catch (const std::exception& error) {
      base::log("[content] request not served: {}", error.what());
    }
    link_.finish();
  }

 private:
  Link& link_;
  Files& files_;
  std::string request_;
};

}  // namespace

Service contentService(const Options& options) {
  return {.accept = [files = std::make_shared<Files>(options)](
                        const std::shared_ptr<Link>& link) { return std::make_unique<Download>(*link, *files); },
          .idleLimit = std::chrono::seconds(20),
          .maxUnsentBytes = std::numeric_limits<std::size_t>::max()};
}

}  // namespace server
