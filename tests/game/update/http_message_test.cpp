/*
 * Tests the HTTP text layer without sockets: url parsing, request formatting and the incremental
 * response reader. Streams are fed to the reader in pieces of several sizes and then closed, and
 * the body or the error must not depend on where the cuts fall. Separate cases use small limits to
 * pin down the exact byte or header at which a response is refused.
 */
#include "game/update/http_message.h"

#include <gtest/gtest.h>

namespace rozu {
namespace {

/// The body, or "error: " and the reason, of a stream that arrives `step` bytes at a time and then closes.
std::string outcome(std::string_view stream, std::size_t step, HttpLimits limits = {}) {
  HttpResponseReader reader("GET", limits);
  // `step` must be at least 1 or the loop would not advance; substr shortens the last piece by
  // itself.
  for (std::size_t at = 0; at < stream.size(); at += step) reader.feed(stream.substr(at, step));
  reader.endOfStream();
  return reader.error() ? "error: " + *reader.error() : reader.response().content;
}

TEST(HttpUrl, ReadsPlainAddressesOnly) {
  EXPECT_EQ(HttpUrl::parse("http://a-b.c/"), (HttpUrl{"a-b.c", 80, "/"}));
  // The path ends at the space, so the line break and the text after it cannot end up in a
  // request.
  EXPECT_EQ(HttpUrl::parse("http://127.0.0.1:8080/x/y.3 z\r\nEvil: 1"), (HttpUrl{"127.0.0.1", 8080, "/x/y.3"}));
  // In turn: another scheme, no path, no host, no port after the colon, a port above 65535 and an
  // underscore in the host.
  for (const char* bad : {"https://a/", "http://a", "http:///x", "http://a:/", "http://a:65536/", "http://a_b/"}) {
    EXPECT_EQ(HttpUrl::parse(bad), std::nullopt) << bad;
  }
}

TEST(HttpRequest, IsStandardHttp) {
  const HttpRequest request{.url = "http://a:81/p", .method = "POST", .headers = {{"X-Id", "7"}}, .body = "hi"};
  // The whole text is compared, so the order of the headers is part of the expectation.
  EXPECT_EQ(formatHttpRequest(request, *HttpUrl::parse(request.url)),
            "POST /p HTTP/1.1\r\nConnection: close\r\nContent-Length: 2\r\nHost: a:81\r\nX-Id: 7\r\n\r\nhi");
}

TEST(HttpResponseReader, ReadsEveryKindOfBodyHoweverItIsCutAndRefusesLengthsPastTheLimit) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  const std::string chunked = ok + "transfer-encoding: Chunked\r\n\r\n";
  // Header names ignore case, a line without a colon is skipped, and bytes after the announced end
  // are dropped. Chunk sizes are hexadecimal, so "A;note=1" announces ten bytes. 67108864 is 64
  // MiB and still allowed, hence only incomplete, while one more is refused. Sixteen F digits
  // still fit 64 bits and count as too large; a one with sixteen zeros does not fit and is an
  // invalid size.
  const std::pair<std::string, std::string> cases[] = {
      {"\r\n" + ok + "no colon\r\nCONTENT-LENGTH:  4\r\n\r\na\r\nbEXTRA", "a\r\nb"},
      {ok + "Content-Length: 0\r\n\r\nEXTRA", ""},
      {ok + "\r\nuntil\r\nclose", "until\r\nclose"},
      {chunked + "3\r\nabc\r\nA;note=1\r\n0123456789\r\n0\r\n", "abc0123456789"},
      {chunked + "3\r\nabc\r\nzz\r\n", "error: Invalid chunk size."},
      {chunked + "-1\r\n", "error: Invalid chunk size."},
      {chunked + "3\r\nabc\r\n", "error: Incomplete response."},
      {chunked + "5\r\nabc", "error: Incomplete response."},
      {ok + "Content-Length: 9\r\n\r\nabc", "error: Incomplete response."},
      {ok + "Content-Le", "error: Incomplete response."},
      {"HTTP/1.1 200\r\n\r\n", "error: Invalid response."},
      {"hello there you\r\n\r\n", "error: Invalid response."},
      {"", "error: Invalid response."},
      // The real limits on a length, and lengths of more digits than any number holds.
      {ok + "Content-Length: 67108864\r\n\r\nabc", "error: Incomplete response."},
      {ok + "Content-Length: 67108865\r\n\r\nabc", "error: Response too large."},
      {ok + "Content-Length: 99999999999999999999\r\n\r\nabc", "error: Response too large."},
      {ok + "Content-Length: -99999999999999999999\r\n\r\nabc", "error: Response too large."},
      {ok + "Content-Length: many\r\n\r\nabc", "abc"},
      {chunked + "FFFFFFFFFFFFFFFF\r\n", "error: Response too large."},
      {chunked + "10000000000000000\r\n", "error: Invalid chunk size."},
  };
  for (const auto& [stream, expected] : cases) {
    // One byte at a time tests every possible cut, 7 falls at uneven places within lines, and 1000
    // delivers each stream whole.
    for (const std::size_t step : {1U, 7U, 1000U}) EXPECT_EQ(outcome(stream, step), expected) << stream;
  }
}

TEST(HttpResponseReader, FailsAsSoonAsAResponseExceedsItsLimits) {
  const std::string longLine = "error: Response line too long.";
  const std::string manyHeaders = "error: Too many headers.";
  const std::string large = "error: Response too large.";
  // `length` counts the line without its line break; the fixed start "HTTP/1.1 200 " takes 13 of
  // it.
  const auto status = [](std::size_t length) { return "HTTP/1.1 200 " + std::string(length - 13, 'K') + "\r\n"; };
  // Here "X: " takes 3, so header(32) just fits the limit of 32 and header(33) is one too long.
  const auto header = [](std::size_t length) { return "X: " + std::string(length - 3, 'v') + "\r\n"; };
  const std::string ok = status(15);
  const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
  // Limits apply before the data is complete: 200 bytes without a line break already fail, and an
  // announced length of 11 fails before any body. Lines without a colon count as headers, so the
  // fourth line is one too many. Chunks add up: 5 and 5 reach the limit of 10, while 6 and 5 fail
  // at the second size line.
  const std::pair<std::string, std::string> cases[] = {
      {status(32) + header(32) + "\r\nbody", "body"},
      {status(33) + "\r\n", longLine},
      {ok + header(33) + "\r\n", longLine},
      {ok + std::string(200, 'x'), longLine},
      {chunked + "1" + std::string(32, '0') + "\r\n", longLine},
      {ok + "A: 1\r\nB: 2\r\nC: 3\r\n\r\nbody", "body"},
      {ok + "A: 1\r\nB: 2\r\nC: 3\r\nno colon\r\n\r\nbody", manyHeaders},
      {ok + "Content-Length: 10\r\n\r\n0123456789", "0123456789"},
      {ok + "Content-Length: 11\r\n\r\n", large},
      {ok + "\r\n0123456789", "0123456789"},
      {ok + "\r\n0123456789X", large},
      {chunked + "5\r\nabcde\r\n5\r\nfghij\r\n0\r\n", "abcdefghij"},
      {chunked + "6\r\nabcdef\r\n5\r\n", large},
  };
  for (const auto& [stream, expected] : cases) {
    for (const std::size_t step : {1U, 7U, 1000U}) {
      EXPECT_EQ(outcome(stream, step, {.maxLineBytes = 32, .maxHeaders = 3, .maxBodyBytes = 10}), expected) << stream;
    }
  }
}

TEST(HttpResponseReader, MarksTheBodiesThatOnlyTheCloseEnds) {
  // Without a length or chunks, a broken connection looks just like a proper end, so the reader
  // marks such a body as unsized.
  const std::pair<std::string, bool> cases[] = {
      {"HTTP/1.1 200 OK\r\n\r\nuntil close", true},
      {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nsize", false},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n", false},
  };
  for (const auto& [stream, unsized] : cases) {
    HttpResponseReader reader("GET");
    reader.feed(stream);
    reader.endOfStream();
    EXPECT_EQ(reader.error(), std::nullopt);
    EXPECT_EQ(reader.response().unsized, unsized) << stream;
  }
}

TEST(HttpResponseReader, ExpectsNoBodyAfterHead) {
  HttpResponseReader reader("HEAD");
  reader.feed("HTTP/1.0 404 File not found\r\nContent-Length: 9\r\n\r\n");
  // Finished without endOfStream(): the length of 9 describes a body that a HEAD response does not
  // carry, so waiting for it would never end.
  ASSERT_TRUE(reader.finished());
  EXPECT_EQ(reader.response().code, 404);
  EXPECT_EQ(reader.response().reason, "File not found");
}

}  // namespace
}  // namespace rozu
