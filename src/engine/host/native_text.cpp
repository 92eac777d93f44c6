#include "engine/host/native_text.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "base/utf8.h"
#include "engine/host/canvas.h"

namespace kivo {
namespace {

/// From here on lie the scripts that are written without blanks and may break between any two characters.
constexpr char32_t kFirstIdeograph = 0x2e80;

/// How many characters of `text` go on a line; always one at least.
std::size_t lineLength(std::u32string_view text, const FontFace& face, Size em, double maxWidth) {
  double width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' || text[i] >= kFirstIdeograph) lastBreak = i;
    width += face.advance(text[i], em);
    if (width > maxWidth) return lastBreak > 0 ? lastBreak : std::max<std::size_t>(i, 1);
  }
  return text.size();
}

std::vector<std::u32string> linesOf(std::string_view text, const FontFace& face, Size em,
                                    std::optional<double> maxWidth) {
  std::vector<std::u32string> lines;
  for (const std::string_view paragraph : base::split(text, '\n')) {
    std::u32string rest = base::utf8::decode(paragraph);
    std::erase_if(rest, [](char32_t codePoint) { return codePoint < ' '; });
    do {
      const std::size_t length = maxWidth ? lineLength(rest, face, em, *maxWidth) : rest.size();
      lines.push_back(rest.substr(0, length));
      rest.erase(0, rest.find_first_not_of(' ', length));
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
  const auto lines = linesOf(text_, *face_, em, maxWidth_);
  for (const auto& line : lines) size_.width = std::max(size_.width, face_->advance(line, em));

  double baseline = metrics.ascender;
  for (const auto& line : lines) {
    double x = align_ == TextAlign::Centre ? (size_.width - face_->advance(line, em)) / 2 : 0;
    for (const char32_t codePoint : line) {
      glyphs_.push_back({codePoint, {x, baseline}});
      x += face_->advance(codePoint, em);
    }
    size_.height = baseline - metrics.descender;
    baseline += metrics.lineHeight;
  }
}

void NativeText::draw(Canvas& canvas) {
  canvas.translate(bounds().origin());
  for (const PlacedGlyph& glyph : glyphs_) canvas.drawGlyph(face_, glyph.codePoint, fontSize_, glyph.pen);
}

}  // namespace kivo
