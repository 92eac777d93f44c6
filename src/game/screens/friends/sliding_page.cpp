/*
 * Fits a page to the view and slides it in and out. The stage is locked from the constructor until
 * arrival, and again from `leave` on.
 */
#include "game/screens/friends/sliding_page.h"

#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr const char* kSwoosh = "pool_ingame_swoosh";

}  // namespace

void fitPage(const kivo::Layout& layout, const ScreenMode& mode, const PageEdges& edges) {
  layout.get(edges.backing).setScale(mode.stretch().x, mode.stretch().y);
  layout.get(edges.band).setScale(mode.stretch().x, 1);
  // The head moves only in pad mode and vertically, the back button only in phone5 mode and
  // sideways.
  if (mode.isPad()) shiftToEdges(layout, {0, mode.heightModify}, {{edges.head, -1}});
  if (mode.isPhone5()) shiftToEdges(layout, {mode.widthModify, 0}, {{edges.back, -1.6}});
}

SlidingPage::SlidingPage(Client& client, kivo::Layout layout, std::function<void()> onArrival)
    : client_(client), layout_(std::move(layout)) {
  fitPage(layout_, client.screenMode);
  layout_.stage().lock();
  client.sounds.playSound(kSwoosh);
  slide_ = layout_.play("data/action/mode_ins_leave", "up", {{"layer", "layer_movebg"}},
                        [&client, stage = layout_.stage(), onArrival = std::move(onArrival)] {
                          // The stage is unlocked before `onArrival`, so the callback finds the
                          // page ready for touches.
                          client.backdrop.removeBG();
                          stage.unlock();
                          onArrival();
                        });
}

void SlidingPage::leave(std::function<void()> onGone) const {
  client_.sounds.playSound(kSwoosh);
  // The backdrop returns before the page starts to drop, and the lock is not released here:
  // `onGone` is expected to end the page.
  client_.backdrop.addBG();
  layout_.stage().lock();
  slide_.playAction("down", std::move(onGone));
}

}  // namespace rozu
