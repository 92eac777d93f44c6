/*
 * Builds animations from a sprite sheet's description: frames with their geometry, an index of
 * frames by name, and actions that list frame indexes. `loadPlistSheet` reads the frames and then
 * lets `addActions` group them, while `withActions` groups the frames of a sheet already read in
 * another way. Both derive the sheet's name from its address, because it is stripped from the
 * front of frame names.
 */
#include "engine/framework/sheets/animation.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/framework/plist.h"
#include "engine/framework/sheets/frame_record.h"
#include "engine/framework/uri.h"
#include "engine/host/files.h"
#include "engine/host/resources.h"

namespace kivo {
namespace {

// The cast matters: `std::isdigit` is undefined for negative values, which a plain `char` outside
// ASCII can have.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool isWordCharacter(char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)) != 0; }

/// "ball_red" for "fx_ball_red_01.png" in the sheet "fx".
std::string actionNameOf(const std::string& frameName, const std::string& sheetName) {
  std::string name = uri::splitext(frameName).head;
  if (name.starts_with(sheetName + "_")) name.erase(0, sheetName.size() + 1);

  // Goes through runs of word characters and cuts the first run that has a counter at its last
  // underscore before a digit. "ball_2_red_07" gives "ball_2_red", and "big-ball_01" gives "ball",
  // as the run "big" has no counter.
  for (std::size_t start = 0; start < name.size();) {
    std::size_t end = start;
    std::size_t counter = start;
    for (; end < name.size() && isWordCharacter(name[end]); ++end) {
      if (name[end] == '_' && end + 1 < name.size() && isDigit(name[end + 1])) counter = end;
    }
    // A counter at the very start of a run does not count, since the action's name would be empty.
    if (counter > start) return name.substr(start, counter - start);
    start = end + 1;
  }
  return name;
}

double secondsPerFrame(const SheetOptions& options, std::string_view action) {
  const auto named = options.fpsByAction.find(action);
  const double fps = named != options.fpsByAction.end() ? named->second : options.fps;
  // A rate of zero or less falls back to the default, which also avoids a division by zero.
  return 1 / (fps > 0 ? fps : SheetOptions::kDefaultFps);
}

std::size_t indexOf(const Animation::FrameMap& frameMap, std::string_view name) {
  const auto entry = frameMap.find(name);
  if (entry == frameMap.end()) throw std::runtime_error(fmt::format("Can not find action: {}", name));
  return entry->second;
}

void addActions(SpriteSheet& sheet, const Animation::FrameMap& frameMap, const std::string& sheetName,
                const SheetOptions& options) {
  for (const auto& [action, frameNames] : options.array) {
    for (const std::string& frameName : frameNames) {
      sheet.actions[action].frames.push_back(indexOf(frameMap, frameName));
      // Actions listed by hand run at the default rate; `fps` and `fpsByAction` are read only for
      // grouped animations.
      sheet.actions[action].secondsPerFrame = 1 / SheetOptions::kDefaultFps;
    }
  }
  // An explicit list replaces the grouping by `flag` altogether.
  if (!options.array.empty()) return;
  for (const auto& [frameName, index] : frameMap) {
    if (options.flag == SheetOptions::kStills) {
      sheet.actions.emplace(frameName, SpriteAction{{index}});
    } else if (options.flag == SheetOptions::kAnimations) {
      const std::string action = actionNameOf(frameName, sheetName);
      // Frames join an action in the order in which `frameMap` yields them.
      sheet.actions[action].frames.push_back(index);
      sheet.actions[action].secondsPerFrame = secondsPerFrame(options, action);
    }
  }
}

/// "ui_public" for "res://ani/ui/ui_public.plist".
std::string sheetNameOf(std::string_view uri) { return uri::splitext(uri::split(uri).tail).head; }

// A name that resolves to nothing gets the scale of a default `Resolved`.
double scaleOf(const Files& files, std::string_view uri) { return files.resolve(uri).value_or(Resolved()).scale; }

}  // namespace

const SpriteFrame& Animation::frame(std::string_view name) const { return sheet_->frames[indexOf(frameMap_, name)]; }

Animation loadPlistSheet(Resources& resources, std::string_view uri, const Plist& description,
                         const SheetOptions& options) {
  const uri::Halves place = uri::split(uri);
  const std::string sheetName = sheetNameOf(uri);
  // The description may name its own texture; otherwise "ui.plist" goes with "ui.png". Either name
  // is taken relative to the sheet's folder.
  const std::string textureName =
      description.at("metadata").findString("realTextureFileName").value_or(sheetName + ".png");
  const std::string textureUri = uri::normjoin({place.head, textureName});
  // The two are resolved separately, as the filters may find the texture and the sheet at
  // different scales.
  const SheetScales scales{.texture = scaleOf(resources.files(), textureUri), .sheet = scaleOf(resources.files(), uri)};

  auto sheet = std::make_shared<SpriteSheet>();
  Animation::FrameMap frameMap;
  for (const auto& [frameName, record] : description.at("frames").asDictionary()) {
    // The index is taken before the frame is appended, so the first frame gets 0. The dictionary
    // runs in byte order, which numbers "a_10.png" ahead of "a_2.png".
    frameMap.emplace(frameName, sheet->frames.size());
    sheet->frames.push_back(readFrameRecord(record, scales));
  }
  addActions(*sheet, frameMap, sheetName, options);
  // The texture is asked for last, so a description that throws never gets as far as requesting
  // it.
  sheet->texture = resources.texture(textureUri);
  return {std::move(sheet), std::move(frameMap)};
}

Animation withActions(const Animation& read, std::string_view uri, const SheetOptions& options) {
  // Takes over the texture and the frames but no actions, which leaves `read` unchanged and its
  // frame indexes valid for the new sheet.
  auto sheet =
      std::make_shared<SpriteSheet>(SpriteSheet{.texture = read.sheet()->texture, .frames = read.sheet()->frames});
  addActions(*sheet, read.frameMap(), sheetNameOf(uri), options);
  return {std::move(sheet), read.frameMap()};
}

NodeWith<Sprite> newSpriteWith(const Node& parent, const base::Agent& agent, const Animation& animation,
                               std::string_view action) {
  return parent.add<Sprite>(agent, animation.sheet(), action);
}

NodeWith<Image> newImageRectWithAni(const Node& parent, const Animation& animation, std::string_view frameName) {
  const SpriteFrame& frame = animation.frame(frameName);
  NodeWith<Image> image = parent.add<Image>(animation.sheet()->texture, frame.source, frame.rotated);
  const Size stored = frame.destination.size();
  // A rotated frame has its sides swapped: a destination of 20 by 50 makes an image of 50 by 20.
  image->setSize(frame.rotated ? Size{stored.height, stored.width} : stored);
  return image;
}

}  // namespace kivo
