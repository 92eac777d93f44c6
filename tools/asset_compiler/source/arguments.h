#pragma once

#include <optional>

#include "source/element.h"
#include "source/expression.h"

namespace assets {

/// The evaluated attributes of one element. Readers take what they know, and whatever is left over is a fault.
class Arguments {
 public:
  Arguments(const Element& element, const Variables& variables);

  [[nodiscard]] bool has(std::string_view key) const;
  void set(const std::string& key, std::string value);

  [[nodiscard]] std::optional<std::string> take(std::string_view key);
  [[nodiscard]] std::string require(std::string_view key);
  [[nodiscard]] bool flag(std::string_view key);
  [[nodiscard]] std::optional<double> number(std::string_view key);
  [[nodiscard]] double requireNumber(std::string_view key);

  /// Exactly `count` numbers separated by commas; a single number stands for all of them.
  [[nodiscard]] std::optional<std::vector<double>> numbers(std::string_view key, size_t count);

  [[nodiscard]] std::vector<Attribute> takeRest();

  /// Fails if anything has not been taken.
  void finish() const;

  [[noreturn]] void fail(const std::string& reason) const { throw SourceError(place_, reason); }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  [[nodiscard]] const Place& place() const { return place_; }

 private:
  std::string tag_;
  Place place_;
  std::vector<Attribute> attributes_;
};

}  // namespace assets
