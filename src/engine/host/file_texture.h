#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/texture.h"

namespace kivo {

class DecodeJob;
class Decoder;

/// A texture from the bytes of a picture file. A PNG's size is read from its header, so a game without a window
/// never decodes it; the file and the pixels are let go once the renderer has them all, which it may take a band of
/// rows at a time.
class FileTexture final : public Texture {
 public:
  FileTexture(std::string bytes, double scale, Decoder& decoder);
  ~FileTexture() override;

  /// Decodes in the background and keeps the pixels until they are drawn.
  void startLoading() override;
  /// Decodes in the background on the guess that the picture is about to be drawn.
  void decodeAhead();
  /// Lets go of pixels decoded ahead that nobody has drawn or asked to load, or takes back a decoding not yet begun,
  /// and keeps the file to decode when they are needed. False while a thread is decoding it.
  bool forgetGuess();
  bool load() override;
  [[nodiscard]] LoadState state() const override;
  [[nodiscard]] Size texelSize() const override { return texelSize_; }
  [[nodiscard]] double scale() const override { return scale_; }
  [[nodiscard]] int density() const override { return density_; }
  [[nodiscard]] Upload pendingUpload() override;
  using Texture::uploaded;
  void uploaded(int bottom) override;
  [[nodiscard]] bool hasNewPixels() const override;
  [[nodiscard]] bool opaque() const override;

 private:
  void startDecoding();
  [[nodiscard]] std::shared_ptr<DecodeJob> decodeJob();

  Decoder& decoder_;
  /// The file, for as long as the renderer may need its pixels.
  std::string bytes_;
  double scale_;
  Size texelSize_;
  int density_ = 1;
  /// The state for as long as the job has not finished.
  LoadState stateBeforeDecoding_ = LoadState::Unloaded;
  /// Loaded on request rather than on a guess.
  bool wanted_ = false;
  /// Written by the job; absent after it when the bytes were no picture.
  std::optional<Bitmap> pixels_;
  bool opaque_ = false;
  std::shared_ptr<DecodeJob> job_;
  /// The rows that the renderer has.
  int uploadedRows_ = 0;
};

}  // namespace kivo
