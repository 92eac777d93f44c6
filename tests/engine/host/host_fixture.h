/*
 * Gives the host tests a common ground: readable failure messages, matchers with some tolerance, a
 * picture whose four quarters tell position and orientation apart, and a fixture with a running
 * host. The fixture sets up a device, its files, a host on them and one stage, in that order.
 * Tests draw on the stage through nodes or boxes and then look at screenshots.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/canvas.h"
#include "engine/host/host.h"
#include "engine/host/sprite.h"
#include "support/device_storage.h"

namespace kivo {

inline void PrintTo(Vec2 p, std::ostream* out) { *out << '(' << p.x << ", " << p.y << ')'; }
// The plus signs turn the bytes into integers; a stream would print them as characters.
inline void PrintTo(Pixel p, std::ostream* out) { *out << +p.r << ' ' << +p.g << ' ' << +p.b << ' ' << +p.a; }

// The casts let a test pass whole numbers, which braces would refuse to narrow.
MATCHER_P2(IsAt, x, y, "") { return (arg - Vec2{static_cast<double>(x), static_cast<double>(y)}).length() < 1e-6; }
// Compares each channel to within 3 steps and leaves alpha out.
MATCHER_P3(Looks, r, g, b, "") {
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kLit{255, 255, 255, 255};
inline constexpr Pixel kDark{0, 0, 0, 255};

/// 20 x 20: red and green above, blue and white below.
inline Bitmap quarters() {
  // The bitmap starts out white, so the fourth quarter needs no paste.
  Bitmap bitmap(20, 20, kLit);
  bitmap.paste(Bitmap(10, 10, kRed), 0, 0);
  bitmap.paste(Bitmap(10, 10, kGreen), 10, 0);
  bitmap.paste(Bitmap(10, 10, kBlue), 0, 10);
  return bitmap;
}

/// The four quarters as frames: the actions "red" and "all", at 10 frames a second.
inline std::shared_ptr<SpriteSheet> quartersSheet() {
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->texture = std::make_shared<DynamicTexture>(quarters());
  for (const Vec2 corner : {Vec2{0, 0}, {10, 0}, {0, 10}, {10, 10}}) {
    sheet->frames.push_back({Box{0, 0, 10, 10}.moved(corner), {-5, -5, 10, 10}, {10, 10}});
  }
  // Frames are numbered in the order pushed above: 0 red, 1 green, 2 blue, 3 white.
  sheet->actions = {{"red", {{0}, 1}}, {"all", {{0, 1, 2, 3}, 0.1}}};
  return sheet;
}

class Drawing final : public Presentation {
 public:
  explicit Drawing(std::function<void(Canvas&)> routine) : routine_(std::move(routine)) {}
  void draw(Canvas& canvas) override { routine_(canvas); }

 private:
  std::function<void(Canvas&)> routine_;
};

inline Node addBox(const Node& parent, Box box, const Color& color = kWhite) {
  // The box is captured by value because the routine runs long after this call has returned.
  return parent.add<Drawing>([box](Canvas& canvas) { canvas.fillRect(box); }).setColor(color);
}

class HostTest : public testing::Test {
 protected:
  explicit HostTest(Size view = {200, 100}) : host(files, {.viewSize = view}) {}

  [[nodiscard]] std::vector<std::string> texts() const {
    std::vector<std::string> found;
    for (const VisibleText& text : host.visibleTexts()) found.push_back(text.text);
    return found;
  }

  // Each member is built from the one before it, so their order must stay.
  support::DeviceStorage device;
  Files files{device.package(), device.storage()};
  Host host;
  Stage stage = host.display().newStage2D();
};

}  // namespace kivo
