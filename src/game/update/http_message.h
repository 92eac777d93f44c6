#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rozu {

/// A plain "http://" address.
struct HttpUrl {
  std::string host;
  std::uint16_t port = 80;
  std::string path;  ///< From the first "/" up to the first white space.

  /// Nothing for any other form, "https://" and an address without a path included.
  [[nodiscard]] static std::optional<HttpUrl> parse(std::string_view url);

  bool operator==(const HttpUrl&) const = default;
};

struct HeaderNameLess {
  bool operator()(std::string_view a, std::string_view b) const;
};

/// Names keep their spelling and match in any case.
using HttpHeaders = std::map<std::string, std::string, HeaderNameLess>;

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  HttpHeaders headers = {};
  std::optional<std::string> body = {};
};

struct HttpResponse {
  int code = 0;
  std::string reason;
  HttpHeaders headers;
  std::string content;  ///< Read only for "GET" and "POST".
  /// The body had neither a length nor chunks, so only the peer's close ended it, and a cut connection would look the
  /// same: it may be short.
  bool unsized = false;
};

/// The bytes to send for `request`, whose address is `url`.
[[nodiscard]] std::string formatHttpRequest(const HttpRequest& request, const HttpUrl& url);

/// How much of a server's answer is believed before it counts as broken. The body's bound is many times the largest
/// file that the game downloads, the font of the first start.
struct HttpLimits {
  std::size_t maxLineBytes = std::size_t{8} << 10;  ///< The status line, a header or a chunk's size, without CR LF.
  std::size_t maxHeaders = 100;
  std::size_t maxBodyBytes = std::size_t{64} << 20;  ///< Chunked or not.
};

/// Reads one response from a stream that may be cut anywhere. A response beyond its limits fails as soon as that
/// shows, so nothing is held of it beyond them.
class HttpResponseReader {
 public:
  explicit HttpResponseReader(std::string_view requestMethod, HttpLimits limits = {});

  void feed(std::string_view bytes);
  /// The peer has closed. Afterwards the reader is always `finished`.
  void endOfStream();

  [[nodiscard]] bool finished() const { return state_ == State::Finished; }
  /// Why a finished response is of no use.
  [[nodiscard]] const std::optional<std::string>& error() const { return error_; }
  [[nodiscard]] HttpResponse& response() { return response_; }

 private:
  enum class State { StatusLine, Headers, SizedBody, ChunkSize, ChunkBody, ChunkEnd, BodyUntilClose, Finished };

  [[nodiscard]] bool wantsLine() const;
  void readLine(std::string_view line);
  void readStatus(std::string_view line);
  void readHeader(std::string_view line);
  void readChunkSize(std::string_view line);
  void beginBody();
  void expectBody(std::size_t bytes, State state);
  std::size_t readBody(std::string_view bytes);
  void fail(std::string_view reason);

  bool hasBody_;
  HttpLimits limits_;
  std::size_t headerCount_ = 0;
  State state_ = State::StatusLine;
  std::string line_;
  std::size_t missing_ = 0;  ///< Bytes still due of the sized body or of the current chunk.
  HttpResponse response_;
  std::optional<std::string> error_;
};

}  // namespace rozu
