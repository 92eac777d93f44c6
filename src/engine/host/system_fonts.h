#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/host/font_face.h"

using FcConfig = struct _FcConfig;

namespace kivo {

/// The faces of the system's fonts, for the characters that the game's own lack: found through fontconfig, which is
/// read on first need, so a text that the game's faces can draw costs nothing here. The Noto families come first,
/// their sans faces before the others, in the weight of the face that asks; emoji are drawn in colour where a colour
/// face has them. Where no font has a character, there is none, and the asking face draws its "missing" box.
class SystemFonts final : public FaceFinder {
 public:
  SystemFonts() = default;
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;
  ~SystemFonts() override;

  /// About a millisecond the first time for each character, then nothing.
  [[nodiscard]] FontFacePtr faceFor(char32_t codePoint, bool bold) override;
  /// How many characters have been looked for, each once; fontconfig has been read if any.
  [[nodiscard]] std::size_t searches() const { return chosen_.size(); }

 private:
  [[nodiscard]] FontFacePtr search(char32_t codePoint, bool bold);
  [[nodiscard]] FontFacePtr open(const std::string& path, int index);

  FcConfig* config_ = nullptr;
  bool configRead_ = false;
  std::map<std::pair<char32_t, bool>, FontFacePtr> chosen_;
  std::map<std::pair<std::string, int>, FontFacePtr> open_;
};

}  // namespace kivo
