/*
 * Checks that a large texture can be uploaded over several calls, each bound by a deadline, and
 * that drawing it finishes whatever is still pending. The picture is encoded, loaded through a
 * FileTexture, prepared in part, drawn one texel to a pixel and compared with the source.
 */
#include <chrono>
#include <cstdint>
#include <utility>

#include "engine/host/decoder.h"
#include "engine/host/file_texture.h"
#include "engine/host/platform/offscreen.h"
#include "engine/host/render/gl_renderer.h"
#include "host_fixture.h"

namespace kivo {
namespace {

/// Every pixel its own, so that a row out of place shows.
Bitmap gradient(int width, int height) {
  Bitmap bitmap(width, height);
  // The row number is spread over two channels, so rows 5 and 261 differ in blue, 0 against 1.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      bitmap.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(y >> 8),
                         255};
  }
  return bitmap;
}

TEST(UploadTest, ALargePictureGoesUpInBandsUntilTheDeadlineAndIsDrawnWhole) {
  constexpr int kSide = 2048;
  const Bitmap picture = gradient(kSide, kSide);
  Decoder decoder(Decoder::Mode::OnDemand);
  const auto texture = std::make_shared<FileTexture>(picture.encodePng(), 1, decoder);
  ASSERT_TRUE(texture->load());
  EXPECT_TRUE(texture->opaque());

  Offscreen context;
  context.bind({kSide, kSide});
  GlRenderer renderer;
  renderer.beginFrame({kSide, kSide});
  const Material material{.texture = texture.get(), .sampler = {.filter = TextureFilter::Nearest}};
  // The deadline has passed already, so no row goes up and the pending part still starts at 0.
  EXPECT_FALSE(renderer.prepare(material, std::chrono::steady_clock::now()));
  EXPECT_EQ(texture->pendingUpload().top, 0);

  // Sixteen megabytes do not go up in a fifth of a millisecond.
  EXPECT_FALSE(renderer.prepare(material, std::chrono::steady_clock::now() + std::chrono::microseconds(200)));
  const Texture::Upload left = texture->pendingUpload();
  EXPECT_GT(left.top, 0);
  EXPECT_EQ(left.bottom, kSide);

  const auto corner = [](float x, float y) { return Vertex{x, y, x / kSide, y / kSide, 1, 1, 1, 1}; };
  const auto side = static_cast<float>(kSide);
  const std::array quad{corner(0, 0), corner(side, 0),    corner(side, side),
                        corner(0, 0), corner(side, side), corner(0, side)};
  // Drawing cannot wait for a later frame, so it uploads the rows that prepare() left.
  renderer.draw(material, quad);
  EXPECT_FALSE(texture->hasNewPixels());
  // Reading needs the current context, so it comes before the release.
  const Bitmap frame = renderer.readFrame();
  context.release();
  EXPECT_TRUE(frame == picture);
}

}  // namespace
}  // namespace kivo
