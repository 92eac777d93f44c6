#include "game/update/revision_index.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"

namespace rozu {
namespace {

constexpr std::string_view kEndMark = "*end*";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr auto kNowhere = std::string_view::npos;

struct Entry {
  Revision revision;
  std::string_view path;
};

/// The first run of digits in the line that is followed by a white space and a path. What comes before is skipped.
std::optional<Entry> readEntry(std::string_view line) {
  while (line.ends_with('\r')) line.remove_suffix(1);
  if (const std::size_t lastReturn = line.rfind('\r'); lastReturn != kNowhere) line.remove_prefix(lastReturn + 1);

  for (std::size_t start = line.find_first_of(kDigits); start != kNowhere;) {
    const std::size_t end = line.find_first_not_of(kDigits, start);
    if (end == kNowhere || end + 1 == line.size()) break;
    const std::optional<Revision> revision = base::parseNumber<Revision>(line.substr(start, end - start));
    if (revision && kWhiteSpace.find(line[end]) != kNowhere) return Entry{*revision, line.substr(end + 1)};
    start = line.find_first_of(kDigits, end);
  }
  return std::nullopt;
}

/// Returns whether the end mark was reached.
bool readEntries(std::string_view text, RevisionIndex& index) {
  for (std::size_t end = text.find('\n'); end != kNowhere; end = text.find('\n')) {
    const std::optional<Entry> entry = readEntry(text.substr(0, end));
    text.remove_prefix(end + 1);
    if (!entry) continue;
    if (entry->path == kEndMark) return true;
    index.insert_or_assign(std::string(entry->path), entry->revision);
  }
  return false;
}

}  // namespace

std::optional<RevisionIndex> parseIndex(std::string_view text) {
  RevisionIndex index;
  if (!readEntries(text, index)) return std::nullopt;
  return index;
}

RevisionIndex parseJournal(std::string_view text) {
  RevisionIndex index;
  readEntries(text, index);
  return index;
}

std::string formatIndexLine(std::string_view path, Revision revision) { return fmt::format("{} {}\n", revision, path); }

std::string formatIndex(const RevisionIndex& index) {
  std::string text;
  for (const auto& [path, revision] : index) text += formatIndexLine(path, revision);
  return text + formatIndexLine(kEndMark, 0);
}

std::string_view lastComponent(std::string_view path) { return path.substr(path.rfind('/') + 1); }

bool isSafeIndexPath(std::string_view path) {
  // ":" makes a scheme or a drive, "#" an archive, "@" in front a raw name, and a blank would cut the address short.
  const auto isForbidden = [](unsigned char c) { return c <= ' ' || c == ':' || c == '#' || c == '\\'; };
  if (path.starts_with('@') || std::ranges::any_of(path, isForbidden)) return false;
  return std::ranges::none_of(base::split(path, '/'),
                              [](std::string_view step) { return step.empty() || step == ".."; });
}

}  // namespace rozu
