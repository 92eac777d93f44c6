/*
 * Gives checked access to a value that is null, a boolean, a number, a string, an array or a
 * dictionary, and picks the reader for a document. The typed getters go through `as`, which throws
 * on a mismatch, and the lookups build on those getters. A lookup on a value that is no dictionary
 * therefore throws instead of reporting an absent key.
 */
#include "engine/framework/plist.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/framework/formats/binary_plist.h"
#include "engine/framework/formats/xml_plist.h"

namespace kivo {

Plist::Plist(Array values) : value_(std::make_shared<const Array>(std::move(values))) {}

Plist::Plist(Dictionary entries) : value_(std::make_shared<const Dictionary>(std::move(entries))) {}

// The reference points into the variant, so it must not outlive this value; `kindName` serves only
// the message of the error.
template <class Kind>
const Kind& Plist::as(const char* kindName) const {
  const Kind* value = std::get_if<Kind>(&value_);
  if (value == nullptr) throw std::runtime_error(fmt::format("Plist: {} was expected", kindName));
  return *value;
}

bool Plist::asBool() const { return as<bool>("a boolean"); }

double Plist::asNumber() const { return as<double>("a number"); }

const std::string& Plist::asString() const { return as<std::string>("a string"); }

const Plist::Array& Plist::asArray() const { return *as<std::shared_ptr<const Array>>("an array"); }

const Plist::Dictionary& Plist::asDictionary() const { return *as<std::shared_ptr<const Dictionary>>("a dictionary"); }

const Plist* Plist::find(std::string_view key) const {
  const Dictionary& entries = asDictionary();
  const auto entry = entries.find(key);
  return entry == entries.end() || entry->second.isNull() ? nullptr : &entry->second;
}

// An entry that holds null counts as missing here too, because `find` already reports it as
// absent.
const Plist& Plist::at(std::string_view key) const {
  const Plist* value = find(key);
  if (value == nullptr) throw std::runtime_error(fmt::format("Plist: the key \"{}\" is missing", key));
  return *value;
}

const Plist& Plist::at(std::size_t index) const {
  const Array& values = asArray();
  // In an array of 3 the last valid index is 2, and 3 already throws.
  if (index >= values.size()) throw std::runtime_error(fmt::format("Plist: an array has no element {}", index));
  return values[index];
}

std::optional<bool> Plist::findBool(std::string_view key) const {
  const Plist* value = find(key);
  // Only absence gives an empty optional. An entry of another kind, such as a string, still throws
  // from `asBool`.
  return value != nullptr ? std::optional(value->asBool()) : std::nullopt;
}

std::optional<double> Plist::findNumber(std::string_view key) const {
  const Plist* value = find(key);
  return value != nullptr ? std::optional(value->asNumber()) : std::nullopt;
}

std::optional<std::string> Plist::findString(std::string_view key) const {
  const Plist* value = find(key);
  return value != nullptr ? std::optional(value->asString()) : std::nullopt;
}

Plist parsePlist(std::string_view document) {
  return document.starts_with(kBinaryPlistHeader) ? parseBinaryPlist(document) : parseXmlPlist(document);
}

}  // namespace kivo
