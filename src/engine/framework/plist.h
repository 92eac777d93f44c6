#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kivo {

/// One value of a property list. Immutable; copies of a container share it.
///
/// Integers and reals are both numbers, and a date is its text. Asking for a kind that the value does not have throws
/// `std::runtime_error`, so a loader reads a document straight through and a mangled file becomes one error.
class Plist {
 public:
  using Array = std::vector<Plist>;
  /// Iterates in byte order of the keys.
  using Dictionary = std::map<std::string, Plist, std::less<>>;

  /// The null value.
  Plist() = default;
  explicit Plist(bool value) : value_(value) {}
  explicit Plist(double value) : value_(value) {}
  explicit Plist(std::string value) : value_(std::move(value)) {}
  explicit Plist(const char* value) : value_(std::string(value)) {}
  explicit Plist(Array values);
  explicit Plist(Dictionary entries);

  [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  [[nodiscard]] bool isNumber() const { return std::holds_alternative<double>(value_); }
  [[nodiscard]] bool isString() const { return std::holds_alternative<std::string>(value_); }

  [[nodiscard]] bool asBool() const;
  [[nodiscard]] double asNumber() const;
  [[nodiscard]] const std::string& asString() const;
  [[nodiscard]] const Array& asArray() const;
  [[nodiscard]] const Dictionary& asDictionary() const;

  /// The entry of a dictionary, or null when it is absent or holds the null value.
  [[nodiscard]] const Plist* find(std::string_view key) const;
  /// An entry or element that must be there.
  [[nodiscard]] const Plist& at(std::string_view key) const;
  [[nodiscard]] const Plist& at(std::size_t index) const;

  /// Entries that may be absent.
  [[nodiscard]] std::optional<bool> findBool(std::string_view key) const;
  [[nodiscard]] std::optional<double> findNumber(std::string_view key) const;
  [[nodiscard]] std::optional<std::string> findString(std::string_view key) const;

 private:
  template <class Kind>
  const Kind& as(const char* kindName) const;

  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const Array>,
               std::shared_ptr<const Dictionary>>
      value_;
};

/// Reads a whole document: binary when it starts with "bplist00", XML otherwise. Throws `std::runtime_error`; no input
/// can make it crash or run long.
[[nodiscard]] Plist parsePlist(std::string_view document);

}  // namespace kivo
