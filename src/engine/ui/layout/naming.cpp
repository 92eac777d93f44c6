/*
 * Reads what is packed into names: captions from those of widgets, and animations from those of
 * sprite frames.
 */
#include "engine/ui/layout/naming.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "engine/framework/uri.h"

namespace kivo::naming {
namespace {

/// The letters, digits and `others` that follow the first `mark`.
std::string wordAfter(std::string_view name, std::string_view mark, std::string_view others = {}) {
  const std::size_t at = name.find(mark);
  if (at == std::string_view::npos) return {};
  const std::string_view rest = name.substr(at + mark.size());
  // The cast is needed because `isalnum` is undefined for negative chars.
  return {rest.begin(), std::ranges::find_if(rest, [others](char letter) {
            return !std::isalnum(static_cast<unsigned char>(letter)) && others.find(letter) == std::string_view::npos;
          })};
}

std::optional<Caption> caption(std::string_view name, std::string_view blanks) {
  if (!has(name, kCaption)) return std::nullopt;
  // With "-" in `blanks`, "__left-white" gives "left white". Without it the word ends at the
  // hyphen and gives "left".
  return Caption{wordAfter(name, kCaption), base::replaceAll(wordAfter(name, "__", blanks), "-", " ")};
}

}  // namespace

std::optional<Caption> buttonCaption(std::string_view name) { return caption(name, "-"); }

std::optional<Caption> switchCaption(std::string_view name) { return caption(name, ""); }

std::optional<std::string> animationOf(std::string_view frame, std::string_view sheet) {
  const std::string sheetName = uri::splitext(uri::basename(sheet)).head;
  const std::size_t start = frame.find(sheetName);
  const std::size_t end = frame.rfind('_');
  if (start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;

  // For the frame "hero_run_01.png" of the sheet "hero.plist", `first` is 5 and `end` is 8, which
  // gives "run". "hero_01.png" has `end` at 4, before `first`, and is turned down before the
  // subtraction could wrap around.
  const std::size_t first = start + sheetName.size() + 1;
  const uri::Halves number = uri::splitext(frame.substr(end + 1));
  if (end < first || number.tail != ".png" || !base::parseNumber<unsigned>(number.head)) return std::nullopt;
  return std::string(frame.substr(first, end - first));
}

}  // namespace kivo::naming
