/*
 * Reads fonts and two tables of text styles from JSON and finds them by name. The constructor has
 * to fill the fonts first, because readStyles fetches them through font() of the object still
 * being built. JSON errors leave it as std::runtime_error, and its last check guarantees the
 * default style that find() falls back on.
 */
#include "engine/framework/text/text_styles.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "engine/framework/color_text.h"
#include "engine/framework/text/true_type_font.h"
#include "engine/host/resources.h"

namespace kivo {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kDefaultStyle = "mid";

FontPtr readFont(Resources& resources, const Json& source) {
  // A missing "uri" reads as empty and is refused just like an empty one.
  const std::string uri = source.value("uri", "");
  if (uri.empty()) throw std::runtime_error("Argument uri is empty");
  return std::make_shared<const TrueTypeFont>(resources.fontFace(uri, source.value("fallback", "")),
                                              source.value("pixelHeight", 0.0));
}

TextAnchor readAnchor(const std::string& name) {
  if (name == "left") return TextAnchor::Left;
  if (name == "mid") return TextAnchor::Mid;
  if (name == "right") return TextAnchor::Right;
  throw std::runtime_error(name + " is not a text anchor");
}

TextStyles::Table readStyles(const Json& styles, const Json& fonts, const TextStyles& library) {
  TextStyles::Table table;
  for (const auto& entry : styles.items()) {
    const Json& source = entry.value();
    const std::string fontName = source.at("font");
    TextStyle& style = table[entry.key()];
    // Styles that name the same font share one object and differ in their scale.
    style.font = library.font(fontName);
    // A style of 30 px in a font whose pixelHeight is 60 gets scale 0.5.
    style.scale = source.at("px").get<double>() / fonts.at(fontName).at("pixelHeight").get<double>();
    style.anchor = readAnchor(source.value("anchor", "mid"));
    style.color = parseColor(source.at("color").get<std::string>());
    // The key is tested first, because operator[] on a const JSON object must not be given one
    // that is absent.
    if (source.contains("shadow")) style.shadow = parseColor(source["shadow"].get<std::string>());
    // Left empty when absent, which makes FreeText drop the shadow by a share of the text's
    // height.
    if (source.contains("sanchor")) style.sanchor = Vec2{source["sanchor"].at(0), source["sanchor"].at(1)};
  }
  return table;
}

}  // namespace

TextStyles::TextStyles(Resources& resources, std::string_view json) {
  try {
    const Json source = Json::parse(json);
    const Json& fonts = source.at("fonts");
    for (const auto& entry : fonts.items()) fonts_[entry.key()] = readFont(resources, entry.value());
    freeFont_ = readStyles(source.at("freeFont"), fonts, *this);
    btf_ = readStyles(source.at("btf"), fonts, *this);
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("Text styles: {}", error.what()));
  }
  if (!freeFont_.contains(kDefaultStyle)) throw std::runtime_error("Text styles: the default style is missing");
}

const FontPtr& TextStyles::font(std::string_view name) const {
  const auto named = fonts_.find(name);
  // Unlike an unknown style, an unknown font has no substitute, so a style that names one stops
  // the loading.
  if (named == fonts_.end()) throw std::runtime_error(fmt::format("There is no font {}", name));
  return named->second;
}

const TextStyle& TextStyles::find(const Table& table, std::string_view name) const {
  if (const auto named = table.find(name); named != table.end()) return named->second;
  base::warn("There is no text style {}", name);
  // The substitute comes from freeFont_ even when the search was in another table, as only
  // freeFont_ is sure to have it.
  return freeFont_.find(kDefaultStyle)->second;
}

}  // namespace kivo
