/*
 * Turns the wanted music, the music switch and the host's paused and resumed signals into calls on
 * the host's audio. The setters and signal handlers store their value and leave starting, pausing
 * or resuming to updateMusic. Sounds take no part in that and are checked once, when asked for.
 */
#include "engine/framework/audio_manager.h"

#include "engine/host/host.h"

namespace kivo {

AudioManager::AudioManager(Host& host)
    : host_(host),
      active_(host.active()),
      paused_(host.paused.add([this] { setActive(false); })),
      resumed_(host.resumed.add([this] { setActive(true); })) {}

void AudioManager::setMusic(std::optional<std::string> uri) {
  if (uri == music_) return;
  music_ = std::move(uri);
  host_.audio().stopMusic();
  // Makes updateMusic start the new music from its beginning; left true, it would resume instead.
  musicStarted_ = false;
  updateMusic();
}

void AudioManager::setMusicVol(double volume) {
  musicVolume_ = volume;
  if (musicStarted_) host_.audio().setMusicVolume(volume);
}

void AudioManager::setMusicOn(bool on) {
  musicOn_ = on;
  updateMusic();
}

void AudioManager::playSound(std::string_view uri, double volume) {
  if (soundOn_ && active_) host_.audio().playSound(uri, volume);
}

void AudioManager::setActive(bool active) {
  active_ = active;
  updateMusic();
}

void AudioManager::updateMusic() {
  if (!music_) return;
  Audio& audio = host_.audio();
  if (!musicOn_ || !active_) {
    if (musicStarted_) audio.pauseMusic();
  } else if (musicStarted_) {
    audio.resumeMusic();
  } else {
    // Volumes set before this point were only stored, so the stored one is passed on after the
    // start.
    audio.playMusic(*music_);
    audio.setMusicVolume(musicVolume_);
    musicStarted_ = true;
  }
}

}  // namespace kivo
