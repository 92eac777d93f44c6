/*
 * Reads one frame entry of a sheet's property list into a SpriteFrame in stage units. A small
 * pattern matcher takes the numbers out of strings such as "{{2,4},{30,40}}", and two helpers turn
 * them into a box or a vector. readFrameRecord picks the keys by form, divides the place in the
 * texture by one scale and the other measures by the other, then turns the boxes of a rotated
 * frame.
 */
#include "engine/framework/sheets/frame_record.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/framework/formats/number_text.h"
#include "engine/framework/plist.h"

namespace kivo {
namespace {

/// The numbers of `text` divided by `scale`. In `shape`, "u" is an unsigned number and "s" one that may be negative;
/// blanks may follow a comma.
std::vector<double> matchInts(std::string_view text, std::string_view shape, double scale) {
  // Holds its own copy of the view, so the message quotes the whole string even after takeRun has
  // shortened `text`.
  const auto mismatch = [text] { return std::runtime_error(fmt::format("Sheet: cannot read \"{}\"", text)); };
  const auto takeRun = [&text](std::string_view characters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
  };

  std::vector<double> numbers;
  for (const char expected : shape) {
    if (expected == 'u' || expected == 's') {
      const auto number = parseFiniteNumber(takeRun(expected == 's' ? "-.0123456789" : ".0123456789"));
      if (!number) throw mismatch();
      numbers.push_back(*number / scale);
    } else {
      if (!text.starts_with(expected)) throw mismatch();
      text.remove_prefix(1);
      if (expected == ',') takeRun(" ");
    }
  }
  return numbers;
}

Box rectangle(const Plist& text, double scale) {
  const std::vector<double> numbers = matchInts(text.asString(), "{{u,u},{u,u}}", scale);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Vec2 pair(const Plist& text, double scale) {
  const std::vector<double> numbers = matchInts(text.asString(), "{s,s}", scale);
  return {numbers[0], numbers[1]};
}

}  // namespace

SpriteFrame readFrameRecord(const Plist& record, SheetScales scales) {
  const bool newer = record.find("frame") != nullptr;
  Box source = rectangle(record.at(newer ? "frame" : "textureRect"), scales.texture);
  Box trimmed = rectangle(record.at(newer ? "sourceColorRect" : "spriteColorRect"), scales.sheet);
  Vec2 untrimmed = pair(record.at(newer ? "sourceSize" : "spriteSourceSize"), scales.sheet);
  const Vec2 offset = newer ? pair(record.at("offset"), scales.sheet) : Vec2();

  // An older record counts as upright, whatever it holds.
  const bool rotated = newer && record.findBool("rotated").value_or(false);
  if (rotated) {
    // The file describes the picture as shown. Turned clockwise, its bottom margin becomes its left one.
    std::swap(source.width, source.height);
    std::swap(untrimmed.x, untrimmed.y);
    // The offset runs upwards from the picture's centre, so y + 2 * offset.y is the bottom margin.
    // A part 60 high at y 10 in a picture 100 high has offset 10, and 10 + 20 = 100 - 10 - 60.
    trimmed = {trimmed.y + 2 * offset.y, trimmed.x, trimmed.height, trimmed.width};
  }
  // Puts the origin at the centre of the untrimmed picture: a part at x 5 of a picture 80 wide
  // starts at 5 - 40 = -35.
  return {source, trimmed.moved(-untrimmed / 2), {untrimmed.x, untrimmed.y}, rotated};
}

}  // namespace kivo
