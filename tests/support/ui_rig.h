#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/ui.h"
#include "support/engine_rig.h"

namespace support {

/// A node of a layout file for a test. It is placed as the engine would have it: y down from the father's origin.
class CcbNode {
 public:
  explicit CcbNode(std::string kind, const std::string& name = "") : kind_(std::move(kind)) {
    text("memberVarAssignmentName", name).at(0, 0).size(0, 0).number("rotation", 0).number("opacity", 255);
    list("anchorPoint", {0.5, 0.5}).list("color", {255, 255, 255}).list("blendFunc", {1, 771});
  }
  /// 100 x 60, enabled and invisible.
  static CcbNode button(const std::string& name, const std::string& kind = "CCMenuItemImage") {
    return CcbNode(kind, name).size(100, 60).flag("isEnabled", true);
  }

  CcbNode& at(double x, double y) { return list("position", {x, -y}); }
  CcbNode& size(double width, double height) { return list("contentSize", {width, height}); }
  CcbNode& text(const std::string& key, const std::string& value) { return set(key, "<string>" + value + "</string>"); }
  CcbNode& number(const std::string& key, double value) { return set(key, real(value)); }
  CcbNode& flag(const std::string& key, bool value) { return set(key, value ? "<true/>" : "<false/>"); }
  CcbNode& list(const std::string& key, const std::vector<double>& values) {
    std::string items;
    for (const double value : values) items += real(value);
    return set(key, "<array>" + items + "</array>");
  }
  CcbNode& without(const std::string& key) {
    properties_.erase(key);
    return *this;
  }
  CcbNode& with(const std::vector<CcbNode>& children) {
    for (const CcbNode& child : children) children_ += child.xml();
    return *this;
  }

  [[nodiscard]] std::string xml() const {
    std::string properties;
    for (const auto& [key, value] : properties_) properties += fmt::format("<key>{}</key>{}", key, value);
    return fmt::format(
        "<dict><key>class</key><string>{}</string><key>properties</key><dict>{}</dict>"
        "<key>children</key><array>{}</array></dict>",
        kind_, properties, children_);
  }

 private:
  static std::string real(double value) { return fmt::format("<real>{}</real>", value); }
  CcbNode& set(const std::string& key, std::string xml) {
    properties_[key] = std::move(xml);
    return *this;
  }

  std::string kind_;
  std::map<std::string, std::string> properties_;
  std::string children_;
};

/// The toolkit over a headless engine, with a finger and an agent that stands for a screen.
struct UiRig : EngineRig {
  explicit UiRig(kivo::Size view = {960, 640}) : EngineRig({.viewSize = view}) {
    engine.soundCue.add([this](const std::string& name, double) { heard.push_back(name); });
  }

  /// Stores a layout whose root is at the stage's top-left corner, and gives its name.
  std::string layoutFile(const std::vector<CcbNode>& nodes) {
    return store(
        fmt::format("layout{}.ccb", ++layoutCount),
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">)"
        "<plist><dict><key>stageWidth</key><integer>960</integer><key>stageHeight</key><integer>640</integer>"
        "<key>nodeGraph</key>" +
            CcbNode("CCNode").at(0, -640).with(nodes).xml() + "</dict></plist>");
  }
  kivo::Layout load(const std::vector<CcbNode>& nodes) { return ui.load(layoutFile(nodes), agent); }

  void press(kivo::Vec2 point) { host.input().press(point); }
  void moveTo(kivo::Vec2 point) { host.input().moveTo(point); }
  void release() { host.input().release(); }
  void tap(kivo::Vec2 point) {
    press(point);
    tick();
    release();
  }
  /// Presses and slides, a move a frame, and leaves the finger down.
  void slide(kivo::Vec2 from, kivo::Vec2 to, int frames = 10) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
      moveTo(from + (to - from) * frame / frames);
      tick();
    }
  }

  /// A listener for any signal, which adds `what` to `heard`.
  auto note(std::string what) {
    return [this, what = std::move(what)](auto&&...) { heard.push_back(what); };
  }
  std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

  /// Notes and the names of sounds, in order.
  std::vector<std::string> heard;
  int layoutCount = 0;
  kivo::Ui ui{engine};
  base::ScopedAgent agent = host.root().child();
};

}  // namespace support
