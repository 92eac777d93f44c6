#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/codec.h"

/// What every fuzzer defines: one run over one input. It must not keep state that changes what the next run does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

[[nodiscard]] inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A fault that the sanitizers would not see: the run aborts, and libFuzzer keeps the input.
void check(bool holds, std::string_view what);

/// Writes a file as plainly as possible: a run must not wait for the disk.
void putFile(const std::filesystem::path& path, std::string_view bytes);

/// Cuts `bytes` into the pieces in which a stream might deliver them. The first byte chooses their length, so that a
/// reader is tried across every boundary that it keeps state over.
[[nodiscard]] std::vector<std::string_view> pieces(std::string_view bytes);

/// Whatever a reader gives must write out as text that reads back as the same value.
template <class T>
void checkRoundTrip(const T& value, std::string_view what) {
  const std::string once = protocol::toJson(value);
  const std::optional<T> again = protocol::fromJson<T>(once, protocol::Fit::Partial);
  check(again.has_value() && protocol::toJson(*again) == once, what);
}

}  // namespace fuzz
