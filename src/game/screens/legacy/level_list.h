#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/fields.h"

namespace kivo {
class Files;
}

namespace rozu {

/// A line of the staged challenge's level list: a chapter (`item_type` 0) or one of its levels (1).
struct ChallengeRow {
  static constexpr int kChapter = 0;
  static constexpr int kLevel = 1;

  int item_type = kChapter;
  std::string txt_title;
  /// Of a chapter: its pack, 0 to 4.
  std::string packageid;
  std::string txt_levelname;
  std::string img_icon;
  std::string img_number;
  std::string txt_describe;
  std::string txt_ingametips;
  int levelid = 0;
  /// The level's id in the server's level states.
  int id = 0;
  PROTOCOL_FIELDS(item_type, txt_title, packageid, txt_levelname, img_icon, img_number, txt_describe, txt_ingametips,
                  levelid, id);

  [[nodiscard]] bool isLevel() const { return item_type == kLevel; }
};

/// A level's state in the server's level states once it is cleared; an open level has 0, a locked one none.
inline constexpr int kLevelCleared = 1;

/// Where a level stands in the list.
struct ChallengePlace {
  int packageid = 0;
  int levelid = 0;
  int id = 0;
  int listindex = 0;
  friend bool operator==(const ChallengePlace&, const ChallengePlace&) = default;
};

/// "res://data/config/challengelevel.json": the chapters, each followed by its levels.
class ChallengeLevels {
 public:
  /// Throws std::runtime_error when the list is missing or malformed: no level can start without it.
  explicit ChallengeLevels(const kivo::Files& files);
  explicit ChallengeLevels(std::vector<ChallengeRow> rows) : rows_(std::move(rows)) {}

  [[nodiscard]] const std::vector<ChallengeRow>& rows() const { return rows_; }
  [[nodiscard]] const ChallengeRow* row(int listindex) const;
  /// The pack of the chapter that row `listindex` belongs to.
  [[nodiscard]] int packOf(int listindex) const;
  /// The level row of that pack and level.
  [[nodiscard]] std::optional<ChallengePlace> find(int packageid, int levelid) const;
  /// The level that NEXT leads to from row `listindex`, across a chapter row; nothing after the last.
  [[nodiscard]] std::optional<ChallengePlace> after(int listindex) const;
  [[nodiscard]] ChallengePlace placeOf(int listindex) const;

 private:
  std::vector<ChallengeRow> rows_;
};

/// "res://data/config/brightness.json", entry `class_challengelevel`: symbol to its brightness while a row is locked.
[[nodiscard]] std::map<std::string, double> lockedBrightness(const kivo::Files& files);

}  // namespace rozu
