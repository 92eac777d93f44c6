/*
 * Turns a parsed art source into entries of the package. A root with a width is one picture;
 * otherwise its children are walked and each yields a picture, a sheet, a bitmap font or a
 * typeface. Pictures and typefaces are added at once, but frames only gather in the package's
 * sheets, where several sources may add to the same one. That is why packing is a second step: it
 * needs the full set of frames before it can lay out a texture and write the property list that
 * describes it.
 */
#include "art/art_file.h"

#include <fmt/format.h>

#include "art/canvas.h"
#include "art/lettering.h"
#include "art/system_font.h"
#include "package/disk.h"
#include "package/plist.h"
#include "source/values.h"

namespace assets {
namespace {

// Lets a source write a name with or without the ending. Callers add ".png" themselves, so "a" and
// "a.png" both end up as "a.png".
std::string withoutPng(const std::string& name) {
  return name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
}

// Works on one source and keeps references to the caller's stem, scope and package, so it must not
// outlive the call that made it.
class ArtFile {
 public:
  ArtFile(const std::string& stem, const Scope& scope, Package& package)
      : stem_(stem),
        folder_(std::filesystem::path(stem).parent_path().generic_string()),
        scope_(scope),
        package_(package) {}

  void compile(const Element& root) {
    Arguments arguments(root, scope_.constants());
    // Taken and dropped, so that it is not among the arguments still left when they are finished.
    std::ignore = arguments.take("xmlns");
    if (arguments.has("w")) {
      package_.add(stem_ + ".png", Atlas::of(draw(root, scope_.constants(), arguments)), root.place);
      return;
    }
    arguments.finish();
    scope_.walk(root.children, scope_.constants(),
                [this](const Element& element, const Variables& variables) { addOutput(element, variables); });
  }

 private:
  void addOutput(const Element& element, const Variables& variables) {
    Arguments arguments(element, variables);
    if (element.tag == "png") {
      const std::string path = resolvePath(folder_, withoutPng(arguments.require("name"))) + ".png";
      package_.add(path, Atlas::of(draw(element, variables, arguments)), element.place);
    } else if (element.tag == "sheet") {
      addSheet(element, variables, arguments);
    } else if (element.tag == "font") {
      addBitmapFont(element, variables, scope_, package_);
    } else if (element.tag == "typeface") {
      addTypeface(arguments);
    } else {
      arguments.fail(
          fmt::format("<{}> lies outside any picture; put it in a <png> or give <svg> its w and h", element.tag));
    }
  }

  void addTypeface(Arguments& arguments) {
    const std::string path = resolvePath(folder_, arguments.require("name"));
    const std::string family = arguments.require("font");
    const SystemFont font(family, static_cast<int>(arguments.requireNumber("weight")), arguments.place());
    arguments.finish();
    package_.add(path, readFile(font.file()), arguments.place());
  }

  void addSheet(const Element& element, const Variables& variables, Arguments& arguments) {
    const auto name = arguments.take("name");
    // Looks the sheet up by path and creates it on first use, so elements that resolve to the same
    // path fill one sheet. Without a name the sheet takes the path of the source.
    Sheet& sheet = package_.sheets[name ? resolvePath(folder_, *name) : stem_];
    // Set only when given, so a later element that adds to the sheet without naming a texture
    // keeps the earlier name.
    if (auto texture = arguments.take("texture")) sheet.texture = std::move(*texture);
    const std::string prefix = arguments.take("prefix").value_or("");
    // Whatever the sheet itself does not use becomes a default for its frames: w="32" here gives
    // that width to each frame without a w of its own.
    const std::vector<Attribute> frameDefaults = arguments.takeRest();

    const auto addFrame = [&](const std::string& frame, const Picture& picture) {
      // An existing entry is not replaced by emplace, so a second frame of the same name is
      // reported together with the place of the first.
      const auto [entry, added] = sheet.frames.emplace(prefix + withoutPng(frame) + ".png", picture);
      if (!added)
        throw SourceError(picture.place,
                          fmt::format("{} is already drawn at {}", entry->first, entry->second.place.text()));
    };
    scope_.walk(element.children, variables, [&](const Element& child, const Variables& current) {
      // Glyphs are handled before the defaults are applied, so the sheet's frame defaults do not
      // reach them.
      if (child.tag == "glyphs") {
        for (const auto& [frame, picture] : drawGlyphs(child, current, scope_)) addFrame(frame, picture);
        return;
      }
      Arguments frame(child, current);
      if (child.tag != "frame") frame.fail("a sheet holds only <frame> and <glyphs>");
      for (const Attribute& fallback : frameDefaults) {
        if (!frame.has(fallback.key)) frame.set(fallback.key, fallback.value);
      }
      // The name has to be taken before drawing, because `draw` finishes the arguments.
      const std::string frameName = frame.require("name");
      addFrame(frameName, draw(child, current, frame));
    });
  }

