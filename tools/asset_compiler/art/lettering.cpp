/*
 * Draws characters of an installed font as pictures, either as frames by name or as a packed
 * bitmap font with its descriptor. In both cases a GlyphPainter takes the font attributes out of
 * the caller's Arguments, so it is built before finish() is called on them. For each character but
 * the space it runs the element's children through a new Canvas with `char` and `key` set. The
 * font's advances decide the cell widths, and for a bitmap font they also go into the package,
 * where labels measure their text with them.
 */
#include "art/lettering.h"

#include <cmath>

#include <fmt/format.h>

#include "art/canvas.h"
#include "art/system_font.h"
#include "base/utf8.h"
#include "source/xml.h"

namespace assets {
namespace {

constexpr int kDefaultWeight = 700;
constexpr double kOverhangInEms = 0.4;  // Room in a text glyph's cell for its outline and shadow.
// The first four characters are a run from space to tilde, 95 characters in all; the six after it
// bring a font to 101.
constexpr std::string_view kTextCharacters = " ..~×·’–…©";

// The words that frame names use for marks.
const std::map<char32_t, std::string> kMarkKeys = {{U' ', "space"},  {U'!', "tanhao"}, {U'+', "jiahao"},
                                                   {U',', "douhao"}, {U'.', "juhao"},  {U'/', "divide"},
                                                   {U':', "mohao"},  {U'?', "wenhao"}, {U'~', "bolang"}};

// Case is lost: 'A' and 'a' both give "a", so frame names built on the key alone cannot hold both.
// What is neither a listed mark nor an ASCII letter or digit gets its code, as "u0025" for '%'.
// The test against 0x80 comes first because isalnum is undefined for values beyond an unsigned
// char.
std::string keyOf(char32_t character) {
  if (const auto mark = kMarkKeys.find(character); mark != kMarkKeys.end()) return mark->second;
  const auto code = static_cast<int>(character);
  if (code < 0x80 && std::isalnum(code) != 0) return {static_cast<char>(std::tolower(code))};
  return fmt::format("u{:04x}", code);
}

/// The characters of a text in which "A..Z" stands for a run.
std::u32string charactersOf(std::string_view text) {
  const auto written = base::utf8::decode(text);
  std::u32string characters;
  for (size_t i = 0; i < written.size(); ++i) {
    // A run needs a character on both sides of the dots: "0..3" gives 0123, but "A.." at the end
    // of the text is three plain characters.
    const bool run = i + 3 < written.size() && written[i + 1] == U'.' && written[i + 2] == U'.';
    const char32_t last = written[run ? i + 3 : i];
    // Without a run, first and last are the same and one character is added. A run written
    // backwards, as "9..0", adds nothing.
    for (char32_t c = written[i]; c <= last; ++c) characters += c;
    if (run) i += 3;
  }
  return characters;
}

/// Draws an element's children once for each character, in the font that its attributes name.
class GlyphPainter {
 public:
  // The painter holds references to the element, the variables and the scope, so they must outlive
  // it.
  GlyphPainter(const Element& element, const Variables& variables, const Scope& scope, Arguments& arguments)
      : element_(element),
        variables_(variables),
        scope_(scope),
        family_(arguments.take("font").value_or("Lato")),
        weight_(static_cast<int>(arguments.number("weight").value_or(kDefaultWeight))),
        size_(arguments.requireNumber("size")),
        height_(arguments.requireNumber("h")),
        tracking_(arguments.number("tracking").value_or(0)),
        font_(family_, weight_, element.place) {}

  [[nodiscard]] double size() const { return size_; }
  [[nodiscard]] double height() const { return height_; }
  // 0.6 em at size 40 with a tracking of 2 is 26 pixels.
  [[nodiscard]] double advance(char32_t character) const { return font_.advance(character) * size_ + tracking_; }

  /// Capitals are centred in the cell; the children see the origin in the middle of the baseline.
  [[nodiscard]] double baseline() const { return std::round((height_ + font_.capHeight() * size_) / 2); }

  [[nodiscard]] Variables variablesFor(char32_t character) const {
    Variables variables(&variables_);
    variables.set("char", base::utf8::encode(character));
    variables.set("key", keyOf(character));
    return variables;
  }

