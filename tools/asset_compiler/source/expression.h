#pragma once

#include <map>
#include <string>
#include <string_view>

#include "source/source_error.h"

namespace assets {

/// Named values. Names not set here are looked up in the parent, which must outlive this.
class Variables {
 public:
  explicit Variables(const Variables* parent = nullptr) : parent_(parent) {}

  void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
  [[nodiscard]] const std::string* find(const std::string& name) const;

 private:
  const Variables* parent_;
  std::map<std::string, std::string> values_;
};

/// Replaces every "{expression}" in `text` by its value; "{{" stands for a brace.
[[nodiscard]] std::string interpolate(std::string_view text, const Variables& variables, const Place& place);

}  // namespace assets
