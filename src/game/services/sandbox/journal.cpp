/*
 * Appends tab-separated lines to a file through the environment's files, and renames that file on
 * construction once it has outgrown a limit. Failures are only logged, so callers carry on without
 * the record.
 */
#include "game/services/sandbox/journal.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "base/log.h"

namespace rozu::sandbox {
namespace {

constexpr std::uintmax_t kLargeFile = 1 << 20;

}  // namespace

Journal::Journal(const Environment& environment, std::string_view uri) : environment_(environment), uri_(uri) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(environment.files.locate(uri).value_or(""), missing);
  if (!missing && size > kLargeFile && environment.files.rename(uri, fmt::format("{}.old", uri))) {
    base::log("[sandbox] cannot move {} aside", uri);
  }
}

void Journal::add(std::string_view kind, const std::vector<std::string_view>& texts) const {
  std::string line = fmt::format("{}\t{}", environment_.clock.seconds(), kind);
  for (const std::string_view text : texts) {
    line += '\t';
    // Control bytes become spaces, so a tab or line break inside a text cannot split a field or a
    // line. The byte is unsigned because UTF-8 bytes from 0x80 up would be negative as signed
    // chars, and be blanked too.
    std::ranges::replace_copy_if(
        text, std::back_inserter(line), [](unsigned char byte) { return byte < ' '; }, ' ');
  }
  if (environment_.files.append(uri_, line + '\n')) base::log("[sandbox] cannot write {}", uri_);
}

}  // namespace rozu::sandbox
