/*
 * Connects the switches of two settings pages to the record and the sounds. The binding functions
 * add handlers to the layout's controls, so they are meant for one call per layout, while the show
 * functions just draw the stored state and can be repeated. The handlers keep references to the
 * record, the sounds and the tips, which must therefore outlive them.
 */
#include "game/dialogs/settings_page.h"

#include <array>

#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets.h"
#include "game/dialogs/tips.h"
#include "game/shell/record.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

struct SpeedChoice {
  const char* symbol;
  AimSpeed speed;
};

constexpr std::array kSpeedChoices = {SpeedChoice{"btf_midbt28gray_control__SLOW", AimSpeed::Slow},
                                      SpeedChoice{"btf_midbt28gray_control__COMMON", AimSpeed::Common},
                                      SpeedChoice{"btf_midbt28gray_control__FAST", AimSpeed::Fast}};

// Draws the state before adding the handlers, so this first drawing can reach neither of them.
void bindSwitch(kivo::Switch& toggle, bool on, const std::function<void(bool)>& store) {
  toggle.showState(on);
  toggle.evOn.add([store] { store(true); });
  toggle.evOff.add([store] { store(false); });
}

// If the stored speed matched none of the choices, the group would keep the selection it had.
void showSpeed(const kivo::Layout& layout, const Record& record) {
  auto& group = layout.get<kivo::Group>("menu_control");
  for (const SpeedChoice& choice : kSpeedChoices) {
    if (choice.speed == record.getPoolControl()) group.select(choice.symbol);
  }
}

void bindSpeed(const kivo::Layout& layout, Record& record) {
  layout.get<kivo::Group>("menu_control").setStrict(true);
  showSpeed(layout, record);
  for (const SpeedChoice& choice : kSpeedChoices) {
    layout.get<kivo::Switch>(choice.symbol).evOn.add([&record, choice] { record.setPoolControl(choice.speed); });
  }
}

void writeOlderLabels(const kivo::Layout& layout) {
  layout.write("img_setting", "SETTING", "mid");
  layout.write("txt_sound", "Sound", "left");
  layout.write("txt_control", "Control", "left");
  layout.write("txt_shake", "Positioning", "left");
}

}  // namespace

// Music and sound are set through `Sounds`, while tap-to-aim and the speed go straight to the
// record. All four are first drawn from the record.
void bindSharedSettings(const kivo::Layout& layout, Record& record, Sounds& sounds) {
  bindSwitch(layout.get<kivo::Switch>("bt_music"), record.isMusicOn(), [&sounds](bool on) { sounds.setMusicOn(on); });
  bindSwitch(layout.get<kivo::Switch>("bt_sound"), record.isSoundOn(), [&sounds](bool on) { sounds.setSoundOn(on); });
  bindSwitch(layout.get<kivo::Switch>("bt_shake"), record.isTouchOn(),
             [&record](bool on) { record.setTouchPoint(on); });
  bindSpeed(layout, record);
}

void fillSettingsPage(const kivo::Layout& layout, Record& record, Sounds& sounds, Tips& tips) {
  writeOlderLabels(layout);
  layout.write("txt_music", "Music", "left");

  bindSharedSettings(layout, record, sounds);
  // These handlers come on top of those that `bindSharedSettings` added, so a tap both stores the
  // choice and shows the tip.
  auto& tapToAim = layout.get<kivo::Switch>("bt_shake");
  tapToAim.evOn.add([&tips] { tips.show(TipId::CurrentlyEnabled); });
  tapToAim.evOff.add([&tips] { tips.show(TipId::CurrentlyDisabled); });
}

void showSharedSettings(const kivo::Layout& layout, const Record& record) {
  layout.get<kivo::Switch>("bt_music").showState(record.isMusicOn());
  layout.get<kivo::Switch>("bt_sound").showState(record.isSoundOn());
  layout.get<kivo::Switch>("bt_shake").showState(record.isTouchOn());
  showSpeed(layout, record);
}

void bindOlderSettingsPage(const kivo::Layout& layout, Record& record, Sounds& sounds, Tips& tips) {
  writeOlderLabels(layout);
  auto& sound = layout.get<kivo::Switch>("bt_sound");
  // One switch gives two orders: turning it off calls `setMusicOn(false)` and `setSoundOn(false)`,
  // and turning it on calls both with true.
  for (const bool on : {true, false}) {
    (on ? sound.evOn : sound.evOff).add([&sounds, on] {
      sounds.setMusicOn(on);
      sounds.setSoundOn(on);
    });
  }
  bindSpeed(layout, record);
  layout.get<kivo::Switch>("bt_shake").evOn.add([&tips] { tips.show(TipId::CurrentlyDisabled); });
  showOlderSettings(layout, record);
}

void showOlderSettings(const kivo::Layout& layout, const Record& record) {
  // The sound setting alone decides how the joint switch is drawn: with music off and sound on, it
  // is drawn on.
  layout.get<kivo::Switch>("bt_sound").showState(record.isSoundOn());
  layout.get<kivo::Switch>("bt_shake").showState(true);
  showSpeed(layout, record);
}

}  // namespace rozu
