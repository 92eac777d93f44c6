/*
 * Turns short names into resource paths for the engine's audio manager, and ties its two switches
 * to the player's record. The constructor copies the stored switches into the manager, the setters
 * write to both, and `muteMusic` touches the manager alone.
 */
#include "game/shell/sounds.h"

#include "base/log.h"
#include "engine/framework/audio_manager.h"
#include "engine/framework/engine.h"
#include "game/shell/record.h"

namespace rozu {

// The handler captures `this`; its connection is the last member, so it is destroyed before the
// others.
Sounds::Sounds(kivo::Engine& engine, Record& record)
    : audio_(engine.audioManager()),
      record_(record),
      cues_(engine.soundCue.add([this](const std::string& name, double volume) { playSound(name, volume); })) {
  audio_.setMusicOn(record_.isMusicOn());
  audio_.setSoundOn(record_.isSoundOn());
}

void Sounds::playSound(std::string_view name, double volume) {
  audio_.playSound(fmt::format("res://Audio/sound/{}.ogg", name), volume);
}

void Sounds::playMusic(std::string_view name, double volume) {
  audio_.setMusic(fmt::format("res://Audio/music/{}.ogg", name));
  audio_.setMusicVol(volume);
}

void Sounds::muteMusic() { audio_.setMusicOn(false); }

void Sounds::setMusicOn(bool on) {
  base::log("music {}", on ? "ON" : "OFF");
  audio_.setMusicOn(on);
  record_.setMusicOn(on);
}

void Sounds::setSoundOn(bool on) {
  base::log("sound {}", on ? "ON" : "OFF");
  audio_.setSoundOn(on);
  record_.setSoundOn(on);
}

}  // namespace rozu
