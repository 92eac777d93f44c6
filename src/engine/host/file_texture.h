#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/texture.h"

namespace kivo {

class DecodeJob;
class Decoder;

/// A texture from the bytes of a picture file. A PNG's size is read from its header, so a game without a window
/// never decodes it; the pixels are let go once the renderer has them.
class FileTexture final : public Texture {
 public:
  FileTexture(std::string bytes, double scale, Decoder& decoder);
  ~FileTexture() override;

  void startLoading() override;
  bool load() override;
  [[nodiscard]] LoadState state() const override;
  [[nodiscard]] Size texelSize() const override { return texelSize_; }
  [[nodiscard]] double scale() const override { return scale_; }
  [[nodiscard]] int density() const override { return density_; }
  [[nodiscard]] Upload pendingUpload() override;
  void uploaded() override { pixels_ = Bitmap(); }

 private:
  Decoder& decoder_;
  double scale_;
  Size texelSize_;
  int density_ = 1;
  /// The state for as long as the job has not finished.
  LoadState stateBeforeDecoding_ = LoadState::Unloaded;
  /// Written by the job; absent after it when the bytes were no picture.
  std::optional<Bitmap> pixels_;
  std::shared_ptr<DecodeJob> job_;
};

}  // namespace kivo
