#include "engine/host/file_texture.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "engine/host/decoder.h"
#include "engine/host/png_chunks.h"

namespace kivo {
namespace {

constexpr double kPixelsPerMetreAt144Dpi = 144 / 0.0254;
constexpr std::size_t kWordBytes = 4;

struct PngHeader {
  Size pixels;
  int density = 1;
};

/// Absent for a file that is no PNG or is cut short.
std::optional<PngHeader> readPngHeader(std::string_view bytes) {
  const std::vector<PngChunk> chunks = pngChunks(bytes);
  if (chunks.empty() || chunks.back().name != "IEND") return std::nullopt;
  PngHeader header;
  for (const auto& [name, data] : chunks) {
    if (name == "IHDR" && data.size() >= 2 * kWordBytes) {
      header.pixels = {static_cast<double>(bigEndian(data)), static_cast<double>(bigEndian(data.substr(kWordBytes)))};
    }
    if (name == "pHYs" && std::abs(bigEndian(data) - kPixelsPerMetreAt144Dpi) < 1) header.density = 2;
  }
  return header;
}

}  // namespace

FileTexture::FileTexture(std::string bytes, double scale, Decoder& decoder)
    : decoder_(decoder), bytes_(std::move(bytes)), scale_(scale) {
  const auto header = readPngHeader(bytes_);
  job_ = decodeJob();
  if (header) {
    density_ = header->density;
    texelSize_ = {header->pixels.width / density_, header->pixels.height / density_};
  } else if (load()) {
    texelSize_ = pixels_->size();
  }
}

std::shared_ptr<DecodeJob> FileTexture::decodeJob() {
  return std::make_shared<DecodeJob>([this] {
    pixels_ = Bitmap::decode(bytes_);
    // Here, off the game's thread, since a large picture takes a millisecond to look through.
    opaque_ = pixels_ && pixels_->opaque();
  });
}

FileTexture::~FileTexture() { job_->cancel(); }

void FileTexture::startLoading() {
  wanted_ = true;
  startDecoding();
}

void FileTexture::decodeAhead() { startDecoding(); }

void FileTexture::startDecoding() {
  if (state() == LoadState::Unloaded)
    // Before any sound: a picture is wanted by the next frame that draws it.
    stateBeforeDecoding_ = decoder_.post(job_, true) ? LoadState::Loading : LoadState::Loaded;
}

bool FileTexture::forgetGuess() {
  if (wanted_ || (job_->finished() && (!pixels_ || pixels_->empty()))) return true;
  if (!job_->finished() && !job_->withdraw()) return false;
  // No thread reads the bytes or writes the pixels now.
  pixels_.reset();
  job_ = decodeJob();
  stateBeforeDecoding_ = LoadState::Unloaded;
  return true;
}

bool FileTexture::load() {
  job_->finish();
  return pixels_.has_value();
}

LoadState FileTexture::state() const {
  if (!job_->finished()) return stateBeforeDecoding_;
  return pixels_ ? LoadState::Loaded : LoadState::Failed;
}

void FileTexture::uploaded(int bottom) {
  uploadedRows_ = bottom;
  if (!pixels_ || bottom < pixels_->height()) return;
  pixels_ = Bitmap();
  base::release(bytes_);
}

bool FileTexture::opaque() const { return job_->finished() && opaque_; }

bool FileTexture::hasNewPixels() const {
  // The job's pixels may be read only once it has finished.
  return !job_->finished() || (pixels_ && !pixels_->empty());
}

Texture::Upload FileTexture::pendingUpload() {
  return load() && !pixels_->empty() ? Upload{&*pixels_, uploadedRows_, pixels_->height()} : Upload{};
}

}  // namespace kivo
