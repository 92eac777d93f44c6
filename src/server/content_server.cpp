#include "server/content_server.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include <httplib.h>

#include "base/log.h"
#include "base/text.h"

namespace server {
namespace {

constexpr std::size_t kMaxRequestBytes = 4096;
/// A file goes out this much at a time, the next piece once the last has left: a peer costs no more than this,
/// whatever it asks for, and one that stops reading is dropped when it has taken nothing for the idle limit.
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;
constexpr std::size_t kMaxUnsentBytes = 2 * kPieceBytes;
/// Four pieces in flight go as fast as a phone takes them.
constexpr std::size_t kSystemSendBytes = 4 * kPieceBytes;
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

/// The response to one request: what cpp-httplib wrote, and the file that follows it, if any.
struct Answer {
  std::string head;
  std::optional<std::ifstream> body;
};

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
  /// The file to send after the response, which only gives its length.
  std::optional<std::ifstream> body;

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

  Answer respondTo(std::string_view request) {
    Exchange exchange(request);
    exchange_ = &exchange;
    bool closed = false;
    // Every request is answered as a HEAD, with the length of the file but none of it; a GET then has the file
    // streamed after the head.
    process_request(exchange, true, closed, [&exchange](httplib::Request& parsed) {
      parsed.ranges.clear();
      if (parsed.method == "GET") {
        parsed.method = "HEAD";
        exchange.body.emplace();
      }
    });
    exchange_ = nullptr;
    if (exchange.body && !exchange.body->is_open()) exchange.body.reset();
    return {std::move(exchange.response), std::move(exchange.body)};
  }

 private:
  int serve(const httplib::Request& request, httplib::Response& response) const {
    if (request.method != "HEAD") return kMethodNotAllowed;
    const std::string& path = request.path;
    if (!staysBelowRoot(path)) return kBadRequest;
    const auto& root = path.starts_with(kNoticeBoard) ? options_.resourceDir : options_.contentDir;
    const std::filesystem::path file = root / path.substr(1);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return kNotFound;
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream opened(file, std::ios::binary);
    if (error || !opened) return kNotFound;
    const char* type = path.ends_with(".html") ? "text/html; charset=utf-8" : "application/octet-stream";
    response.set_header("Accept-Ranges", "none");
    if (size == 0) {
      response.set_header("Content-Type", type);
    } else {
      response.set_content_provider(size, type, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    }
    if (auto& body = exchange_->body) body = std::move(opened);
    return kOk;
  }

  server::Options options_;
  /// The one being answered.
  Exchange* exchange_ = nullptr;
};

class Download final : public Receiver {
 public:
  /// `piece` is shared by all downloads: sending copies it, so each holds only what waits to go out.
  Download(Link& link, Files& files, std::string& piece) : link_(link), files_(files), piece_(piece) {}

  Heard receive(std::string_view bytes) override {
    if (answered_) return {};
    request_ += bytes;
    if (request_.size() > kMaxRequestBytes) {
      link_.finish();
      return {};
    }
    if (request_.find(kEndOfRequest) == std::string::npos) return {.unfinishedBytes = request_.capacity()};
    answered_ = true;
    try {
      Answer answer = files_.respondTo(request_);
      base::release(request_);
      body_ = std::move(answer.body);
      link_.send(answer.head);
    } catch (const std::exception& error) {
      base::log("[content] request not served: {}", error.what());
    }
    if (!body_) link_.finish();
    return {.whole = true};
  }

  void drained() override {
    if (!body_) return;
    piece_.resize(kPieceBytes);
    body_->read(piece_.data(), static_cast<std::streamsize>(piece_.size()));
    piece_.resize(static_cast<std::size_t>(body_->gcount()));
    // Sending may call nothing back, so the piece can be reused at once.
    if (!piece_.empty()) link_.send(piece_);
    if (!*body_) {
      body_.reset();
      link_.finish();
    }
  }

 private:
  Link& link_;
  Files& files_;
  std::string request_;
  bool answered_ = false;
  std::optional<std::ifstream> body_;
  std::string& piece_;
};

}  // namespace

Service contentService(const Options& options, std::size_t maxLinks) {
  return {
      .accept = [files = std::make_shared<Files>(options), piece = std::make_shared<std::string>()](
                    const std::shared_ptr<Link>& link) { return std::make_unique<Download>(*link, *files, *piece); },
      .idleLimit = std::chrono::seconds(20),
      .requestDeadline = options.limits.requestDeadline,
      .maxUnsentBytes = kMaxUnsentBytes,
      .systemSendBytes = kSystemSendBytes,
      .maxLinks = maxLinks,
      .maxLinksPerAddress = options.limits.connectionsPerAddress,
      .maxUnfinishedBytes = options.limits.unfinishedRequestBytes};
}

}  // namespace server
