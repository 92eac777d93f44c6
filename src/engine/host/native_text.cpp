#include "engine/host/native_text.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "base/utf8.h"
#include "engine/host/canvas.h"
#include "engine/host/shaping.h"

namespace kivo {
namespace {

/// From here on lie the scripts that are written without blanks and may break between any two characters.
constexpr char32_t kFirstIdeograph = 0x2e80;

using Line = std::vector<Cluster>;

double widthOf(const Line& line) {
  double width = 0;
  for (const Cluster& cluster : line) width += cluster.advance;
  return width;
}

/// How many clusters of `text` go on a line; always one at least.
std::size_t lineLength(const Line& text, double maxWidth) {
  double width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i].first == ' ' || text[i].first >= kFirstIdeograph) lastBreak = i;
    width += text[i].advance;
    if (width > maxWidth) return lastBreak > 0 ? lastBreak : std::max<std::size_t>(i, 1);
  }
  return text.size();
}

std::vector<Line> linesOf(std::string_view text, const FontFacePtr& face, Size em, std::optional<double> maxWidth) {
  std::vector<Line> lines;
  for (const std::string_view paragraph : base::split(text, '\n')) {
    std::u32string characters = base::utf8::decode(paragraph);
    std::erase_if(characters, [](char32_t codePoint) { return codePoint < ' '; });
    Line rest = shape(face, characters, em, false);
    do {
      const std::size_t length = maxWidth ? lineLength(rest, *maxWidth) : rest.size();
      const auto next = std::find_if(rest.begin() + static_cast<std::ptrdiff_t>(length), rest.end(),
                                     [](const Cluster& cluster) { return cluster.first != ' '; });
      lines.emplace_back(std::make_move_iterator(rest.begin()),
                         std::make_move_iterator(rest.begin() + static_cast<std::ptrdiff_t>(length)));
      rest.erase(rest.begin(), next);
    } while (!rest.empty());
  }
  return lines;
}

}  // namespace

NativeText::NativeText(FontFacePtr face, std::string text, double fontSize)
    : face_(std::move(face)), text_(std::move(text)), fontSize_(fontSize) {
  layOut();
}

void NativeText::setText(std::string text) {
  text_ = std::move(text);
  layOut();
}

void NativeText::wrap(double width, TextAlign align) {
  maxWidth_ = width;
  align_ = align;
  layOut();
}

void NativeText::layOut() {
  glyphs_.clear();
  size_ = {};
  if (!face_) return;
  const Size em{fontSize_, fontSize_};
  const LineMetrics metrics = face_->lineMetrics(em);
  std::vector<Line> lines = linesOf(text_, face_, em, maxWidth_);
  for (const Line& line : lines) size_.width = std::max(size_.width, widthOf(line));

  double baseline = metrics.ascender;
  for (Line& line : lines) {
    reorderLine(line, [](const Cluster& cluster) { return cluster.level; });
    double x = align_ == TextAlign::Centre ? (size_.width - widthOf(line)) / 2 : 0;
    for (const Cluster& cluster : line) {
      forEachGlyph(cluster, nullptr, [&](const FontFacePtr& face, GlyphId glyph, Vec2 offset) {
        glyphs_.push_back({face, glyph, offset + Vec2{x, baseline}});
      });
      x += cluster.advance;
    }
    size_.height = baseline - metrics.descender;
    baseline += metrics.lineHeight;
  }
}

void NativeText::draw(Canvas& canvas) {
  canvas.translate(bounds().origin());
  for (const PlacedGlyph& glyph : glyphs_)
    canvas.drawGlyph(glyph.face ? glyph.face : face_, glyph.glyph, fontSize_, glyph.offset);
}

}  // namespace kivo
