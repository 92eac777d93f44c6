// A TrueType or OpenType file, through the host's font loader: metrics, kerning, shaping and a few glyphs.
#include <cmath>

#include "base/disk.h"
#include "engine/host/font_face.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // All runs share one folder and one file name; putFile truncates, so no bytes of a longer
  // earlier font remain behind a shorter one.
  static const base::TempDir folder;
  const std::filesystem::path path = folder.path() / "face.ttf";
  fuzz::putFile(path, fuzz::bytesOf(data, size));
  const kivo::FontFacePtr face = kivo::FontFace::fromFile(path.string());
  // A file that gives no face is a proper refusal, and ends the run.
  if (!face) return 0;

  const kivo::Size em{24, 24};
  const kivo::LineMetrics metrics = face->lineMetrics(em);
  fuzz::check(std::isfinite(metrics.lineHeight) && std::isfinite(metrics.ascender), "metrics that are no numbers");
  const std::u32string text = U"AV\u00e9\u4e2d0";
  static_cast<void>(face->advance(text, em));
  // Takes neighbours in pairs: five characters give four pairs, and the bound keeps index + 1
  // inside the text.
  for (std::size_t index = 0; index + 1 < text.size(); ++index) {
    static_cast<void>(face->kerning(text[index], text[index + 1], em));
  }
  for (const char32_t codePoint : text) {
    const kivo::Glyph glyph = face->rasterise(codePoint, em, 0.5);
    static_cast<void>(glyph);
  }
  // Shaped, as a name in another script would be.
  const std::u32string name = U"\u0645\u06cc\u200c\u062e A\u0915\u094d\u0937";
  for (const kivo::ShapedGlyph& glyph : face->shape(name, 0, name.size(), true, em)) {
    // Clusters index the code points of the name, which has nine, so 0 to 8 are valid.
    fuzz::check(glyph.cluster < name.size() && std::isfinite(glyph.advance), "a shaped glyph out of its text");
    // Shaping gives glyph indices rather than characters, so this drawing goes by index, unlike
    // the loop above.
    static_cast<void>(face->rasterise(kivo::GlyphId::index(glyph.index), em));
  }
  return 0;
}
