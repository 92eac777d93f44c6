/*
 * Holds a record's entries in a vector that is searched from the front, and writes them as text
 * that RecordTable::parse reads back. The setters meet in `set` and the typed getters in `find`.
 * Keys match by kind as well as value, so the number 1 and the text "1" are two keys. Writer
 * visits the values and calls itself for nested tables.
 */
#include "game/shell/record_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace rozu {
namespace {

// A text key spelled like one of these cannot stand bare and is written as `["end"]=`.
constexpr std::array<std::string_view, 22> kReservedWords = {
    "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
    "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBareKey(std::string_view key) {
  const auto isWordLetter = [](char c) {
    return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  return !key.empty() && !isDigit(key.front()) && std::ranges::all_of(key, isWordLetter) &&
         std::ranges::find(kReservedWords, key) == kReservedWords.end();
}

// A visitor with one overload for each kind of value. Nested visits pass this same object, so
// everything is appended to one text in order.
class Writer {
 public:
  std::string text = "return ";

  void operator()(bool flag) { text += flag ? "true" : "false"; }
  // With 55 digits even 0.1 is written out to the last digit of its binary value and reads back as
  // the same double. Whole numbers stay short, as in `3`.
  void operator()(double number) { text += fmt::format("{:.55g}", number); }

  void operator()(const std::string& plain) {
    constexpr unsigned kDelete = 127;
    text += '"';
    for (std::size_t i = 0; i < plain.size(); ++i) {
      const unsigned byte = static_cast<unsigned char>(plain[i]);
      if (byte == '"' || byte == '\\' || byte == '\n') {
        text += {'\\', plain[i]};
      } else if (byte < ' ' || byte == kDelete) {
        // A code is padded to three digits when a digit follows, since the reader takes up to
        // three. Byte 7 before the character 5 becomes `\0075`; unpadded, `\75` would read as the
        // letter K.
        const bool digitFollows = i + 1 < plain.size() && isDigit(plain[i + 1]);
        text += fmt::format("\\{:0{}}", byte, digitFollows ? 3 : 1);
      } else {
        text += plain[i];
      }
    }
    text += '"';
  }

  void operator()(const RecordTable& table) {
    // The list part, at keys 1, 2, 3 and so on, comes first and goes without its keys.
    std::vector<RecordTable::Entry> entries = table.entries();
    // Everything before `named` is the list part. From the keys x, 2, 1 the first round makes 1,
    // x, 2 and the second 1, 2, x; no 3 is found, so only x is written with its key. Rotating
    // keeps the other entries in their order, and working on a copy leaves the table's own order
    // alone.
    auto named = entries.begin();
    for (double index = 1;; ++index, ++named) {
      const auto found = std::ranges::find(named, entries.end(), RecordTable::Key(index), &RecordTable::Entry::key);
      if (found == entries.end()) break;
      std::rotate(named, found, found + 1);
    }

    text += '{';
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
      if (entry != entries.begin()) text += ',';
      if (entry >= named) writeKey(entry->key);
      std::visit(*this, entry->value);
    }
    text += '}';
  }

 private:
  void writeKey(const RecordTable::Key& key) {
    if (const auto* word = std::get_if<std::string>(&key); word != nullptr && isBareKey(*word)) {
      text += *word;
    } else {
      text += '[';
      std::visit(*this, key);
      text += ']';
    }
    text += '=';
  }
};

template <class Kind>
std::optional<Kind> copyOf(const Kind* value) {
  return value != nullptr ? std::optional<Kind>(*value) : std::nullopt;
}

template <class Integer>
std::optional<Integer> truncated(std::optional<double> value) {
  // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2. The largest value itself is
  // refused too: as a double, the 64-bit limit rounds up to 2^63, which would overflow.
  if (!value || std::abs(*value) >= static_cast<double>(std::numeric_limits<Integer>::max())) return std::nullopt;
  return static_cast<Integer>(*value);
}

}  // namespace

// Replaces in place, so a known key keeps its position. Keys therefore stay unique, which Writer's
// list search relies on.
RecordTable& RecordTable::set(Entry entry) {
  if (const auto known = std::ranges::find(entries_, entry.key, &Entry::key); known != entries_.end()) {
    *known = std::move(entry);
  } else {
    entries_.push_back(std::move(entry));
  }
  return *this;
}

RecordTable& RecordTable::setNumber(Key key, double value) { return set({std::move(key), value}); }
RecordTable& RecordTable::setText(Key key, std::string value) { return set({std::move(key), std::move(value)}); }
RecordTable& RecordTable::setFlag(Key key, bool value) { return set({std::move(key), value}); }
RecordTable& RecordTable::setTable(Key key, RecordTable value) { return set({std::move(key), std::move(value)}); }

template <class Kind>
const Kind* RecordTable::find(const Key& key) const {
  const auto entry = std::ranges::find(entries_, key, &Entry::key);
  return entry != entries_.end() ? std::get_if<Kind>(&entry->value) : nullptr;
}

std::optional<double> RecordTable::number(const Key& key) const { return copyOf(find<double>(key)); }
std::optional<std::string> RecordTable::text(const Key& key) const { return copyOf(find<std::string>(key)); }
std::optional<bool> RecordTable::flag(const Key& key) const { return copyOf(find<bool>(key)); }
// Points into this table, so it holds only until the table is changed or destroyed.
const RecordTable* RecordTable::table(const Key& key) const { return find<RecordTable>(key); }
std::optional<int> RecordTable::integer(const Key& key) const { return truncated<int>(number(key)); }
std::optional<std::int64_t> RecordTable::wideInteger(const Key& key) const {
  return truncated<std::int64_t>(number(key));
}

bool RecordTable::contains(const Key& key) const { return std::ranges::count(entries_, key, &Entry::key) > 0; }

std::string RecordTable::serialise() const {
  Writer writer;
  writer(*this);
  return std::move(writer.text);
}

}  // namespace rozu
