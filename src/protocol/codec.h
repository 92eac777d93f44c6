#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "protocol/fields.h"
#include "protocol/json.h"
#include "protocol/reply.h"

// Reads and writes everything that lists its fields. A member may be a bool, a Flag, a number, a string, an Error,
// another such struct, an enum with a `wireNames(Enum)` function beside it, or a std::optional, std::vector,
// std::array, std::map (keyed by int or string) or std::variant of those.

namespace protocol {

/// How well some JSON suited the type it was read into, from best to worst.
enum class Fit {
  /// Everything was there but perhaps optionals, flags, lists and maps. Requests are held to this.
  Complete,
  /// Some member was missing or of the wrong kind, and kept the value it had.
  Partial,
  /// The value was of the wrong kind, or a std::array member was missing or not of its length.
  Unusable,
};

/// Reads `json` over `value`. Members that `json` lacks keep what they hold; the others are replaced whole.
template <class T>
Fit decode(JsonView json, T& value);

/// Writes `value`, leaving out members that are empty optionals or false flags.
template <class T>
void encode(JsonWriter& writer, const T& value);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

template <class T>
inline constexpr bool kMayBeAbsent =
    std::same_as<T, bool> || std::same_as<T, Flag> || kIs<T, std::optional> || kIs<T, std::vector> || kIs<T, std::map>;

/// Takes the first name off a list such as "id, friend_".
std::string_view takeName(std::string_view& names);

Fit read(JsonView json, bool& value);
Fit read(JsonView json, Flag& value);
Fit read(JsonView json, std::string& value);
Fit read(JsonView json, Error& value);

template <std::integral T>
Fit read(JsonView json, T& value) {
  const auto number = json.integer();
  if (!number || !std::in_range<T>(*number)) return Fit::Unusable;
  value = static_cast<T>(*number);
  return Fit::Complete;
}

template <std::floating_point T>
Fit read(JsonView json, T& value) {
  const auto number = json.number();
  if (!number) return Fit::Unusable;
  value = static_cast<T>(*number);
  return Fit::Complete;
}

template <class T>
requires std::is_enum_v<T> Fit read(JsonView json, T& value) {
  const auto names = wireNames(T{});
  const auto found = std::find(names.begin(), names.end(), json.text().value_or(""));
  if (found == names.end()) return Fit::Unusable;
  value = static_cast<T>(found - names.begin());
  return Fit::Complete;
}

template <class T>
Fit read(JsonView json, std::optional<T>& value) {
  if (json.isFalse() && !std::same_as<T, bool>) {
    value.reset();
    return Fit::Complete;
  }
  return decode(json, value.emplace());
}

template <class T>
Fit read(JsonView json, std::vector<T>& list) {
  if (!json.isArray()) return Fit::Unusable;
  list.clear();
  Fit fit = Fit::Complete;
  // A bad element leaves a default in its place, since positions carry meaning.
  for (const JsonView element : json.elements()) fit = std::max(fit, decode(element, list.emplace_back()));
  return std::min(fit, Fit::Partial);
}

template <class T, std::size_t N>
Fit read(JsonView json, std::array<T, N>& list) {
  const auto elements = json.elements();
  if (elements.size() != N) return Fit::Unusable;
  Fit fit = Fit::Complete;
  for (std::size_t i = 0; i < N; ++i) fit = std::max(fit, decode(elements[i], list[i]));
  return fit;
}

/// Takes the first alternative that the value suits.
template <class... Ts>
Fit read(JsonView json, std::variant<Ts...>& value) {
  Fit fit = Fit::Unusable;
  const auto tryAlternative = [&]<class T>(T alternative) {
    if (fit != Fit::Unusable) return;
    fit = decode(json, alternative);
    if (fit != Fit::Unusable) value = std::move(alternative);
  };
  (tryAlternative(Ts{}), ...);
  return fit;
}

bool readKey(const std::string& text, std::string& key);
bool readKey(const std::string& text, int& key);

template <class Key, class T>
Fit read(JsonView json, std::map<Key, T>& map) {
  if (!json.isObject() && !json.isArray()) return Fit::Unusable;
  map.clear();
  Fit fit = Fit::Complete;
  for (const auto& [name, entry] : json.entries()) {
    if (entry.isAbsent()) continue;
    Key key{};
    T value{};
    const Fit entryFit = readKey(name, key) ? decode(entry, value) : Fit::Unusable;
    if (entryFit != Fit::Unusable) map.emplace(std::move(key), std::move(value));
    fit = std::max(fit, entryFit);
  }
  return std::min(fit, Fit::Partial);
}

struct MemberReader {
  JsonView object;
  Fit fit = Fit::Complete;

