#pragma once

#include <map>
#include <string_view>

#include "engine/framework/formats/bmfont.h"
#include "engine/framework/text/font.h"
#include "engine/host/texture.h"

namespace kivo {

class Resources;

/// A BMFont descriptor and its pages; `Engine::bitmapFont` hands them out. Glyphs keep their own colours, lines break
/// only at line feeds, and a character that the font lacks warns and takes no room.
class BitmapFont final : public Font {
 public:
  /// `uri` is absolute. Throws "wrong Font uri" for a file that is missing or not a ".fnt".
  BitmapFont(Resources& resources, std::string_view uri);

  [[nodiscard]] TextRenderer generateRenderer(const StyledText& text, const Paragraph& paragraph) const override;

 private:
  BmFont descriptor_;
  /// The descriptor's pixels to the stage unit.
  double scale_ = 1;
  std::map<int, TexturePtr> pages_;
};

}  // namespace kivo
