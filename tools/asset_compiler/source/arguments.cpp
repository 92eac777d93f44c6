/*
 * Evaluates an element's attributes on construction and hands them out by key. The typed readers
 * go through take(), which removes the attribute, so asking twice finds nothing the second time.
 * finish() then reports the first attribute that nobody took. Faults are thrown with the element's
 * place.
 */
#include "source/arguments.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "source/values.h"

namespace assets {

Arguments::Arguments(const Element& element, const Variables& variables) : tag_(element.tag), place_(element.place) {
  for (const Attribute& attribute : element.attributes) {
    attributes_.push_back({attribute.key, interpolate(attribute.value, variables, place_)});
  }
}

bool Arguments::has(std::string_view key) const {
  return std::ranges::find(attributes_, key, &Attribute::key) != attributes_.end();
}

void Arguments::set(const std::string& key, std::string value) {
  // Dropping the old value keeps one attribute per key; otherwise take() would find the old one
  // first.
  std::ignore = take(key);
  attributes_.push_back({key, std::move(value)});
}

std::optional<std::string> Arguments::take(std::string_view key) {
  const auto found = std::ranges::find(attributes_, key, &Attribute::key);
  if (found == attributes_.end()) return std::nullopt;
  // Moved out before erase(), which invalidates the iterator.
  std::string value = std::move(found->value);
  attributes_.erase(found);
  return value;
}

std::string Arguments::require(std::string_view key) {
  if (auto value = take(key)) return std::move(*value);
  fail(fmt::format("{} needs '{}'", tag_, key));
}

bool Arguments::flag(std::string_view key) { return isTrue(take(key).value_or("")); }

std::optional<double> Arguments::number(std::string_view key) {
  if (const auto values = numbers(key, 1)) return values->front();
  return std::nullopt;
}

double Arguments::requireNumber(std::string_view key) {
  if (const auto value = number(key)) return *value;
  fail(fmt::format("{} needs '{}'", tag_, key));
}

std::optional<std::vector<double>> Arguments::numbers(std::string_view key, size_t count) {
  const auto text = take(key);
  if (!text) return std::nullopt;
  const auto pieces = fields(*text, ',');
  std::vector<double> values;
  for (const std::string& piece : pieces) {
    if (const auto value = toNumber(piece)) values.push_back(*value);
  }
  // Comparing with the pieces catches words among the numbers. For a count of 4, "2" and "1,2,3,4"
  // pass, while "1,2" and "1,x" fail.
  if (values.size() != pieces.size() || (values.size() != 1 && values.size() != count)) {
    fail(fmt::format("'{}' wants {} number(s), not '{}'", key, count, *text));
  }
  const double first = values.front();
  // A lone 2 with a count of 4 becomes 2, 2, 2, 2; a full list already has the right size.
  values.resize(count, first);
  return values;
}

std::vector<Attribute> Arguments::takeRest() { return std::exchange(attributes_, {}); }

void Arguments::finish() const {
  if (!attributes_.empty()) fail(fmt::format("{} has no use for '{}'", tag_, attributes_.front().key));
}

}  // namespace assets
