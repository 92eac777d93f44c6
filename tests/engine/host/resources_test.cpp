/*
 * Follows files on their way to textures, fonts and sounds: through the resolver and the decoder
 * into a shared resource whose state tells how far it has come. Some tests use the fixture's host,
 * others build their own decoder with background threads and wait for the state to settle. Bad
 * files must end as a failed state, an empty result or a warning. Memory is checked through what
 * is held, what is let go and what the tally reports.
 */
#include <algorithm>
#include <array>
#include <future>
#include <mutex>
#include <thread>

#include "engine/host/decoder.h"
#include "engine/host/memory_tally.h"
#include "engine/host/platform/mixer.h"
#include "host_fixture.h"
#include "support/paths.h"

namespace kivo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using ResourcesTest = HostTest;

// Starts the load and waits for it to end either way. The loop merely yields, so another thread
// has to do the decoding.
LoadState settled(Resource& resource) {
  resource.startLoading();
  while (resource.state() == LoadState::Loading) std::this_thread::yield();
  return resource.state();
}

TEST_F(ResourcesTest, TexturesFollowTheResolverAndAreSharedWhileHeld) {
  device.store("big.png", quarters().encodePng());
  // Every name leads to the same file at scale 2, so both names share one texture and its 20
  // texels measure 10.
  files.setResolver([](std::string_view) { return Resolved{"data://big.png", 2}; });

  TexturePtr texture = host.resources().texture("res://a.png");
  EXPECT_EQ(texture->size(), (Size{10, 10}));
  EXPECT_EQ(host.resources().texture("res://b.png"), texture);
  // The box is in the scaled units: 5 to 10 across means texels 10 to 20, the green quarter.
  stage.add<Image>(texture, Box{5, 0, 5, 5}).setPosition(10, 10);
  EXPECT_EQ(host.screenshot().at(10, 10), kGreen);

  // With the test's pointer and the image both gone the texture must die, so the resources may not
  // own it.
  const std::weak_ptr<Texture> watched = std::exchange(texture, nullptr);
  stage.removeChildren();
  EXPECT_TRUE(watched.expired());
}

TEST_F(ResourcesTest, APngOf144DpiIsHalfAsLarge) {
  // A PNG begins with a signature of 8 bytes and a header chunk of 25, so the new chunk goes in
  // right behind them.
  constexpr std::size_t kAfterHeader = 33;
  device.ship("dense.png", quarters().encodePng().insert(
                               kAfterHeader, "\0\0\0\x09pHYs\0\0\x16\x25\0\0\x16\x25\x01\x49\x52\x24\xf0"s));
  EXPECT_EQ(stage.newImage("res://dense.png").setPosition(5, 5).size(), (Size{10, 10}));
  // At twice the view size each texel gets its own pixel again, so red and white meet sharply
  // between 9 and 10.
  const Bitmap frame = host.screenshot({400, 200});
  EXPECT_EQ(frame.at(9, 9), kRed);
  EXPECT_EQ(frame.at(10, 10), kLit);
}

TEST(BitmapTest, EveryReaderOfAPngGivesTheSamePremultipliedPixels) {
  Bitmap shades(64, 4);
  for (int x = 0; x < shades.width(); ++x) {
    // Alpha climbs from 3 to 255 in steps of 4. Column 10 has 43, and half of it, rounded down, is
    // the green of 21 checked below.
    const auto alpha = static_cast<std::uint8_t>(x * 4 + 3);
    for (int y = 0; y < shades.height(); ++y) shades.at(x, y) = {alpha, static_cast<std::uint8_t>(alpha / 2), 0, alpha};
  }
  const std::string plain = shades.encodePng();
  // A statement of its colours leaves the file to SDL_image.
  constexpr std::size_t kAfterHeader = 33;
  const std::string stated = std::string(plain).insert(kAfterHeader, "\0\0\0\x01sRGB\0\xae\xce\x1c\xe9"s);
  const auto read = Bitmap::decode(plain);
  ASSERT_TRUE(read);
  EXPECT_EQ(read, Bitmap::decode(stated));
  EXPECT_EQ(read->at(10, 2), (Pixel{43, 21, 0, 43}));
  // The closing chunk of a PNG takes 12 bytes, so cutting 20 also damages the one before it. A cut
  // file must give nothing, not part of a picture.
  EXPECT_FALSE(Bitmap::decode(plain.substr(0, plain.size() - 20)));
}

