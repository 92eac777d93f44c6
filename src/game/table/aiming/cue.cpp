/*
 * Chooses cue pictures and moves the cue on the table. A picture comes from the downloaded files
 * when it is there and otherwise falls back to the house cue, so a caller can show `cuePicture` at
 * once and ask again when `fetchCuePicture` calls back. On the table, `address` places and turns
 * the cue, `setPull` slides it along its own axis, and `strike` animates that same pull.
 */
#include "game/table/aiming/cue.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/framework/transition.h"
#include "engine/host/resources.h"
#include "game/update/packs.h"
#include "protocol/config/goods.h"

namespace rozu {
namespace {

constexpr int kLastOrdinaryCue = 22;

constexpr double kScale = 0.7;
constexpr double kLength = 520 * kScale;
/// From the centre of the cue ball to the resting tip.
constexpr double kTipGap = 28;
/// The shadow's place on the table's layer, at the top of its picture.
constexpr LayoutPoint kShadowPlace{10, 10};

bool isDownloadable(int cue) {
  return (cue > protocol::kStarterCue && cue <= kLastOrdinaryCue) ||
         (cue >= protocol::kRaduzuCue && cue <= protocol::kExclusiveCue);
}

std::string fileOf(int cue) { return fmt::format("img_cue{}.png", cue); }

}  // namespace

std::string cuePicture(const Packs& packs, int number) {
  if (!isDownloadable(number) || !packs.checkFile(fileOf(number))) return std::string(kHouseCue);
  return "res://ani/img_cue/" + fileOf(number);
}

void fetchCuePicture(Packs& packs, int number, std::function<void()> onArrival) {
  // A file that is already present brings no callback either, so nothing may depend on `onArrival`
  // running.
  if (!isDownloadable(number) || packs.checkFile(fileOf(number))) return;
  packs.downloadFile(fileOf(number), [onArrival = std::move(onArrival)](const UpdateError& error) {
    if (!error) onArrival();
  });
}

Cue::Cue(const kivo::Node& parent, base::Agent agent)
    : agent_(std::move(agent)),
      stage_(parent.newNode()),
      shadow_(stage_.newImage("res://ani/pole/pole_shadow.png")),
      node_(stage_.newNode()),
      stick_(node_.newImage(kHouseCue)) {
  shadow_.setAnchor(kivo::anchor::kRight).setPosition(ccb2kivo(kShadowPlace));
  stick_.setScale(kScale);
}

void Cue::setPicture(std::string_view uri) const {
  if (kivo::Resources* resources = stick_.resources()) stick_->setTexture(resources->texture(uri));
}

void Cue::address(StagePoint cueBall, double rotation) {
  node_.setPosition(cueBall);
  stick_.setRotation(rotation);
  shadow_.setPosition(ccb2kivo(kShadowPlace));
  // Must follow `setRotation`, because `setPull` reads the stick's angle to place it.
  setPull(0);
}

void Cue::setPull(double pixels) {
  pull_ = pixels;
  const kivo::Vec2 forward{std::cos(stick_.rotation()), std::sin(stick_.rotation())};
  // The stick is placed by its middle: at pull 0 that is 28 + 364 / 2 = 210 pixels behind the
  // ball's centre.
  const kivo::Vec2 middle = forward * -(kTipGap + pixels + kLength / 2);
  stick_.setPosition(middle);
}

void Cue::strike(std::function<void()> onStruck) {
  // Runs from the current pull to -20, where the tip is 28 - 20 = 8 pixels from the ball's centre.
  kivo::transition::change(
      agent_, kStrokeTime, [this](double pixels) { setPull(pixels); }, pull_, -kOvershoot,
      [this, onStruck = std::move(onStruck)] {
        // Back at rest before `onStruck`, so whatever the callback does to the cue is not
        // overwritten.
        setPull(0);
        if (onStruck) onStruck();
      });
}

}  // namespace rozu
