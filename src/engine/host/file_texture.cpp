#include "engine/host/file_texture.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/host/decoder.h"

namespace kivo {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// A chunk is its length, its name, its data and a checksum.
constexpr std::size_t kWordBytes = 4;
constexpr std::size_t kChunkOverhead = 3 * kWordBytes;
constexpr double kPixelsPerMetreAt144Dpi = 144 / 0.0254;

struct PngHeader {
  Size pixels;
  int density = 1;
};

std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, kWordBytes)) value = value << 8U | static_cast<unsigned char>(byte);
  return value;
}

std::optional<PngHeader> readPngHeader(std::string_view bytes) {
  if (!bytes.starts_with(kPngSignature)) return std::nullopt;
  bytes.remove_prefix(kPngSignature.size());
  PngHeader header;
  while (bytes.size() >= kChunkOverhead && bigEndian(bytes) <= bytes.size() - kChunkOverhead) {
    const std::string_view name = bytes.substr(kWordBytes, kWordBytes);
    const std::string_view data = bytes.substr(2 * kWordBytes, bigEndian(bytes));
    if (name == "IEND") return header;
    if (name == "IHDR" && data.size() >= 2 * kWordBytes) {
      header.pixels = {static_cast<double>(bigEndian(data)), static_cast<double>(bigEndian(data.substr(kWordBytes)))};
    }
    if (name == "pHYs" && std::abs(bigEndian(data) - kPixelsPerMetreAt144Dpi) < 1) header.density = 2;
    bytes.remove_prefix(data.size() + kChunkOverhead);
  }
  return std::nullopt;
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
  return std::make_shared<DecodeJob>([this] { pixels_ = Bitmap::decode(bytes_); });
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

void FileTexture::uploaded() {
  pixels_ = Bitmap();
  bytes_ = std::string();
}

Texture::Upload FileTexture::pendingUpload() {
  return load() && !pixels_->empty() ? Upload{&*pixels_, 0, pixels_->height()} : Upload{};
}

}  // namespace kivo
