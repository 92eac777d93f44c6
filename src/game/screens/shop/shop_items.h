#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/fields.h"

namespace rozu {

/// What the shop says of one chalk, cue or avatar.
struct ShopItem {
  std::string txt_itemname;
  std::string txt_describe;
  /// A cue's flavour note. No cue plays differently from another.
  std::optional<std::string> txt_trigger;
  PROTOCOL_FIELDS(txt_itemname, txt_describe, txt_trigger);
};

/// Row k of each list describes entry k of the catalogue's `skill`, `cue` and `icon`.
struct ShopItems {
  static constexpr const char* kUri = "res://data/config/shopitems.json";

  std::vector<ShopItem> skillitems;
  std::vector<ShopItem> cuelitems;
  std::vector<ShopItem> iconitems;
  PROTOCOL_FIELDS(skillitems, cuelitems, iconitems);
};

}  // namespace rozu
