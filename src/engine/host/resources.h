#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/host/font_face.h"
#include "engine/host/texture.h"

namespace kivo {

class Decoder;
class FileTexture;
struct Resolved;
class Files;
class MemoryTally;
class SystemFonts;

/// Hands out textures and faces by name. Names pass the resolver hook of `Files`, and two names of one file give the
/// same object for as long as somebody holds it.
class Resources {
 public:
  Resources(Files& files, Decoder& decoder);

  /// Never null: a missing file warns and gives a failed texture. Reads the file, and starts decoding it when the
  /// decoder has threads of its own; see `frameDrawn`.
  [[nodiscard]] TexturePtr texture(std::string_view uri);
  /// A texture from the bytes of a PNG, JPEG or BMP file, such as a download. Bad bytes quietly give a failed one.
  [[nodiscard]] TexturePtr textureFromBytes(std::string bytes);

  /// Characters that it lacks come from the face `fallbackUri`, or without one from the system's Chinese face, and
  /// then from the system's fonts (`SystemFonts`). Warns and gives null when the file is missing or no font.
  [[nodiscard]] FontFacePtr fontFace(std::string_view uri, std::string_view fallbackUri = {});
  /// The face of native texts and dialogs; needs nothing from the package. Null on a machine without fonts.
  [[nodiscard]] const FontFacePtr& systemFace();
  /// What stands in for all the faces above.
  [[nodiscard]] const SystemFonts& systemFonts() const { return *systemFonts_; }

  [[nodiscard]] Files& files() const { return files_; }

  /// Holds every texture and face that somebody holds now, for as long as the result lives. A screen that is left
  /// keeps them until the next one has been built, which so finds those that it shares already decoded and uploaded.
  [[nodiscard]] std::shared_ptr<void> holdLive() const;

  /// After each frame drawn. A picture that `texture` began to decode, and that two frames have been drawn without,
  /// is most likely hidden: unless it was asked to load, it lets go of its pixels, or of its place in the decoder's
  /// queue, until it is drawn.
  void frameDrawn();

  /// From now on counts each texture of a file in when it is made and out when it is let go, at its size once decoded.
  void setTrace(std::shared_ptr<MemoryTally> tally);

 private:
  [[nodiscard]] const FontFacePtr& fallbackFace();

  [[nodiscard]] std::shared_ptr<FileTexture> makeTexture(std::string bytes, const Resolved& file);
  struct Guess {
    std::weak_ptr<FileTexture> texture;
    int frames = 0;
  };

  Files& files_;
  Decoder& decoder_;
  std::shared_ptr<MemoryTally> tally_;
  std::unordered_map<std::string, std::weak_ptr<Texture>> textures_;
  std::vector<Guess> guesses_;
  std::unordered_map<std::string, std::weak_ptr<FontFace>> faces_;
  std::shared_ptr<SystemFonts> systemFonts_;
  FontFacePtr systemFace_;
  FontFacePtr fallbackFace_;
};

}  // namespace kivo
