/*
 * Loads a bitmap font with its page textures and lays texts out as lists of textured quads. The
 * constructor fills the descriptor, the scale and the pages, which layout then only reads.
 * generateRenderer moves a pen along the text, dividing the descriptor's pixels by the scale, and
 * returns a closure that keeps its own quads and page pointers.
 */
#include "engine/framework/text/bitmap_font.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/log.h"
#include "base/utf8.h"
#include "engine/framework/uri.h"
#include "engine/host/canvas.h"
#include "engine/host/files.h"
#include "engine/host/resources.h"

namespace kivo {
namespace {

struct Quad {
  int pageId;
  TexturePtr page;
  Box target;
  Box texels;
};

}  // namespace

BitmapFont::BitmapFont(Resources& resources, std::string_view uri) {
  // Another extension gives nullopt without a read, so both failures end in the same exception.
  const auto bytes = uri::extension(uri) == ".fnt" ? resources.files().read(uri) : std::nullopt;
  if (!bytes) throw std::runtime_error("wrong Font uri");
  descriptor_ = parseBmFont(*bytes);
  scale_ = resources.files().resolve(uri).value_or(Resolved()).scale;
  for (const auto& [id, file] : descriptor_.pages) {
    if (id < descriptor_.pageCount) pages_[id] = resources.texture(uri::normjoin({uri::dirname(uri), file}));
  }
}

TextRenderer BitmapFont::generateRenderer(const StyledText& text, const Paragraph& paragraph) const {
  const double lineStep = paragraph.lineHeight.value_or(descriptor_.lineHeight / scale_);
  std::vector<Quad> quads;
  Vec2 pen;
  double width = 0;
  for (const char32_t codePoint : base::utf8::decode(text.plain())) {
    if (const auto entry = descriptor_.chars.find(codePoint); entry != descriptor_.chars.end()) {
      const BmFont::Char& glyph = entry->second;
      // A glyph whose page was not loaded draws nothing but still moves the pen.
      if (const auto page = pages_.find(glyph.page); page != pages_.end()) {
        // At scale_ 2, a glyph 20 wide with an advance of 22 covers 10 units and moves the pen 11.
        const Vec2 corner = pen + glyph.offset / scale_;
        const Box target{corner.x, corner.y, glyph.texels.width / scale_, glyph.texels.height / scale_};
        quads.push_back({glyph.page, page->second, target, glyph.texels});
      }
      pen.x += glyph.advance / scale_;
      width = std::max(width, pen.x);
    } else if (codePoint == U'\n') {
      pen = {0, pen.y + lineStep};
    } else {
      base::warn("Font don't have charactor: {}", static_cast<unsigned>(codePoint));
    }
  }

  // Page by page, so that each costs one draw call.
  std::ranges::stable_sort(quads, {}, &Quad::pageId);
  auto render = [quads = std::move(quads)](Canvas& canvas) {
    for (const Quad& quad : quads) canvas.drawTexture(*quad.page, quad.target, quad.texels);
  };
  // pen.y is the top of the last line, so one more step completes the height: two lines of 30 give
  // 60, an empty text 30.
  return {std::move(render), {width, pen.y + lineStep}};
}

}  // namespace kivo
