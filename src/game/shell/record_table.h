#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rozu {

/// The content of a record file: numbers, texts, flags and nested tables under number or text keys.
/// It exists only on the way to and from the file; the game keeps what it reads in structs.
class RecordTable {
 public:
  using Key = std::variant<double, std::string>;
  struct Entry;

  /// Sets a number, a text, a flag or a table, replacing what the key held. Returns the table, for chaining.
  RecordTable& setNumber(Key key, double value);
  RecordTable& setText(Key key, std::string value);
  RecordTable& setFlag(Key key, bool value);
  RecordTable& setTable(Key key, RecordTable value);

  [[nodiscard]] bool contains(const Key& key) const;

  /// Each gives nothing when the key is absent or holds another kind of value.
  [[nodiscard]] std::optional<double> number(const Key& key) const;
  [[nodiscard]] std::optional<int> integer(const Key& key) const;
  [[nodiscard]] std::optional<std::int64_t> wideInteger(const Key& key) const;
  [[nodiscard]] std::optional<std::string> text(const Key& key) const;
  [[nodiscard]] std::optional<bool> flag(const Key& key) const;
  [[nodiscard]] const RecordTable* table(const Key& key) const;

  /// In the order in which the keys were first set.
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

  /// The serialised-table text, for instance `return {1,2,x=3}`.
  [[nodiscard]] std::string serialise() const;

  /// Reads that text as data; nothing in it is evaluated. Nothing when it is damaged or its value is no table.
  [[nodiscard]] static std::optional<RecordTable> parse(std::string_view text);

 private:
  friend class RecordTableParser;

  RecordTable& set(Entry entry);
  template <class Kind>
  [[nodiscard]] const Kind* find(const Key& key) const;

  std::vector<Entry> entries_;
};

struct RecordTable::Entry {
  using Value = std::variant<double, std::string, bool, RecordTable>;
  Key key;
  Value value;
};

}  // namespace rozu
