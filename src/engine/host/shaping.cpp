/*
 * Turns text into clusters in text order, each with its start, advance, bidirectional level and,
 * where it was shaped, its glyphs. The text is cut at newlines, and the characters of each piece
 * take one of two paths: plain letters are measured and kerned one by one, and the rest go to a
 * face in runs. Both paths append to one list, so pieces must be added in order.
 */
#include "engine/host/shaping.h"

#include <fribidi.h>
#include <hb.h>

namespace kivo {
namespace {

/// Scripts whose letters join, stack or change places, and those written from right to left: always shaped.
bool isComplexScript(char32_t c) {
  return (c >= 0x0590 && c <= 0x109f) || (c >= 0x1700 && c <= 0x18af) || (c >= 0x1900 && c <= 0x1cff) ||
         (c >= 0xa800 && c <= 0xaaff) || (c >= 0xfb1d && c <= 0xfdff) || (c >= 0xfe70 && c <= 0xfeff) ||
         (c >= 0x10800 && c <= 0x11fff);
}

/// Characters that belong to the one before them: marks, joiners, variation selectors, tags and the bidirectional
/// controls. They are drawn in its face, and shaped with it.
bool joinsPrevious(char32_t c) {
  // The category test below would miss these: joiners count as format characters, and the emoji
  // skin tones from 0x1f3fb as symbols.
  if ((c >= 0x200c && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) ||
      (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xe0000 && c <= 0xe01ef) || (c >= 0x1f3fb && c <= 0x1f3ff))
    return true;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

/// The levels of one paragraph; all 0 unless it holds something written from right to left.
std::vector<std::uint8_t> levelsOf(std::u32string_view paragraph) {
  std::vector<std::uint8_t> levels(paragraph.size(), 0);
  const auto* text = reinterpret_cast<const FriBidiChar*>(paragraph.data());
  const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
  std::vector<FriBidiCharType> types(paragraph.size());
  fribidi_get_bidi_types(text, length, types.data());
  // Embedding and isolate controls count too, as they can raise a level without any right-to-left
  // letter.
  if (std::ranges::none_of(types, [](FriBidiCharType type) {
        return (FRIBIDI_IS_RTL(type) | FRIBIDI_IS_EXPLICIT(type) | FRIBIDI_IS_ISOLATE(type)) != 0;
      }))
    return levels;

  std::vector<FriBidiBracketType> brackets(paragraph.size());
  fribidi_get_bracket_types(text, length, types.data(), brackets.data());
  std::vector<FriBidiLevel> found(paragraph.size());
  // Neutral, so the first strong letter sets the paragraph's direction. A Hebrew letter followed
  // by "12" gives levels 1, 2, 2: the digits are even, and so still run left to right.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, found.data()) == 0)
    return levels;
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = static_cast<std::uint8_t>(std::max<int>(found[i], 0));
  return levels;
}

class Shaper {
 public:
  Shaper(const FontFacePtr& face, Size em, bool kerned) : face_(face), em_(em), kerned_(kerned) {}

  void add(std::u32string_view text, std::size_t from) {
    const std::vector<std::uint8_t> levels = levelsOf(text);
    std::vector<FontFacePtr> faces(text.size());
    std::vector<bool> shaped(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char32_t c = text[i];
      if (i > 0 && joinsPrevious(c)) {
        // A plain letter has no face yet, and needs one now that something joins it.
        if (!faces[i - 1]) faces[i - 1] = face_->faceFor(text[i - 1]);
        const bool mark = c < 0x200c || c > 0x206f;
        // Controls from 0x200c to 0x206f keep the previous face whatever it covers, so that they
        // don't split the run. Another character leaves it only when that face lacks it and
        // `face_` has it.
        faces[i] = !mark || faces[i - 1]->covers(c) || !face_->has(c) ? faces[i - 1] : face_->faceFor(c);
        // Pulls the base in as well: "e" before U+0301 is plain by itself, but must be shaped
        // together with its accent.
        shaped[i] = shaped[i - 1] = true;
        continue;
      }
      // Only what is shaped needs to know its face.
      shaped[i] = levels[i] % 2 == 1 || isComplexScript(c) || (c >= 0x20 && !face_->covers(c));
      if (shaped[i]) faces[i] = face_->faceFor(c);
    }
    for (std::size_t i = 0; i < text.size();) {
      std::size_t end = i + 1;
      // A shaped run needs one face and one level, as it is shaped in one call. Plain letters each
      // carry their own level, so theirs may vary.
      while (end < text.size() && shaped[end] == shaped[i] &&
             (!shaped[i] || (faces[end] == faces[i] && levels[end] == levels[i])))
        ++end;
      if (shaped[i]) {
        addShaped(*faces[i], text, i, end, from, levels[i]);
      } else {
        for (std::size_t j = i; j < end; ++j) addLetter(text[j], from + j, levels[j]);
      }
      i = end;
    }
  }

  /// One character as the face's own, kerned against a letter before it.
  void addLetter(char32_t c, std::size_t start, std::uint8_t level) {
    // Kerning changes the advance of the letter before, already in the list. The flag also keeps
    // `back()` from an empty list.
    if (kerned_ && lastIsLetter_) clusters_.back().advance += face_->kerning(clusters_.back().first, c, em_);
    clusters_.push_back({start, c, face_->advance(c, em_), level, {}});
    lastIsLetter_ = true;
  }

  [[nodiscard]] std::vector<Cluster> take() { return std::move(clusters_); }

 private:
  void addShaped(const FontFace& face, std::u32string_view text, std::size_t begin, std::size_t end, std::size_t from,
                 std::uint8_t level) {
    const bool rightToLeft = level % 2 == 1;
    const FontFacePtr owner = std::const_pointer_cast<FontFace>(face.shared_from_this());
    std::vector<Cluster> run;
    for (const ShapedGlyph& glyph : face.shape(text, begin, end - begin, rightToLeft, em_)) {
      // Neighbouring glyphs with the same index share a cluster. A character whose index no glyph
      // carries gets none of its own.
      if (run.empty() || run.back().start != from + glyph.cluster)
        run.push_back({from + glyph.cluster, text[glyph.cluster], 0, level, {}});
      Cluster& cluster = run.back();
      // Placed from the cluster's own start: after a glyph that advances 10, one with an offset of
      // -3 lands at 7.
      cluster.glyphs.push_back(
          {owner, GlyphId::index(glyph.index), {cluster.advance + glyph.offset.x, glyph.offset.y}});
      cluster.advance += glyph.advance;
    }
    // Puts the run back in text order, so starts 5, 4, 3 become 3, 4, 5. Glyphs within a cluster
    // keep their order, as their positions are already set.
    if (rightToLeft) std::ranges::reverse(run);
    for (Cluster& cluster : run) clusters_.push_back(std::move(cluster));
    lastIsLetter_ = false;
  }

  // Refers to the caller's pointer, which must outlive the shaper.
  const FontFacePtr& face_;
  Size em_;
  bool kerned_;
  std::vector<Cluster> clusters_;
  bool lastIsLetter_ = false;
};

}  // namespace

std::vector<Cluster> shape(const FontFacePtr& face, std::u32string_view text, Size em, bool kerned) {
  Shaper shaper(face, em, kerned);
  for (std::size_t from = 0;;) {
    // Without another newline `find` gives `npos`, which becomes the text's size and ends the
    // loop. In "ab\ncd" the newline is a cluster at 2, and the next piece starts at 3.
    const std::size_t end = std::min(text.find(U'\n', from), text.size());
    shaper.add(text.substr(from, end - from), from);
    if (end == text.size()) break;
    shaper.addLetter(U'\n', end, 0);
    from = end + 1;
  }
  return shaper.take();
}

}  // namespace kivo
