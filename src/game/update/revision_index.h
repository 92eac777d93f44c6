#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rozu {

using Revision = std::uint64_t;

/// The revision of each path: what the content server offers, or what is installed here.
using RevisionIndex = std::map<std::string, Revision, std::less<>>;

/// Reads lines of "revision path". Nothing when the text lacks its "0 *end*" mark, as a cut-off file does.
[[nodiscard]] std::optional<RevisionIndex> parseIndex(std::string_view text);
[[nodiscard]] std::string formatIndex(const RevisionIndex& index);

/// A journal has the same lines and no end mark. A last line without its line feed is left out.
[[nodiscard]] RevisionIndex parseJournal(std::string_view text);
[[nodiscard]] std::string formatIndexLine(std::string_view path, Revision revision);

/// What follows the last "/" of a path: its file name.
[[nodiscard]] std::string_view lastComponent(std::string_view path);

/// Whether a path from the server stays inside the folder it is stored in: not absolute, no scheme, no "..".
[[nodiscard]] bool isSafeIndexPath(std::string_view path);

}  // namespace rozu
