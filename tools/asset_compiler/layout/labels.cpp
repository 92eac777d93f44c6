/*
 * Measures and places text with the advances that the package keeps for each text style. A
 * Typesetter takes the style and alignment from the arguments, and both kinds of text get their
 * nodes from its label(). Line widths are in the style's own pixels until makeText() applies its
 * scale.
 */
#include "layout/labels.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "art/lettering.h"
#include "base/utf8.h"
#include "layout/looks.h"
#include "source/values.h"

namespace assets {
namespace {

// Stands for a missing `wrap` or `fit`: no width exceeds it, and dividing it by the scale changes
// nothing.
constexpr double kUnlimited = std::numeric_limits<double>::infinity();

class Typesetter {
 public:
  Typesetter(Arguments& arguments, const Package& package)
      : place_(arguments.place()), name_(arguments.take("style").value_or("body")) {
    const auto style = package.textStyles.find(name_);
    if (style == package.textStyles.end()) arguments.fail(fmt::format("unknown text style '{}'", name_));
    style_ = &style->second;
    const std::string align = arguments.take("align").value_or("centre");
    if (align != "left" && align != "centre" && align != "right") arguments.fail("align is left, centre or right");
    // Centred text keeps the default anchor of 0.5.
    if (align != "centre") anchorX_ = align == "left" ? 0 : 1;
  }

  [[nodiscard]] const TextStyle& style() const { return *style_; }

  // A character that the style lacks is an error, so fixed text cannot lose letters unnoticed.
  [[nodiscard]] double width(const std::string& line) const {
    double total = 0;
    for (const char32_t c : base::utf8::decode(line)) {
      const auto advance = style_->advances.find(c);
      if (advance == style_->advances.end()) {
        throw SourceError(place_, fmt::format("the text style '{}' has no '{}'", name_, base::utf8::encode(c)));
      }
      total += advance->second;
    }
    return total;
  }

  [[nodiscard]] std::vector<std::string> lines(const std::string& text, double widest) const {
    std::vector<std::string> lines;
    for (const std::string& paragraph : fields(text, '\n')) {
      lines.emplace_back();
      for (const std::string& word : fields(paragraph, ' ')) {
        // An empty line takes its word untested, so a word wider than the limit stands alone on a
        // line and is not broken.
        if (!lines.back().empty() && width(lines.back() + " " + word) > widest) lines.emplace_back();
        lines.back() += lines.back().empty() ? word : " " + word;
      }
    }
    return lines;
  }

  [[nodiscard]] LayoutNode label(const std::string& text) const {
    LayoutNode node{.kind = "CCLabelBMFont", .anchor = {anchorX_, 0.5}};
    // Lines of 80 and 120 with a line height of 40 make a node of 120 by 80, before any scaling.
    for (const std::string& line : fields(text, '\n')) {
      node.size = {std::max(node.size.x, width(line)), node.size.y + style_->lineHeight};
    }
    node.properties = {{"color", plist::numbers({255, 255, 255})},
                       {"opacity", plist::number(255)},
                       {"fontFile", plist::text(uriOf(bitmapFontPath(name_)))},
                       {"string", plist::text(text)}};
    return node;
  }

 private:
  Place place_;
  std::string name_;
  const TextStyle* style_ = nullptr;
  double anchorX_ = 0.5;
};

}  // namespace

LayoutNode makeLabel(Arguments& arguments, const Package& package) {
  return Typesetter(arguments, package).label(arguments.take("text").value_or(""));
}

LayoutNode makeText(Arguments& arguments, const Package& package) {
  const Typesetter typesetter(arguments, package);
  const TextStyle& style = typesetter.style();
  // `size` 20 in a style of size 40 gives a scale of 0.5.
  double scale = arguments.number("size").value_or(style.size) / style.size;
  // `wrap` is in layout pixels and the widths are not, so at 0.5 a wrap of 300 allows lines of
  // 600.
  const auto lines = typesetter.lines(arguments.require("text"), arguments.number("wrap").value_or(kUnlimited) / scale);
  const double room = arguments.number("fit").value_or(kUnlimited);
  for (const std::string& line : lines) {
    // `fit` can only shrink the text, and the widest line decides for all of them. A line of 400
    // at 0.5 takes 200; with room for 100 the scale drops to 0.25. The line breaks stay as they
    // were.
    if (const double width = typesetter.width(line); width * scale > room) scale = room / width;
  }

  LayoutNode block;
  const double step = style.lineHeight * scale;
  // Centres the block on its origin: three lines with a step of 20 lie at -20, 0 and 20.
  double y = -step * static_cast<double>(lines.size() - 1) / 2;
  for (const std::string& line : lines) {
    LayoutNode& label = block.children.emplace_back(typesetter.label(line));
    label.scale = {scale, scale};
    label.position.y = y;
    y += step;
  }
  return block;
}

}  // namespace assets
