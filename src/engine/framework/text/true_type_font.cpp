/*
 * Lays out styled text for one face at one size and returns a closure that draws it, along with
 * the text's size. Runs become coloured clusters in reading order, LineBreaker deals them into
 * lines, and only then is a line put into display order and its letters given pens. Drawing does
 * no layout: it replays the stored letters.
 */
#include "engine/framework/text/true_type_font.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/utf8.h"
#include "engine/host/canvas.h"
#include "engine/host/shaping.h"

namespace kivo {
namespace {

struct Letter {
  Cluster cluster;
  Color color;
  Vec2 pen;

  [[nodiscard]] char32_t codePoint() const { return cluster.first; }
  [[nodiscard]] double advance() const { return cluster.advance; }
};

using Line = std::vector<Letter>;

double widthOf(const Line& line) {
  double width = 0;
  for (const Letter& letter : line) width += letter.advance();
  return width;
}

/// Shaped and kerned, in the text's order, but not yet placed.
Line lettersOf(const StyledText& text, const FontFacePtr& face, Size em) {
  std::u32string characters;
  std::vector<Color> colors;
  Color color = kWhite;
  for (const StyledText::Run& run : text.runs()) {
    // A run without a colour goes on in the colour of the run before it; the first falls back to
    // white.
    color = run.color.value_or(color);
    for (const char32_t codePoint : base::utf8::decode(run.text)) {
      // Left out of both lists at once: a cluster finds its colour by character index, so the two
      // must stay parallel.
      if (codePoint == 0) continue;
      characters.push_back(codePoint);
      colors.push_back(color);
    }
  }
  Line letters;
  for (Cluster& cluster : shape(face, characters, em, true)) {
    const Color of = colors[cluster.start];
    letters.push_back({std::move(cluster), of, {}});
  }
  return letters;
}

/// Fills lines letter by letter.
class LineBreaker {
 public:
  explicit LineBreaker(const Paragraph& paragraph) : paragraph_(paragraph) {}

  void add(Letter letter) {
    if (letter.codePoint() == U'\n') return startLine({});
    // A letter that fits exactly stays: with a limit of 100 and 95 used, an advance of 5 is kept
    // and one of 6 breaks.
    if (paragraph_.maxWidth && width_ + letter.advance() > *paragraph_.maxWidth) {
      if (paragraph_.keepWords && letter.codePoint() == U' ') return startLine({});
      // With no blank to cut at, nothing is carried over and the long word breaks before this
      // letter.
      startLine(paragraph_.keepWords ? takeLastWord() : Line());
    }
    width_ += letter.advance();
    lines_.back().push_back(std::move(letter));
  }

  [[nodiscard]] std::vector<Line> takeLines() { return std::move(lines_); }

 private:
  void startLine(Line carried) {
    width_ = widthOf(carried);
    lines_.push_back(std::move(carried));
  }

  /// Cuts the line at its last blank, which goes. A line without one stays whole.
  Line takeLastWord() {
    Line& line = lines_.back();
    const auto blank = std::ranges::find(line.rbegin(), line.rend(), U' ', &Letter::codePoint);
    if (blank == line.rend()) return {};
    // The base() of a reverse iterator is one past its element: in "ab cd" the blank is at 2, so
    // the word is 3 to 4 and the erase below removes 2 to 4.
    Line word(std::make_move_iterator(blank.base()), std::make_move_iterator(line.end()));
    line.erase(blank.base() - 1, line.end());
    return word;
  }

  const Paragraph& paragraph_;
  // One empty line from the start, so add() has a line to write to and an empty text still has the
  // height of one.
  std::vector<Line> lines_{1};
  double width_ = 0;
};

void drawLetters(Canvas& canvas, const FontFacePtr& face, double size, const std::vector<Letter>& letters) {
  for (auto letter = letters.begin(); letter != letters.end();) {
    const Color color = letter->color;
    const Canvas::Scope scope(canvas);
    canvas.tint(color);
    for (; letter != letters.end() && letter->color == color; ++letter) {
      forEachGlyph(letter->cluster, face, [&](const FontFacePtr& by, GlyphId glyph, Vec2 offset) {
        canvas.drawGlyph(by, glyph, size, letter->pen + offset);
      });
    }
  }
}

}  // namespace

TrueTypeFont::TrueTypeFont(FontFacePtr face, double pixelHeight)
    : face_(std::move(face)), em_{pixelHeight, pixelHeight} {
  if (!face_) throw std::runtime_error("A TrueType font needs a face");
  if (!(pixelHeight > 0)) throw std::runtime_error("Pixel size not given.");
  metrics_ = face_->lineMetrics(em_);
}

TextRenderer TrueTypeFont::generateRenderer(const StyledText& text, const Paragraph& paragraph) const {
  LineBreaker breaker(paragraph);
  for (Letter& letter : lettersOf(text, face_, em_)) breaker.add(std::move(letter));
  std::vector<Line> lines = breaker.takeLines();

  const double lineStep = paragraph.lineHeight.value_or(metrics_.lineHeight);
  // With ascender 20, descender -5, a step of 30 and three lines, the height is 25 + 2 * 30 = 85.
  Size size{0, metrics_.ascender - metrics_.descender + lineStep * static_cast<double>(lines.size() - 1)};
  for (const Line& line : lines) size.width = std::max(size.width, widthOf(line));

  std::vector<Letter> letters;
  double baseline = metrics_.ascender;
  for (Line& line : lines) {
    // Done after breaking, since the display order of mixed directions is settled line by line.
    reorderLine(line, [](const Letter& letter) { return letter.cluster.level; });
    // The alignment is the share of the free width left of the line: 0.5 puts a line of 60 in a
    // block of 100 at x = 20.
    double x = (size.width - widthOf(line)) * paragraph.alignment;
    for (Letter& letter : line) {
      letter.pen = {x, baseline};
      x += letter.advance();
      letters.push_back(std::move(letter));
    }
    baseline += lineStep;
  }
  // Captures its own face and letters rather than `this`, so the renderer can outlive the font.
  return {[face = face_, em = em_.height, letters = std::move(letters)](Canvas& canvas) {
            drawLetters(canvas, face, em, letters);
          },
          size};
}

}  // namespace kivo