  [[nodiscard]] Picture paint(char32_t character, double width) const {
    Canvas canvas(scope_, element_.place);
    // A space still gets a picture, an empty one of its full width, but none of the children's
    // decoration.
    if (character != U' ') canvas.draw(element_.children, variablesFor(character));
    return canvas.finish(
        width, height_,
        fmt::format(
            R"svg(transform="translate({} {})" font-family="{}" font-weight="{}" font-size="{}" text-anchor="middle" text-rendering="geometricPrecision")svg",
            width / 2, baseline(), escapeXml(family_), weight_, size_));
  }

 private:
  const Element& element_;
  const Variables& variables_;
  const Scope& scope_;
  std::string family_;
  int weight_;
  double size_;
  double height_;
  double tracking_;
  // Stays below family_ and weight_: members are initialised in this order, and the font is opened
  // with both.
  SystemFont font_;
};

}  // namespace

std::string bitmapFontPath(const std::string& style) { return "font/" + style + ".fnt"; }

std::map<std::string, Picture> drawGlyphs(const Element& element, const Variables& variables, const Scope& scope) {
  // The name is evaluated again for each character; until then its key stands for itself.
  Variables unnamed(&variables);
  unnamed.set("key", "{key}");
  // A name "num_{key}" comes out of this pass unchanged and becomes "num_7" when the loop below
  // reaches '7'.
  Arguments arguments(element, unnamed);
  const std::string name = arguments.require("name");
  const std::u32string characters = charactersOf(arguments.require("chars"));
  const auto fixedWidth = arguments.number("w");
  const GlyphPainter painter(element, variables, scope, arguments);
  arguments.finish();

  std::map<std::string, Picture> frames;
  for (const char32_t c : characters) {
    const std::string frame = interpolate(name, painter.variablesFor(c), element.place);
    // `w` gives the same width to every frame; without it an advance of 25.3 makes a frame of 26.
    // A name that comes up twice is an error, whether from a repeated character, from "Aa" under
    // one key or from a name without any key.
    if (!frames.emplace(frame, painter.paint(c, fixedWidth.value_or(std::ceil(painter.advance(c))))).second) {
      arguments.fail(fmt::format("two characters share the frame name '{}'", frame));
    }
  }
  return frames;
}

void addBitmapFont(const Element& element, const Variables& variables, const Scope& scope, Package& package) {
  Arguments arguments(element, variables);
  const std::string style = arguments.require("name");
  const GlyphPainter painter(element, variables, scope, arguments);
  arguments.finish();

  const std::u32string characters = charactersOf(kTextCharacters);
  std::vector<Picture> glyphs;
  // The glyph stands in the middle of its cell, so at size 40 the 16 extra pixels leave about 8 on
  // each side.
  for (const char32_t c : characters)
    glyphs.push_back(painter.paint(c, std::ceil(painter.advance(c) + painter.size() * kOverhangInEms)));
  Atlas atlas = Atlas::pack(glyphs);

  TextStyle metrics{painter.size(), painter.height(), {}};
  // Sizes are in stage pixels, whatever density the sheet is drawn at. The page is named without a
  // folder because it lies beside the descriptor.
  std::string descriptor = fmt::format(
      "info face=\"{0}\" size={1}\ncommon lineHeight={2} base={3} scaleW={4} scaleH={5} pages=1\npage id=0 "
      "file=\"{0}.png\"\nchars count={6}\n",
      style, painter.size(), painter.height(), painter.baseline(), atlas.width, atlas.height, characters.size());
  for (size_t i = 0; i < characters.size(); ++i) {
    // pack() keeps the order of the pictures, so the same index finds the character and its cell.
    const Atlas::Cell& cell = atlas.cells[i];
    // Layouts measure with this exact advance; the descriptor rounds it to two decimals. The
    // offset takes the overhang back: an advance of 22 in a cell of 38 gives -8, so neighbouring
    // cells overlap and the spacing stays that of the font.
    const double advance = metrics.advances[characters[i]] = painter.advance(characters[i]);
    descriptor +=
        fmt::format("char id={} x={} y={} width={} height={} xoffset={:.2f} yoffset=0 xadvance={:.2f} page=0\n",
                    static_cast<unsigned>(characters[i]), cell.x, cell.y, cell.picture.width, cell.picture.height,
                    (advance - cell.picture.width) / 2, advance);
  }
  package.add(bitmapFontPath(style), std::move(descriptor), element.place);
  package.add("font/" + style + ".png", std::move(atlas), element.place);
  package.textStyles[style] = std::move(metrics);
}

}  // namespace assets
