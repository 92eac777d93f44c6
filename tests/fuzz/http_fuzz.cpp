// A response from a content server, cut anywhere, as the client's HTTP reader takes it.
#include "fuzz.h"
#include "game/update/http_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  for (const std::string_view method : {"GET", "HEAD"}) {
    rozu::HttpResponseReader reader(method);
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
      if (method == "HEAD") fuzz::check(response.content.empty(), "content in the answer to HEAD");
    }
  }
  // The status line of a redirect is one of the ways that an address reaches the client.
  if (const auto url = rozu::HttpUrl::parse(bytes)) {
    fuzz::check(!url->host.empty() && url->path.starts_with('/'), "an address without a host or a path");
  }
  return 0;
}
