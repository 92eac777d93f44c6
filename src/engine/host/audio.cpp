#include "engine/host/audio.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/log.h"
#include "engine/host/decoder.h"
#include "engine/host/files.h"
#include "engine/host/memory_tally.h"
#include "engine/host/platform/mixer.h"

namespace kivo {
namespace {

double clamped(double volume) { return volume > 0 ? std::min(volume, 1.0) : 0; }

}  // namespace

/// Without a mixer there is nothing to decode, and any file that is there counts as a sound.
///
/// A short sound is decoded as soon as it is asked for, so that it plays at once. One that plays for longer, such as a
/// piece of music that a screen preloads, would take a decoding thread a large part of a second and many megabytes for
/// the whole run: it keeps only its file's bytes, and is decoded if it is ever played as a sound.
class Sound final : public Resource {
 public:
  static constexpr double kDecodedAtOnce = 10;  // seconds

  Sound(std::optional<std::string> bytes, Decoder& decoder, std::shared_ptr<Mixer> mixer, std::string uri,
        std::shared_ptr<MemoryTally> tally)
      : decoder_(decoder), mixer_(std::move(mixer)) {
    job_ = std::make_shared<DecodeJob>(
        [this, bytes = std::move(bytes), uri = std::move(uri), tally = std::move(tally)]() mutable {
          const std::size_t fileSize = bytes ? bytes->size() : 0;
          if (bytes && mixer_) {
            if (mixer_->lengthOf(*bytes).value_or(0) > kDecodedAtOnce) {
              file_ = std::move(*bytes);
            } else {
              samples_ = mixer_->decode(*bytes);
            }
          }
          usable_ = mixer_ ? samples_ != nullptr || !file_.empty() : bytes.has_value();
          // The file's bytes stay beside its samples.
          if (usable_ && tally) {
            tally->loaded("sound", uri, static_cast<std::int64_t>(fileSize + Mixer::sizeOf(samples_)));
          }
        });
  }
  ~Sound() override { job_->cancel(); }

  void startLoading() override {
    if (!std::exchange(started_, true) && !decoder_.post(job_)) job_->finish();
  }

  bool load() override {
    job_->finish();
    return usable_;
  }

  [[nodiscard]] LoadState state() const override {
    if (!job_->finished()) return started_ ? LoadState::Loading : LoadState::Unloaded;
    return usable_ ? LoadState::Loaded : LoadState::Failed;
  }

  /// Only after `load`.
  [[nodiscard]] const Mixer::Samples& samples() {
    if (!samples_ && !file_.empty()) samples_ = mixer_->decode(std::exchange(file_, {}));
    return samples_;
  }

 private:
  Decoder& decoder_;
  std::shared_ptr<Mixer> mixer_;
  Mixer::Samples samples_;
  /// Of a long sound, until it is first played.
  std::string file_;
  bool started_ = false;
  bool usable_ = false;
  std::shared_ptr<DecodeJob> job_;
};

Audio::Audio(Files& files, Decoder& decoder, std::unique_ptr<Mixer> mixer)
    : files_(files), decoder_(decoder), mixer_(std::move(mixer)) {}

Audio::~Audio() { stopMusic(); }

void Audio::setTrace(std::shared_ptr<MemoryTally> tally) { tally_ = std::move(tally); }

std::shared_ptr<Sound> Audio::find(std::string_view uri) {
  if (const auto known = sounds_.find(std::string(uri)); known != sounds_.end()) return known->second;
  auto bytes = files_.read(uri);
  const bool found = bytes.has_value();
  auto sound = std::make_shared<Sound>(std::move(bytes), decoder_, mixer_, std::string(uri), found ? tally_ : nullptr);
  if (found) sounds_.emplace(uri, sound);
  return sound;
}

std::shared_ptr<Resource> Audio::sound(std::string_view uri) {
  if (!files_.exists(uri)) base::warn("Cannot find sound {}", uri);
  return find(uri);
}

void Audio::playSound(std::string_view uri, double volume) {
  const auto sound = find(uri);
  if (!sound->load()) {
    base::warn("Cannot play sound {}", uri);
    return;
  }
  if (mixer_) mixer_->play(sound->samples(), clamped(volume));
  soundPlayed({std::string(uri), clamped(volume)});
}

void Audio::playMusic(std::string_view uri) {
  MusicState next{.uri = std::string(uri), .starts = ++musicStarts_};
  stopMusic();
  if (mixer_ ? mixer_->loopMusic(files_.read(next.uri).value_or("")) : files_.exists(next.uri)) {
    music_ = std::move(next);
  } else {
    base::warn("Cannot play music {}", next.uri);
  }
}

void Audio::stopMusic() {
  music_.reset();
  if (mixer_) mixer_->stopMusic();
}

void Audio::pauseMusic() { setMusicPaused(true); }

void Audio::resumeMusic() { setMusicPaused(false); }

void Audio::setMusicPaused(bool paused) {
  if (!music_) return;
  music_->paused = paused;
  if (mixer_) mixer_->pauseMusic(paused);
}

void Audio::setMusicVolume(double volume) {
  if (!music_) return;
  music_->volume = clamped(volume);
  if (mixer_) mixer_->setMusicVolume(music_->volume);
}

}  // namespace kivo
