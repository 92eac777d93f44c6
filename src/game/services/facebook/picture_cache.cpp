/*
 * Serves profile pictures from local copies and fetches a missing one over HTTP. A call either
 * answers from the copy or joins the waiting list of its file name; the first to join queues one
 * request, and `arrived` stores the content and answers everyone on that list. The file name alone
 * is the key, so addresses that end alike share one copy.
 */
#include "game/services/facebook/picture_cache.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/net/on_reply.h"
#include "game/shell/record_file.h"
#include "game/update/http_client.h"

namespace rozu {
namespace {

constexpr std::string_view kRecordUri = "@data://fbpicture.dat";

std::string localNameOf(std::string_view fileName) { return fmt::format("@data://fbcache/{}", fileName); }

/// Our HTTP client speaks no TLS.
std::string withPlainScheme(std::string_view address) {
  constexpr std::string_view kSecure = "https:";
  return address.starts_with(kSecure) ? fmt::format("http:{}", address.substr(kSecure.size())) : std::string(address);
}

bool staysInFolder(std::string_view fileName) {
  const auto isOdd = [](unsigned char byte) { return byte < ' ' || byte == '\\'; };
  return !fileName.empty() && fileName != "." && fileName != ".." && std::ranges::none_of(fileName, isOdd);
}

}  // namespace

PictureCache::PictureCache(kivo::Files& files, Fetcher& http)
    : files_(files), http_(http), fetched_(readRecordFile(files, kRecordUri)) {}

void PictureCache::download(std::string_view address, OnPicture onPicture) {
  const std::string fileName(address.substr(address.rfind('/') + 1));
  if (!staysInFolder(fileName)) return notify(onPicture, fmt::format("No file name in {}", address), "");
  if (fetched_.contains(fileName) && files_.exists(localNameOf(fileName))) {
    return notify(onPicture, std::nullopt, localNameOf(fileName));
  }

  if (!waiting_[fileName].join(std::move(onPicture))) return;
  slots_.run([this, url = withPlainScheme(address), fileName] {
    http_.get(url, [this, fileName](const Fetched& fetched) { arrived(fileName, fetched); });
  });
}

void PictureCache::arrived(const std::string& fileName, const Fetched& fetched) {
  slots_.release();
  // Taken out of the map before anyone is answered, so a callback that asks for this name again
  // starts a new list.
  auto callers = std::move(waiting_.extract(fileName).mapped());
  if (fetched.error) return callers.answer(fetched.error, "");

  const std::string localName = localNameOf(fileName);
  if (files_.write(localName, fetched.content)) return callers.answer("Cannot write uri " + localName, "");
  // Recorded only after the write succeeded; a failed one is downloaded again on the next request.
  writeRecordFile(files_, kRecordUri, fetched_.setNumber(fileName, 1));
  callers.answer(std::nullopt, localName);
}

}  // namespace rozu
