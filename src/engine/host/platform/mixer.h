#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace kivo {

/// The audio device. A process has at most one open. Volumes run from 0 to 1.
class Mixer {
 public:
  using Samples = std::shared_ptr<Mix_Chunk>;

  /// Null when the machine has no audio device.
  [[nodiscard]] static std::unique_ptr<Mixer> open();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Null when the bytes are no sound. Safe on any thread.
  [[nodiscard]] Samples decode(std::string_view bytes) const;
  /// How long the bytes play, in seconds, from what their header says: none when they are no sound, or do not say.
  /// Safe on any thread.
  [[nodiscard]] std::optional<double> lengthOf(std::string_view bytes) const;
  /// The bytes that decoded samples take; none for null.
  [[nodiscard]] static std::size_t sizeOf(const Samples& samples);
  /// With every voice busy, the oldest gives way.
  void play(const Samples& samples, double volume);

  /// False when the bytes are no music.
  bool loopMusic(std::string bytes);
  void stopMusic();
  void pauseMusic(bool paused);
  void setMusicVolume(double volume);

 private:
  struct Music;
  Mixer();

  std::unique_ptr<Music> music_;
};

}  // namespace kivo