TEST_F(ResourcesTest, BadPicturesFailWarnAndAreTriedAgain) {
  const std::string png = quarters().encodePng();
  device.ship("cut.png", png.substr(0, png.size() / 2));
  device.ship("junk.png", "junk");
  for (const std::string name : {"cut.png", "junk.png", "missing.png"}) {
    testing::internal::CaptureStderr();
    const auto image = stage.newImage("res://" + name);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Warning: Cannot load texture res://" + name));
    EXPECT_TRUE(image->texture()->failed());
    // Puts a good file under the same name. The failure must not be remembered: asking for the
    // texture again has to read the file anew.
    device.ship(name, png);
    EXPECT_TRUE(host.resources().texture("res://" + name)->load());
  }
  // The images made from the bad files still draw nothing here, though the files are good by now.
  EXPECT_EQ(host.screenshot().at(0, 0), kDark);
}

TEST_F(ResourcesTest, BackgroundLoadsFinishOrAreDroppedSafely) {
  // Declared before the resources that use it, so it outlives them.
  Decoder decoder(Decoder::Mode::Background);
  Resources resources(files, decoder);
  std::string png = Bitmap(256, 256, kRed).encodePng();
  // Each texture is dropped at once, while its decoding may be waiting or under way.
  for (int i = 0; i < 20; ++i) resources.textureFromBytes(png)->startLoading();
  EXPECT_EQ(settled(*resources.textureFromBytes(png)), LoadState::Loaded);
  // One flipped bit in the middle has to end as a failure, not as a picture with wrong pixels.
  png[png.size() / 2] ^= 1;
  EXPECT_EQ(settled(*resources.textureFromBytes(png)), LoadState::Failed);
}

TEST(DecoderTest, UrgentJobsGoFirstInTheOrderPosted) {
  std::vector<std::string> done;
  std::mutex doneLock;
  const auto job = [&](std::string name) {
    // The name is copied because the job runs later, and the list is locked because it runs on a
    // decoder thread.
    return std::make_shared<DecodeJob>([&, name] {
      const std::scoped_lock lock(doneLock);
      done.push_back(name);
    });
  };
  // Each thread is kept busy until its latch opens.
  std::array<std::promise<void>, 2> latches;
  // Waiting for each blocker to start makes sure that the next one goes to the other thread and
  // that the real jobs all have to queue.
  std::array<std::promise<void>, 2> busy;
  Decoder decoder(Decoder::Mode::Background);
  for (std::size_t i = 0; i < latches.size(); ++i) {
    decoder.post(std::make_shared<DecodeJob>([&, i] {
      busy.at(i).set_value();
      latches.at(i).get_future().wait();
    }));
    busy.at(i).get_future().wait();
  }
  const std::vector jobs = {job("sound"), job("picture"), job("later sound"), job("next picture")};
  // The second argument marks the two pictures as urgent, so they overtake the sounds, while each
  // kind keeps its own order.
  for (std::size_t i = 0; i < jobs.size(); ++i) decoder.post(jobs[i], i % 2 == 1);
  // One thread takes them one after the other.
  latches[0].set_value();
  while (!std::ranges::all_of(jobs, &DecodeJob::finished)) std::this_thread::yield();
  // Opened only now, since two threads at work would make the order uncertain. It still has to
  // open, or its job would wait for good.
  latches[1].set_value();
  EXPECT_THAT(done, ElementsAre("picture", "next picture", "sound", "later sound"));
}