  void operator()([[maybe_unused]] std::string_view names, auto&... members) {
    ((fit = std::max(fit, readMember(object[takeName(names)], members))), ...);
  }

  template <class T>
  static Fit readMember(JsonView json, T& member) {
    if (json.isAbsent() && kMayBeAbsent<T>) return Fit::Complete;
    T value{};
    const Fit memberFit = decode(json, value);
    if (memberFit == Fit::Unusable) return kIsArray<T> ? Fit::Unusable : Fit::Partial;
    member = std::move(value);
    return memberFit;
  }
};

template <ListsFields T>
Fit read(JsonView json, T& record) {
  if (!json.isRecord()) return Fit::Unusable;
  MemberReader reader{json};
  record.visitFields(reader);
  return reader.fit;
}

struct MemberWriter {
  JsonWriter& writer;

  void operator()([[maybe_unused]] std::string_view names, const auto&... members) const {
    (writeMember(takeName(names), members), ...);
  }

  template <class T>
  void writeMember(std::string_view name, const T& member) const {
    if constexpr (std::same_as<T, bool> || kIs<T, std::optional>) {
      if (!member) return;
    }
    writer.key(name);
    encode(writer, member);
  }
};

inline const std::string& keyText(const std::string& key) { return key; }
inline std::string keyText(int key) { return std::to_string(key); }

}  // namespace detail

template <class T>
Fit decode(JsonView json, T& value) {
  return detail::read(json, value);
}

/// Writes the members of `record` into the object that `writer` has open.
void encodeMembers(JsonWriter& writer, const ListsFields auto& record) {
  const detail::MemberWriter members{writer};
  record.visitFields(members);
}

template <class T>
void encode(JsonWriter& writer, const T& value) {
  if constexpr (std::same_as<T, bool> || std::same_as<T, Flag>) {
    writer.flag(value);
  } else if constexpr (std::integral<T>) {
    writer.integer(value);
  } else if constexpr (std::floating_point<T>) {
    writer.number(value);
  } else if constexpr (std::same_as<T, std::string>) {
    writer.text(value);
  } else if constexpr (std::same_as<T, Error>) {
    value.code() ? writer.integer(*value.code()) : writer.text(value.text());
  } else if constexpr (std::is_enum_v<T>) {
    writer.text(wireNames(T{}).at(static_cast<std::size_t>(value)));
  } else if constexpr (detail::kIs<T, std::optional>) {
    encode(writer, value.value());
  } else if constexpr (detail::kIs<T, std::variant>) {
    std::visit([&writer](const auto& alternative) { encode(writer, alternative); }, value);
  } else if constexpr (detail::kIs<T, std::vector> || detail::kIsArray<T>) {
    writer.beginArray();
    for (const auto& element : value) encode(writer, element);
    writer.endArray();
  } else if constexpr (detail::kIs<T, std::map>) {
    writer.beginObject();
    for (const auto& [key, entry] : value) {
      writer.key(detail::keyText(key));
      encode(writer, entry);
    }
    writer.endObject();
  } else {
    writer.beginObject();
    encodeMembers(writer, value);
    writer.endObject();
  }
}

template <class T>
[[nodiscard]] std::string toJson(const T& value) {
  JsonWriter writer;
  encode(writer, value);
  return writer.take();
}

/// `json` as a T, or nothing if it fits worse than `worst`.
template <class T>
[[nodiscard]] std::optional<T> decodeAs(JsonView json, Fit worst = Fit::Complete) {
  T value{};
  if (decode(json, value) > worst) return std::nullopt;
  return value;
}

/// `text` as a T, or nothing if it is not JSON or fits worse than `worst`.
template <class T>
[[nodiscard]] std::optional<T> fromJson(std::string_view text, Fit worst = Fit::Complete) {
  const auto document = JsonDocument::parse(text);
  if (!document) return std::nullopt;
  return decodeAs<T>(document->root(), worst);
}

}  // namespace protocol
