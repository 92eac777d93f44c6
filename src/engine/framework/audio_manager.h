#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace kivo {

class Host;

/// Music and sounds behind the player's two switches. Both fall silent while the app is in the background.
class AudioManager {
 public:
  explicit AudioManager(Host& host);
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  /// Loops that music from its beginning as soon as music may play; absent stops it. The same name again does nothing.
  void setMusic(std::optional<std::string> uri);
  /// Also holds for music that starts later.
  void setMusicVol(double volume);
  /// Music that is switched off keeps its place.
  void setMusicOn(bool on);
  [[nodiscard]] bool isMusicOn() const { return musicOn_; }

  /// A sound that may not play now is dropped.
  void playSound(std::string_view uri, double volume = 1);
  void setSoundOn(bool on) { soundOn_ = on; }
  [[nodiscard]] bool isSoundOn() const { return soundOn_; }

 private:
  void setActive(bool active);
  void updateMusic();

  Host& host_;
  std::optional<std::string> music_;
  double musicVolume_ = 1;
  bool musicStarted_ = false;
  bool musicOn_ = true;
  bool soundOn_ = true;
  bool active_;
  base::ScopedConnection paused_;
  base::ScopedConnection resumed_;
};

}  // namespace kivo
