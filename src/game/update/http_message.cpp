#include "game/update/http_message.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/core.h>

#include "base/text.h"

namespace rozu {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kInvalidResponse = "Invalid response.";
constexpr std::string_view kInvalidChunk = "Invalid chunk size.";
constexpr std::string_view kShortBody = "Incomplete response.";
constexpr std::string_view kLongLine = "Response line too long.";
constexpr std::string_view kManyHeaders = "Too many headers.";
constexpr std::string_view kLargeBody = "Response too large.";

int lowerCase(char c) { return std::tolower(static_cast<unsigned char>(c)); }

std::optional<std::size_t> parseHexadecimal(std::string_view text) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Whether `text` is a decimal number, but of more digits than any length could have.
bool isOverflowingNumber(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc::result_out_of_range && end == text.data() + text.size();
}

}  // namespace

std::optional<HttpUrl> HttpUrl::parse(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (!url.starts_with(kScheme)) return std::nullopt;
  url = url.substr(kScheme.size(), url.find_first_of(kWhiteSpace) - kScheme.size());

  const std::size_t slash = url.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view authority = url.substr(0, slash);
  const std::size_t colon = authority.find(':');

  HttpUrl parsed{.host = std::string(authority.substr(0, colon)), .path = std::string(url.substr(slash))};
  const auto isHostLetter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '.' || c == '-'; };
  if (parsed.host.empty() || !std::ranges::all_of(parsed.host, isHostLetter)) return std::nullopt;
  if (colon != std::string_view::npos) {
    const auto port = base::parseNumber<std::uint16_t>(authority.substr(colon + 1));
    if (!port) return std::nullopt;
    parsed.port = *port;
  }
  return parsed;
}

bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
  return std::ranges::lexicographical_compare(a, b, {}, lowerCase, lowerCase);
}

std::string formatHttpRequest(const HttpRequest& request, const HttpUrl& url) {
  HttpHeaders headers = request.headers;
  headers["Host"] = url.port == HttpUrl{}.port ? url.host : fmt::format("{}:{}", url.host, url.port);
  // One connection serves one request, and a body without a length ends only when the server closes.
  headers["Connection"] = "close";
  if (request.body) headers["Content-Length"] = std::to_string(request.body->size());

  std::string text = fmt::format("{} {} HTTP/1.1\r\n", request.method, url.path);
  for (const auto& [name, value] : headers) text += fmt::format("{}: {}\r\n", name, value);
  return text.append(kLineEnd).append(request.body.value_or(""));
}

HttpResponseReader::HttpResponseReader(std::string_view requestMethod, HttpLimits limits)
    : hasBody_(requestMethod == "GET" || requestMethod == "POST"), limits_(limits) {}

void HttpResponseReader::feed(std::string_view bytes) {
  while (!bytes.empty() && !finished()) {
    if (!wantsLine()) {
      bytes.remove_prefix(readBody(bytes));
      continue;
    }
    line_ += bytes.front();
    bytes.remove_prefix(1);
    if (line_.ends_with(kLineEnd)) {
      readLine(std::string_view(line_).substr(0, line_.size() - kLineEnd.size()));
      line_.clear();
    } else if (line_.size() >= limits_.maxLineBytes + kLineEnd.size()) {
      fail(kLongLine);
    }
  }
}

void HttpResponseReader::endOfStream() {
  if (!line_.empty() && !finished()) readLine(line_);
  if (state_ == State::BodyUntilClose) state_ = State::Finished;
  if (!finished()) fail(state_ == State::StatusLine ? kInvalidResponse : kShortBody);
}

bool HttpResponseReader::wantsLine() const {
  return state_ != State::SizedBody && state_ != State::ChunkBody && state_ != State::BodyUntilClose;
}

void HttpResponseReader::readLine(std::string_view line) {
  if (state_ == State::StatusLine) {
    if (!line.empty()) readStatus(line);
  } else if (state_ == State::Headers) {
    line.empty() ? beginBody() : readHeader(line);
  } else if (state_ == State::ChunkSize) {
    readChunkSize(line);
  } else {
    state_ = State::ChunkSize;
  }
}

void HttpResponseReader::readStatus(std::string_view line) {
  const std::size_t beforeCode = line.find_first_of(kWhiteSpace);
  const std::size_t afterCode = line.find_first_of(kWhiteSpace, beforeCode + 1);
  if (beforeCode == 0 || afterCode == std::string_view::npos || afterCode + 1 == line.size()) {
    return fail(kInvalidResponse);
  }
  const auto code = base::parseNumber<std::uint16_t>(line.substr(beforeCode + 1, afterCode - beforeCode - 1));
  if (!code) return fail(kInvalidResponse);
  response_.code = *code;
  response_.reason = line.substr(afterCode + 1);
  state_ = State::Headers;
}

void HttpResponseReader::readHeader(std::string_view line) {
  if (++headerCount_ > limits_.maxHeaders) return fail(kManyHeaders);
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return;
  response_.headers[std::string(line.substr(0, colon))] = base::trim(line.substr(colon + 1));
}

void HttpResponseReader::beginBody() {
  const HttpHeaders& headers = response_.headers;
  const auto encoding = headers.find("Transfer-Encoding");
  const auto lengthText = headers.find("Content-Length");
  const auto length = lengthText != headers.end() ? base::parseNumber<long long>(lengthText->second) : std::nullopt;

  if (!hasBody_) {
    state_ = State::Finished;
  } else if (encoding != headers.end() && base::toLower(encoding->second) == "chunked") {
    state_ = State::ChunkSize;
  } else if (length) {
    expectBody(static_cast<std::size_t>(std::max(*length, 0LL)), State::SizedBody);
  } else if (lengthText != headers.end() && isOverflowingNumber(lengthText->second)) {
    fail(kLargeBody);
  } else {
    state_ = State::BodyUntilClose;
    response_.unsized = true;
  }
}

void HttpResponseReader::readChunkSize(std::string_view line) {
  const auto size = parseHexadecimal(base::trim(line.substr(0, line.find(';'))));
  if (!size) return fail(kInvalidChunk);
  expectBody(*size, State::ChunkBody);
}

void HttpResponseReader::expectBody(std::size_t bytes, State state) {
  if (bytes > limits_.maxBodyBytes - response_.content.size()) return fail(kLargeBody);
  missing_ = bytes;
  state_ = bytes > 0 ? state : State::Finished;
}

std::size_t HttpResponseReader::readBody(std::string_view bytes) {
  if (state_ != State::BodyUntilClose) {
    bytes = bytes.substr(0, missing_);
    missing_ -= bytes.size();
    if (missing_ == 0) state_ = state_ == State::ChunkBody ? State::ChunkEnd : State::Finished;
  } else if (bytes.size() > limits_.maxBodyBytes - response_.content.size()) {
    fail(kLargeBody);
    return bytes.size();
  }
  response_.content += bytes;
  return bytes.size();
}

void HttpResponseReader::fail(std::string_view reason) {
  error_ = reason;
  state_ = State::Finished;
}

}  // namespace rozu
