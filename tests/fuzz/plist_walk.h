#pragma once

#include <stdexcept>

#include "engine/framework/plist.h"
#include "fuzz.h"

namespace fuzz {

/// Reads a document with `parse` and walks the whole value, as a loader would. A refusal is fine; a crash is not.
inline void walkPlist(kivo::Plist (*parse)(std::string_view), std::string_view document) {
  struct Walk {
    static void visit(const kivo::Plist& value, int depth) {
      check(depth < 10'000, "a property list nested beyond reason");
      try {
        for (const kivo::Plist& element : value.asArray()) visit(element, depth + 1);
      } catch (const std::runtime_error&) {
      }
      try {
        for (const auto& [key, entry] : value.asDictionary()) visit(entry, depth + 1);
      } catch (const std::runtime_error&) {
      }
    }
  };
  try {
    Walk::visit(parse(document), 0);
  } catch (const std::runtime_error&) {
  }
}

}  // namespace fuzz
