/*
 * Reads the non-template member types and the map keys for the codec; a target keeps its old value
 * when its read fails.
 */
#include "protocol/codec.h"

#include "base/text.h"

namespace protocol::detail {

std::string_view takeName(std::string_view& names) {
  // `min` turns npos into the full size, so an exhausted list gives an empty name. From "id,
  // friend_" the first call takes "id" and leaves ", friend_"; the next skips the separators and
  // cuts one trailing underscore, giving "friend".
  names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
  std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

Fit read(JsonView json, bool& value) {
  value = json.flag();
  return Fit::Complete;
}

Fit read(JsonView json, Flag& value) {
  value = json.flag();
  return Fit::Complete;
}

Fit read(JsonView json, std::string& value) {
  auto text = json.text();
  if (!text) return Fit::Unusable;
  value = std::move(*text);
  return Fit::Complete;
}

Fit read(JsonView json, Error& value) {
  // Whatever stands under `err` is a failure, even if it is neither a number nor a text.
  int code = 0;
  value = read(json, code) == Fit::Complete ? Error(code) : Error(json.text().value_or("error"));
  return Fit::Complete;
}

bool readKey(const std::string& text, std::string& key) {
  key = text;
  return true;
}

bool readKey(const std::string& text, int& key) {
  const auto number = base::parseNumber<int>(text);
  if (number) key = *number;
  return number.has_value();
}

}  // namespace protocol::detail