TEST_F(ResourcesTest, PicturesDecodedAheadLetTheirPixelsGoWhenTwoFramesPassThemBy) {
  Decoder decoder(Decoder::Mode::Background);
  Resources resources(files, decoder);
  for (const char* name : {"hidden.png", "wanted.png", "drawn.png"}) device.ship(name, quarters().encodePng());
  const TexturePtr hidden = resources.texture("res://hidden.png");
  const TexturePtr wanted = resources.texture("res://wanted.png");
  const TexturePtr drawn = resources.texture("res://drawn.png");
  // The three differ in how they are loaded: this one through startLoading, the hidden one through
  // load, and the drawn one has its pixels taken and marked as uploaded.
  EXPECT_EQ(settled(*wanted), LoadState::Loaded);
  ASSERT_TRUE(hidden->load());
  ASSERT_TRUE(drawn->pendingUpload().pixels);
  drawn->uploaded();

  resources.frameDrawn();
  EXPECT_EQ(hidden->state(), LoadState::Loaded);
  // The second frame without being drawn costs the hidden picture its pixels. The one asked for
  // with startLoading was not drawn either, but keeps them.
  resources.frameDrawn();
  EXPECT_EQ(hidden->state(), LoadState::Unloaded);
  EXPECT_EQ(wanted->state(), LoadState::Loaded);
  EXPECT_TRUE(wanted->pendingUpload().pixels);
  EXPECT_EQ(drawn->state(), LoadState::Loaded);

  // Drawn after all, it decodes the file again.
  const Texture::Upload late = hidden->pendingUpload();
  ASSERT_TRUE(late.pixels);
  EXPECT_EQ(*late.pixels, quarters());
}

TEST(DecoderTest, AWithdrawnJobNeverRuns) {
  int runs = 0;
  DecodeJob withdrawn([&] { ++runs; });
  EXPECT_TRUE(withdrawn.withdraw());
  // Finishing a withdrawn job does nothing and does not count as finished, while a job that has
  // run can no longer be withdrawn. Only the second adds to the runs.
  withdrawn.finish();
  EXPECT_FALSE(withdrawn.finished());
  DecodeJob done([&] { ++runs; });
  done.finish();
  EXPECT_FALSE(done.withdraw());
  EXPECT_TRUE(done.finished());
  EXPECT_EQ(runs, 1);
}

TEST_F(ResourcesTest, ChineseComesFromTheFallbackFace) {
  const FontFace& face = *host.resources().systemFace();
  constexpr Size kEm{24, 24};
  EXPECT_NEAR(face.advance(U'球', kEm), 24, 0.1);
  // Two different shapes show that these are real glyphs and not the same sign for a missing
  // character.
  EXPECT_FALSE(face.rasterise(U'球', kEm).bitmap == face.rasterise(U'台', kEm).bitmap);
  EXPECT_FALSE(face.has(0x10fffd));
  device.ship("junk.ttf", "no font");
  EXPECT_EQ(FontFace::fromFile(device.package() / "junk.ttf"), nullptr);
}

TEST_F(ResourcesTest, AGlyphOfThousandsOfPixelsIsNotDrawn) {
  // A damaged face whose "A" comes out some 12000 by 20000 pixels at this size.
  const FontFacePtr damaged = FontFace::fromFile(support::sourceDir() / "tests/fuzz/corpus/truetype/huge_glyph.ttf");
  ASSERT_TRUE(damaged);
  EXPECT_EQ(damaged->rasterise(U'A', {24, 24}).bitmap.width(), 0);
  // A large glyph of ordinary size must still be drawn, so the limit may not be set too low.
  EXPECT_GT(host.resources().systemFace()->rasterise(U'W', {96, 96}).bitmap.width(), 60);
}

TEST_F(ResourcesTest, SoundsAreRecordedWithClampedVolumes) {
  // Not a real sound, which is enough here: the fixture's host records what is played.
  device.ship("click.ogg", "x");
  Audio& audio = host.audio();
  // Volumes are held between 0 and 1, so 100 is recorded as 1 and -1 as 0. A silent sound is still
  // recorded.
  for (const double volume : {100.0, 0.2, -1.0}) audio.playSound("res://click.ogg", volume);
  testing::internal::CaptureStderr();
  audio.playSound("res://missing.ogg");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Warning: Cannot play sound"));
  EXPECT_THAT(host.recording().sounds,
              ElementsAre(PlayedSound{"res://click.ogg", 1}, PlayedSound{"res://click.ogg", 0.2},
                          PlayedSound{"res://click.ogg", 0}));
}

