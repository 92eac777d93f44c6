#include "game/update/notice_board.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/host/files.h"
#include "game/shell/settings.h"
#include "game/update/http_client.h"

namespace rozu {
namespace {

constexpr std::string_view kLastSeen = "@data://board_cache/index.rev";

bool isOlder(std::string_view seen, std::string_view offered) {
  const auto seenNumber = base::parseNumber<std::uint64_t>(base::trim(seen));
  const auto offeredNumber = base::parseNumber<std::uint64_t>(base::trim(offered));
  return seenNumber && offeredNumber ? *seenNumber < *offeredNumber : seen < offered;
}

}  // namespace

void checkNoticeBoard(Fetcher& fetcher, kivo::Files& files, const Settings& settings,
                      std::function<void(bool isNew)> callback) {
  fetcher.get(settings.noticeRevisionUrl(), [&files, callback = std::move(callback)](const Fetched& offered) {
    if (offered.error) return callback(false);
    const std::optional<std::string> seen = files.read(kLastSeen);
    const bool isNew = seen && isOlder(seen->empty() ? "0" : *seen, offered.content);
    if (isNew || !seen) {
      if (const auto error = files.write(kLastSeen, offered.content)) base::log("{}: {}", kLastSeen, error.message());
    }
    callback(isNew);
  });
}

}  // namespace rozu
