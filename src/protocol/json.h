#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace protocol {

/// A look at one value of a JsonDocument, which must outlive it. Never throws: asking for what is not
/// there gives nothing.
class JsonView {
 public:
  JsonView() = default;

  /// A null counts as absent.
  [[nodiscard]] bool isAbsent() const;
  [[nodiscard]] bool isArray() const;
  [[nodiscard]] bool isObject() const;
  /// An object, or `[]`, which is how an empty one travels.
  [[nodiscard]] bool isRecord() const;

  /// A finite number, or a text that spells one.
  [[nodiscard]] std::optional<double> number() const;
  /// As number(), without its fraction.
  [[nodiscard]] std::optional<std::int64_t> integer() const;
  /// A text, or the digits of a whole number.
  [[nodiscard]] std::optional<std::string> text() const;
  /// True for anything present but `false` and 0.
  [[nodiscard]] bool flag() const;
  [[nodiscard]] bool isFalse() const;

  [[nodiscard]] JsonView operator[](std::string_view name) const;
  [[nodiscard]] std::vector<JsonView> elements() const;
  /// The members of an object, or the elements of an array under the keys "1", "2" and so on.
  [[nodiscard]] std::vector<std::pair<std::string, JsonView>> entries() const;

 private:
  friend class JsonDocument;
  explicit JsonView(const nlohmann::json* value) : value_(value) {}

  const nlohmann::json* value_ = nullptr;
};

/// Parsed JSON text. Immutable, so copies are cheap and share it.
class JsonDocument {
 public:
  /// Nothing if `text` is not JSON.
  [[nodiscard]] static std::optional<JsonDocument> parse(std::string_view text);

  [[nodiscard]] JsonView root() const { return JsonView(root_.get()); }

 private:
  std::shared_ptr<const nlohmann::json> root_;
};

/// Builds JSON text from left to right, and puts in the commas.
class JsonWriter {
 public:
  void beginObject();
  /// An object without members comes out as `[]`.
  void endObject();
  void beginArray();
  void endArray();
  void key(std::string_view name);

  void flag(bool value);
  void integer(std::int64_t value);
  /// Whole values are written without a fraction; infinity and NaN as null.
  void number(double value);
  /// Bytes that are not UTF-8 become U+FFFD, so that the peer can always read the result.
  void text(std::string_view value);

  [[nodiscard]] std::string take() { return std::move(text_); }

 private:
  void append(std::string_view token);

  std::string text_;
};

}  // namespace protocol
