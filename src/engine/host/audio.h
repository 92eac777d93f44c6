#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/signal.h"
#include "engine/host/resource.h"

namespace kivo {

class Decoder;
class Files;
class MemoryTally;
class Mixer;
class Sound;

struct PlayedSound {
  std::string uri;
  double volume = 1;

  friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

struct MusicState {
  std::string uri;
  bool paused = false;
  double volume = 1;
  /// Counts the calls of `playMusic`, so that a restart can be told from a resume.
  int starts = 0;
};

/// Overlapping sounds and one looping piece of music. Volumes are clamped to 0..1, so 100 is as loud as 1.
/// A missing file warns. Without an audio device all of it works in silence.
class Audio {
 public:
  /// A null `mixer` is silence.
  Audio(Files& files, Decoder& decoder, std::unique_ptr<Mixer> mixer);
  ~Audio();

  /// For loading a sound ahead of need. Never null. Sounds are small, and are kept from then on.
  [[nodiscard]] std::shared_ptr<Resource> sound(std::string_view uri);
  void playSound(std::string_view uri, double volume = 1);

  /// Replaces the music and loops it from its beginning, at full volume.
  void playMusic(std::string_view uri);
  void stopMusic();
  /// Paused music keeps its place.
  void pauseMusic();
  void resumeMusic();
  void setMusicVolume(double volume);
  /// Absent while there is none.
  [[nodiscard]] const std::optional<MusicState>& music() const { return music_; }

  /// From now on counts each sound in once it has been read and decoded. Sounds are never let go.
  void setTrace(std::shared_ptr<MemoryTally> tally);

  /// Fires for every sound that was found, heard or not.
  base::Signal<const PlayedSound&> soundPlayed;

 private:
  [[nodiscard]] std::shared_ptr<Sound> find(std::string_view uri);
  void setMusicPaused(bool paused);

  Files& files_;
  Decoder& decoder_;
  std::shared_ptr<Mixer> mixer_;
  std::unordered_map<std::string, std::shared_ptr<Sound>> sounds_;
  std::optional<MusicState> music_;
  int musicStarts_ = 0;
  std::shared_ptr<MemoryTally> tally_;
};

}  // namespace kivo
