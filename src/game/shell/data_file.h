#pragma once

#include <optional>
#include <string_view>

#include "base/log.h"
#include "engine/host/files.h"
#include "protocol/codec.h"

namespace rozu {

/// A JSON resource as a T (see protocol/codec.h); nothing when it is missing or does not fit. A downloaded copy that
/// does not fit gives way to the shipped one.
template <class T>
[[nodiscard]] std::optional<T> findDataFile(const kivo::Files& files, std::string_view uri) {
  return files.readParsed(uri,
                          [](const std::string& bytes, const kivo::Resolved&) { return protocol::fromJson<T>(bytes); });
}

/// For a resource that the package always holds: a bad one warns and gives an empty T.
template <class T>
[[nodiscard]] T readDataFile(const kivo::Files& files, std::string_view uri) {
  std::optional<T> data = findDataFile<T>(files, uri);
  if (!data) base::warn("{} is missing or malformed", uri);
  return std::move(data).value_or(T{});
}

}  // namespace rozu
