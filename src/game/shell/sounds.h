#pragma once

#include <string_view>

#include "base/signal.h"

namespace kivo {
class AudioManager;
class Engine;
}  // namespace kivo

namespace rozu {

class Record;

/// Sounds and music by their short names, behind the player's switches. It also plays the sounds that keyframe tables
/// and buttons ask for. Volumes above 1 count as 1.
class Sounds {
 public:
  static constexpr double kMusicVolume = 0.5;

  Sounds(kivo::Engine& engine, Record& record);
  Sounds(const Sounds&) = delete;
  Sounds& operator=(const Sounds&) = delete;

  /// "res://Audio/sound/NAME.ogg".
  void playSound(std::string_view name, double volume = 1);
  /// Loops "res://Audio/music/NAME.ogg". The music that is playing already goes on, at the new volume.
  void playMusic(std::string_view name, double volume = kMusicVolume);
  /// Silences all music until the next `setMusicOn(true)`, leaving the player's setting as it is.
  void muteMusic();

  /// The player's settings: they take effect at once and are stored.
  void setMusicOn(bool on);
  void setSoundOn(bool on);

 private:
  kivo::AudioManager& audio_;
  Record& record_;
  base::ScopedConnection cues_;
};

}  // namespace rozu
