/*
 * Plays sounds and one piece of music through SDL_mixer. Short sounds are decoded whole beforehand
 * and played on a fixed pool of voices, while music is decoded from its file bytes as it goes.
 * `open` brings up SDL's audio and then the device, and the destructor takes them down in reverse
 * order.
 */
#include "engine/host/platform/mixer.h"

#include <cmath>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/log.h"

namespace kivo {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// About 23 ms: a click is heard with its collision, and a busy machine still keeps up.
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
constexpr int kAnyVoice = -1;
constexpr int kForEver = -1;

// Half volume, 0.5, gives 64 of SDL_mixer's 128 steps.
int level(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// The stream reads the bytes in place, so they must outlive it.
SDL_RWops* streamOver(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

/// Music is decoded as it plays, so its bytes stay for as long as it does.
struct Mixer::Music {
  explicit Music(std::string file)
      : bytes(std::move(file)), stream(Mix_LoadMUS_RW(streamOver(bytes), 1), Mix_FreeMusic) {}

  // Declared before `stream`, so it is filled first and destroyed last, after the stream that
  // reads it.
  std::string bytes;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

std::unique_ptr<Mixer> Mixer::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0)
      return std::unique_ptr<Mixer>(new Mixer);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  base::log("[audio] playing in silence: {}", SDL_GetError());
  return nullptr;
}

Mixer::Mixer() {
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kVoices);
}

Mixer::~Mixer() {
  // Must come before the device closes; left to the member's own destruction, the music would be
  // freed after `Mix_Quit`.
  stopMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Samples Mixer::decode(std::string_view bytes) const {
  // Closed here, because SDL_mixer forgets to when the bytes are no sound.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(streamOver(bytes), SDL_RWclose);
  return {Mix_LoadWAV_RW(stream.get(), 0), Mix_FreeChunk};
}

std::optional<double> Mixer::lengthOf(std::string_view bytes) const {
  const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS_RW(streamOver(bytes), 1), Mix_FreeMusic);
  // SDL_mixer also answers -1 for a length it cannot tell, so both failures end as none.
  const double seconds = music ? Mix_MusicDuration(music.get()) : -1;
  return seconds >= 0 ? std::optional(seconds) : std::nullopt;
}

std::size_t Mixer::sizeOf(const Samples& samples) { return samples ? samples->alen : 0; }

void Mixer::play(const Samples& samples, double volume) {
  int voice = Mix_GroupAvailable(kAnyVoice);
  if (voice < 0) voice = Mix_GroupOldest(kAnyVoice);
  if (voice < 0) return;
  Mix_Volume(voice, level(volume));
  Mix_PlayChannel(voice, samples.get(), 0);
}

bool Mixer::loopMusic(std::string bytes) {
  // The old music, if there is one, is gone even when the new bytes turn out to be no music.
  stopMusic();
  music_ = std::make_unique<Music>(std::move(bytes));
  setMusicVolume(1);
  return music_->stream && Mix_PlayMusic(music_->stream.get(), kForEver) == 0;
}

void Mixer::stopMusic() { music_.reset(); }

void Mixer::pauseMusic(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void Mixer::setMusicVolume(double volume) { Mix_VolumeMusic(level(volume)); }

}  // namespace kivo
