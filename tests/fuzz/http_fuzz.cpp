// A response from a content server, cut anywhere, as the client's HTTP reader takes it.
#include "fuzz.h"
#include "game/update/http_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  // Limits small enough for short inputs to reach them.
  constexpr rozu::HttpLimits kTight{.maxLineBytes = 40, .maxHeaders = 3, .maxBodyBytes = 64};
  const std::pair<std::string_view, rozu::HttpLimits> readers[] = {{"GET", {}}, {"HEAD", {}}, {"GET", kTight}};
  for (const auto& [method, limits] : readers) {
    rozu::HttpResponseReader reader(method, limits);
    std::size_t fed = 0;
    for (const std::string_view piece : fuzz::pieces(bytes)) {
      if (reader.finished()) break;
      reader.feed(piece);
      fed += piece.size();
    }
    if (!reader.finished()) reader.endOfStream();
    fuzz::check(reader.finished(), "a reader that never finishes");
    if (!reader.error()) {
      const rozu::HttpResponse& response = reader.response();
      fuzz::check(response.content.size() <= fed, "more content than was received");
      fuzz::check(response.content.size() <= limits.maxBodyBytes, "more content than the limit");
      fuzz::check(response.headers.size() <= limits.maxHeaders, "more headers than the limit");
      fuzz::check(response.reason.size() < limits.maxLineBytes, "a status line longer than the limit");
      for (const auto& [name, value] : response.headers) {
        fuzz::check(name.size() + value.size() < limits.maxLineBytes, "a header line longer than the limit");
      }
      if (method == "HEAD") fuzz::check(response.content.empty(), "content in the answer to HEAD");
    }
  }
  // The status line of a redirect is one of the ways that an address reaches the client.
  if (const auto url = rozu::HttpUrl::parse(bytes)) {
    fuzz::check(!url->host.empty() && url->path.starts_with('/'), "an address without a host or a path");
  }
  return 0;
}