TEST_F(ResourcesTest, OneTallyCountsTexturesInAndOutAndSoundsOnceLoaded) {
  // 16 * 32 texels of 4 bytes make 2048, which rounds to 0.00 MB.
  device.store("a.png", Bitmap(16, 32).encodePng());
  device.ship("click.ogg", std::string(1024 * 1024, 'x'));
  std::vector<std::string> lines;
  const auto tally = std::make_shared<MemoryTally>([&lines](std::string_view line) { lines.emplace_back(line); });
  host.resources().setTrace(tally);
  host.audio().setTrace(tally);

  TexturePtr texture = host.resources().texture("data://a.png");
  host.audio().playSound("res://click.ogg");
  // The second play finds the sound loaded and adds no line.
  host.audio().playSound("res://click.ogg");
  texture = nullptr;
  EXPECT_THAT(lines, ElementsAre("++++ texture data://a.png loaded, size: 2048 total = 0.00 MB",
                                 "++++ sound res://click.ogg loaded, size: 1048576 total = 1.00 MB",
                                 "---- texture data://a.png released, size: 2048 total = 1.00 MB"));
}

TEST_F(ResourcesTest, TheMixerDecodesAndPlaysRealFiles) {
  const std::string wave =
      "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data\0\x10\0\0"s;
  device.ship("tone.wav", wave + std::string(0x1000, '\x11'));
  device.ship("junk.ogg", "junk");
  // Plays without any sound hardware, and has to be set before the mixer opens.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto mixer = Mixer::open();
  ASSERT_TRUE(mixer);
  Decoder decoder(Decoder::Mode::Background);
  Audio audio(files, decoder, std::move(mixer));

  EXPECT_EQ(settled(*audio.sound("res://tone.wav")), LoadState::Loaded);
  EXPECT_EQ(settled(*audio.sound("res://junk.ogg")), LoadState::Failed);
  // Far more plays at once than a game needs; none of them may block or fail.
  for (int i = 0; i < 100; ++i) audio.playSound("res://tone.wav");
  audio.playMusic("res://tone.wav");
  audio.pauseMusic();
  EXPECT_TRUE(audio.music() && audio.music()->paused);

  testing::internal::CaptureStderr();
  // A file that cannot be played leaves no music at all, not even the paused one from before.
  audio.playMusic("res://junk.ogg");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Warning: Cannot play music"));
  EXPECT_FALSE(audio.music());
}

TEST_F(ResourcesTest, ALongSoundKeepsOnlyItsFileUntilItIsPlayed) {
  // Mono, 16 bits at 44.1 kHz: 88,200 bytes a second.
  const auto wave = [](int seconds) {
    // Despite the name this counts bytes, not samples.
    const int samples = seconds * 88200;
    std::string header = "RIFF....WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data...."s;
    // Fills in the dots, lowest byte first: the size of the data at 40, and at 4 the size of all
    // that follows the first 8 bytes, which is the data and 36 more of the 44 byte header.
    for (int i = 0; i < 4; ++i) header[40 + i] = static_cast<char>((samples >> (8 * i)) & 0xff);
    for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<char>(((samples + 36) >> (8 * i)) & 0xff);
    return header + std::string(static_cast<std::size_t>(samples), '\x11');
  };
  device.ship("short.wav", wave(2));
  device.ship("long.wav", wave(11));
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto mixer = Mixer::open();
  ASSERT_TRUE(mixer);
  Decoder decoder(Decoder::Mode::Background);
  Audio audio(files, decoder, std::move(mixer));
  std::vector<std::string> lines;
  audio.setTrace(std::make_shared<MemoryTally>([&lines](std::string_view line) { lines.emplace_back(line); }));

  // The short file has 44 + 2 * 88200 = 176444 bytes, and its samples take 2 * 44100 * 2 channels
  // * 2 bytes = 352800, together 529244. The long file has 44 + 11 * 88200 = 970244, with no
  // samples added.
  EXPECT_EQ(settled(*audio.sound("res://short.wav")), LoadState::Loaded);
  EXPECT_EQ(settled(*audio.sound("res://long.wav")), LoadState::Loaded);
  // The short one holds its samples, at the mixer's rate in stereo, beside its file; the long one its file alone.
  EXPECT_THAT(lines,
              ElementsAre(HasSubstr("short.wav loaded, size: 529244 "), HasSubstr("long.wav loaded, size: 970244 ")));
  testing::internal::CaptureStderr();
  // The long sound has no decoded samples to play from, so its file has to be enough. Silence on
  // the error stream shows that it was.
  audio.playSound("res://long.wav");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace kivo
