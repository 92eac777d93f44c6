/*
 * Splits, joins and normalises names made of an optional root and a path between slashes. The root
 * is a protocol, a leading slash or everything up to an archive mark, and splitRoot decides which;
 * the other functions work on what follows it, so a ".." cannot climb out of a root. These are
 * text operations only: no file is looked up.
 */
#include "engine/framework/uri.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/text.h"

namespace kivo::uri {
namespace {

constexpr std::string_view kProtocolMark = "://";
constexpr std::string_view kArchiveMark = "##";
constexpr auto kNowhere = std::string_view::npos;

using Pieces = std::vector<std::string_view>;

// The cast matters: isalnum is undefined for negative values, which bytes above 127 have where
// char is signed.
bool isAlphanumeric(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

/// The root (empty for a relative name) and the rest.
Halves splitRoot(std::string_view name) {
  if (const auto archive = splitarchieve(name)) {
    return {archive->head + "##/", archive->tail.substr(archive->tail.starts_with('/') ? 1 : 0)};
  }
  if (const auto protocol = splitprotocol(name)) return {protocol->head + "://", protocol->tail};
  if (name.starts_with('/')) return {"/", std::string(name.substr(1))};
  return {"", std::string(name)};
}

/// The pieces between slashes, empty ones left out.
Pieces cut(std::string_view path) {
  // The pieces are views, so the text behind `path` must outlive them.
  Pieces pieces = base::split(path, '/');
  std::erase(pieces, std::string_view());
  return pieces;
}

std::string glue(const Pieces& pieces) {
  std::string path;
  for (const std::string_view piece : pieces) {
    if (!path.empty()) path += '/';
    path += piece;
  }
  return path;
}

}  // namespace

bool isabs(std::string_view name) {
  // The protocol must open the name here. An archive mark does not count: "a.zip##/b" is relative.
  const auto protocolLength = static_cast<std::size_t>(std::ranges::find_if_not(name, isAlphanumeric) - name.begin());
  return name.starts_with('/') || (protocolLength > 0 && name.substr(protocolLength).starts_with(kProtocolMark));
}

std::optional<Halves> splitprotocol(std::string_view name) {
  // A mark with no name right before it is passed over and the next one tried.
  for (std::size_t mark = name.find(kProtocolMark); mark != kNowhere; mark = name.find(kProtocolMark, mark + 1)) {
    std::size_t start = mark;
    while (start > 0 && (isAlphanumeric(name[start - 1]) || name[start - 1] == '@')) --start;
    if (start < mark) {
      return Halves{std::string(name.substr(start, mark - start)),
                    std::string(name.substr(mark + kProtocolMark.size()))};
    }
  }
  return std::nullopt;
}

std::optional<Halves> splitarchieve(std::string_view name) {
  // The last mark counts, so in nested archives the head is itself an archive name: "a##/b##/c"
  // gives "a##/b" and "/c".
  const std::size_t mark = name.rfind(kArchiveMark);
  if (mark == kNowhere) return std::nullopt;
  return Halves{std::string(name.substr(0, mark)), std::string(name.substr(mark + kArchiveMark.size()))};
}

std::string normalize(std::string_view name) {
  Halves rooted = splitRoot(name);
  // The archive's own name is normalised as well: "a/../b.zip##/x/./y" becomes "b.zip##/x/y". Each
  // round removes one mark, so the recursion ends.
  if (const auto archive = splitarchieve(name)) rooted.head = normalize(archive->head) + "##/";

  Pieces kept;
  for (const std::string_view piece : cut(rooted.tail)) {
    if (piece == ".") continue;
    // A ".." removes the piece before it. With none left to remove it stays in a relative name,
    // "../a/../b" giving "../b", and is dropped below a root, "/../a" giving "/a".
    if (piece == ".." && !kept.empty() && kept.back() != "..") {
      kept.pop_back();
    } else if (piece != ".." || rooted.head.empty()) {
      kept.push_back(piece);
    }
  }
  return rooted.head.empty() && kept.empty() ? "." : rooted.head + glue(kept);
}

std::string join(std::initializer_list<std::string_view> parts) {
  std::string path = ".";
  for (const std::string_view part : parts) {
    if (!isabs(part)) {
      path.append("/").append(part);
    } else if (const Halves rooted = splitRoot(part); rooted.head == "/") {
      path = splitRoot(path).head + rooted.tail;
    } else {
      path = part;
    }
  }
  return path;
}

std::string normjoin(std::initializer_list<std::string_view> parts) { return normalize(join(parts)); }

Halves split(std::string_view name) {
  // The rest is a suffix of the name, so the difference in length is the root's length.
  const std::size_t rootLength = name.size() - splitRoot(name).tail.size();
  const std::size_t slash = name.rfind('/');
  // Never cuts inside the root: in "d/a.zip##b" the last slash belongs to the archive's name, and
  // the tail is "b".
  const std::size_t tailStart = slash == kNowhere ? rootLength : std::max(slash + 1, rootLength);
  std::size_t headEnd = tailStart;
  while (headEnd > rootLength && name[headEnd - 1] == '/') --headEnd;
  return {std::string(name.substr(0, headEnd)), std::string(name.substr(tailStart))};
}

Halves splitext(std::string_view name) {
  // The last character is passed over: a final dot alone is no extension.
  for (std::size_t at = name.empty() ? 0 : name.size() - 1; at-- > 0;) {
    if (name[at] == '.') return {std::string(name.substr(0, at)), std::string(name.substr(at))};
    // Dots in a folder's or an archive's name do not count: "v1.2/readme" has no extension.
    if (name[at] == '/' || name.substr(at).starts_with(kArchiveMark)) break;
  }
  return {std::string(name), ""};
}

std::string basename(std::string_view name) { return split(name).tail; }

std::string dirname(std::string_view name) { return split(name).head; }

std::string extension(std::string_view name) { return splitext(name).tail; }

std::string absolute(std::string_view name) {
  return name.starts_with('@') ? std::string(name) : normjoin({"res://", name});
}

std::string reluri(std::string_view name, std::string_view start) {
  std::string target = absolute(name);
  const Halves to = splitRoot(target);
  const Halves from = splitRoot(absolute(start));
  // No relative way leads from one root to another, so the absolute name is returned.
  if (to.head != from.head) return target;

  const Pieces down = cut(to.tail);
  const Pieces up = cut(from.tail);
  const auto parting = std::ranges::mismatch(down, up);
  // One step up for each piece of `start` past the common part, then down to the target: from
  // "a/d" to "a/b/c" is "../b/c". `start` counts as a folder.
  Pieces way(static_cast<std::size_t>(up.end() - parting.in2), "..");
  way.insert(way.end(), parting.in1, down.end());
  return way.empty() ? "." : glue(way);
}

}  // namespace kivo::uri
