/*
 * Reads the staged challenge's flat list and answers questions about places in it, with the row
 * index as the key. Levels carry no link to their chapter, so packOf() works it out from the order
 * of the rows, and placeOf(), find() and after() build on that. The brightness table is read
 * separately, and its absence is only warned about.
 */
#include "game/screens/legacy/level_list.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/host/files.h"
#include "protocol/codec.h"

namespace rozu {
namespace {

constexpr std::string_view kListUri = "res://data/config/challengelevel.json";
constexpr std::string_view kBrightnessUri = "res://data/config/brightness.json";

// Text that does not start with a number, or one too large for an int, counts as 0.
int number(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

ChallengeLevels::ChallengeLevels(const kivo::Files& files) {
  auto rows = protocol::fromJson<std::vector<ChallengeRow>>(files.read(kListUri).value_or(""), protocol::Fit::Partial);
  if (!rows || rows->empty()) throw std::runtime_error("the staged challenge's level list is missing or malformed");
  rows_ = std::move(*rows);
}

const ChallengeRow* ChallengeLevels::row(int listindex) const {
  if (listindex < 0 || listindex >= std::ssize(rows_)) return nullptr;
  return &rows_[static_cast<std::size_t>(listindex)];
}

// Walks back to the nearest chapter row. With chapter (pack 0), level, level, chapter (pack 1),
// level, index 2 gives 0 and index 4 gives 1. An index past the end counts as the last row; a
// negative one gives 0.
int ChallengeLevels::packOf(int listindex) const {
  for (int index = std::min(listindex, static_cast<int>(rows_.size()) - 1); index >= 0; --index) {
    const ChallengeRow& each = rows_[static_cast<std::size_t>(index)];
    if (!each.isLevel()) return number(each.packageid);
  }
  return 0;
}

// Throws std::out_of_range for an index outside the list, but does not check that the row is a
// level.
ChallengePlace ChallengeLevels::placeOf(int listindex) const {
  const ChallengeRow& level = rows_.at(static_cast<std::size_t>(listindex));
  return {packOf(listindex), level.levelid, level.id, listindex};
}

std::optional<ChallengePlace> ChallengeLevels::find(int packageid, int levelid) const {
  for (int index = 0; index < std::ssize(rows_); ++index) {
    const ChallengeRow& each = rows_[static_cast<std::size_t>(index)];
    if (each.isLevel() && each.levelid == levelid && packOf(index) == packageid) return placeOf(index);
  }
  return std::nullopt;
}

// Steps over one chapter row at most. If row 3 is a chapter between levels 2 and 4, after(2) gives
// row 4; a chapter at the end of the list, or two in a row, gives nothing.
std::optional<ChallengePlace> ChallengeLevels::after(int listindex) const {
  int next = listindex + 1;
  const ChallengeRow* candidate = row(next);
  if (candidate != nullptr && !candidate->isLevel()) candidate = row(++next);
  if (candidate == nullptr || !candidate->isLevel()) return std::nullopt;
  return placeOf(next);
}

std::map<std::string, double> lockedBrightness(const kivo::Files& files) {
  using Table = std::map<std::string, std::vector<std::map<std::string, double>>>;
  const auto table = protocol::fromJson<Table>(files.read(kBrightnessUri).value_or(""), protocol::Fit::Partial);
  if (!table || !table->contains("class_challengelevel") || table->at("class_challengelevel").empty()) {
    base::warn("{} has no entry class_challengelevel", kBrightnessUri);
    return {};
  }
  return table->at("class_challengelevel").front();
}

}  // namespace rozu
