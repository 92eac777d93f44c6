#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// Path algebra over resource names. Pure text work: nothing here touches a file.
///
/// A name is "res://..." (the package), "data://..." (writable storage), "archive##/inner", "/..." (from the root of
/// the storage at hand) or relative. A leading "@" marks a raw name that skips the resource filters.
namespace kivo::uri {

/// A name cut in two.
struct Halves {
  std::string head;
  std::string tail;

  bool operator==(const Halves&) const = default;
};

/// True for "protocol://..." and "/...".
[[nodiscard]] bool isabs(std::string_view name);

/// The protocol and what follows its "://".
[[nodiscard]] std::optional<Halves> splitprotocol(std::string_view name);

/// The archive and the path inside it, cut at the last "##".
[[nodiscard]] std::optional<Halves> splitarchieve(std::string_view name);

/// Without ".", empty pieces or a trailing "/". ".." never climbs above a root; nothing left of a relative name is ".".
[[nodiscard]] std::string normalize(std::string_view name);

/// Joins from "." on. An absolute part starts afresh, a "/..." part from the root so far. Not normalised.
[[nodiscard]] std::string join(std::initializer_list<std::string_view> parts);
[[nodiscard]] std::string normjoin(std::initializer_list<std::string_view> parts);

/// Folder and file name. The folder is never shorter than the root.
[[nodiscard]] Halves split(std::string_view name);

/// Base and extension, the latter with its dot.
[[nodiscard]] Halves splitext(std::string_view name);

[[nodiscard]] std::string basename(std::string_view name);
[[nodiscard]] std::string dirname(std::string_view name);
[[nodiscard]] std::string extension(std::string_view name);

/// Normalised, with a relative or "/..." name placed under "res://". A raw name stays raw.
[[nodiscard]] std::string absolute(std::string_view name);

/// The way from `start` to `name`; the absolute name when they lie under different roots.
[[nodiscard]] std::string reluri(std::string_view name, std::string_view start = "res://");

}  // namespace kivo::uri