  [[nodiscard]] Picture draw(const Element& element, const Variables& variables, Arguments& arguments) const {
    const double width = arguments.requireNumber("w");
    const double height = arguments.requireNumber("h");
    const std::string origin = arguments.take("origin").value_or("corner");
    if (origin != "corner" && origin != "centre") arguments.fail("origin is 'corner' or 'centre'");
    const int density = arguments.number("density") == 1 ? 1 : kDefaultDensity;
    arguments.finish();

    // The children see the picture's size as the variables w and h, on top of those already in
    // force.
    Variables sized(&variables);
    sized.set("w", numberText(width));
    sized.set("h", numberText(height));
    Canvas canvas(scope_, element.place);
    canvas.draw(element.children, sized);
    // With the origin at the centre, a picture of 40 x 20 is shifted by 20 and 10, so that the
    // point 0,0 of the drawing lands in its middle.
    Picture picture = canvas.finish(
        width, height, origin == "centre" ? fmt::format("transform=\"translate({} {})\"", width / 2, height / 2) : "");
    picture.density = density;
    return picture;
  }

  const std::string& stem_;
  const std::string folder_;
  const Scope& scope_;
  Package& package_;
};

// Doubled braces are literal ones in the format strings. A picture of 32 x 16 at 4,8 gets the
// frame {{4,8},{32,16}}. Frames are neither trimmed nor turned, so the offset is zero and the
// source size equals the frame size.
std::string frameRecord(const Atlas::Cell& cell) {
  const std::string size = fmt::format("{{{},{}}}", cell.picture.width, cell.picture.height);
  return plist::dict({{"frame", plist::text(fmt::format("{{{{{},{}}},{}}}", cell.x, cell.y, size))},
                      {"offset", plist::text("{0,0}")},
                      {"rotated", plist::boolean(false)},
                      {"sourceColorRect", plist::text("{{0,0}," + size + "}")},
                      {"sourceSize", plist::text(size)}});
}

}  // namespace

void compileArt(const Element& root, const std::string& stem, const Scope& scope, Package& package) {
  ArtFile(stem, scope, package).compile(root);
}

void packSheets(Package& package) {
  for (const auto& [stem, sheet] : package.sheets) {
    if (sheet.frames.empty()) throw SourceError({stem}, "the sheet has no frames");
    std::vector<Picture> pictures;
    // Pictures go in by the order of the frames, and the loop below reads the cells by that same
    // order.
    for (const auto& frame : sheet.frames) pictures.push_back(frame.second);
    Atlas atlas = Atlas::pack(pictures);

    std::vector<plist::Entry> records;
    // The size of `records` is read before the push, so it is the index of the current frame.
    for (const auto& frame : sheet.frames) records.push_back({frame.first, frameRecord(atlas.cells[records.size()])});
    const std::filesystem::path path = stem;
    // A sheet at "ui/icons" without a texture name gets "icons.png". The property list states this
    // bare name, and the texture is added in the sheet's folder.
    const std::string texture = sheet.texture.empty() ? path.filename().string() + ".png" : sheet.texture;
    const std::string metadata =
        plist::dict({{"format", plist::number(2)}, {"realTextureFileName", plist::text(texture)}});
    const Place& place = pictures.front().place;
    package.add(stem + ".plist",
                plist::document(plist::dict({{"frames", plist::dict(records)}, {"metadata", metadata}})), place);
    package.add(resolvePath(path.parent_path().generic_string(), texture), std::move(atlas), place);
  }
}

}  // namespace assets
