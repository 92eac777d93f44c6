/*
 * Arranges pictures on one sheet and decides how finely that sheet is drawn. All positions and
 * sizes here are in stage pixels; density() is the factor that turns them into texture pixels.
 */
#include "art/picture.h"

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

// The pixel next to the picture repeats its edge; the rest stays clear.
constexpr int kMargin = 2;

int paddedWidth(const Picture& picture) { return picture.width + 2 * kMargin; }
int paddedHeight(const Picture& picture) { return picture.height + 2 * kMargin; }

/// A width that makes the sheet about square.
int shelfWidth(const std::vector<Picture>& pictures) {
  constexpr double kSlack = 1.2;
  double area = 0;
  int widest = 0;
  for (const Picture& picture : pictures) {
    area += paddedWidth(picture) * paddedHeight(picture);
    widest = std::max(widest, paddedWidth(picture));
  }
  // A padded area of 10000 gives 120. The cap of 2048 leaves room for the default density, but a
  // wider picture still gets a shelf as wide as itself.
  return std::max(widest, std::min(kLargestTexture / kDefaultDensity, static_cast<int>(std::sqrt(area) * kSlack)));
}

}  // namespace

Atlas Atlas::of(const Picture& picture) { return {picture.width, picture.height, {{0, 0, picture}}}; }

int Atlas::density() const {
  int wanted = 1;
  for (const Cell& cell : cells) wanted = std::max(wanted, cell.picture.density);
  // A side of 2048 still allows density 2; one of 2049 brings the whole sheet down to 1.
  return std::max(width, height) * wanted <= kLargestTexture ? wanted : 1;
}

Atlas Atlas::pack(const std::vector<Picture>& pictures) {
  Atlas atlas;
  for (const Picture& picture : pictures) atlas.cells.push_back({0, 0, picture});
  // Sorting pointers leaves the cells in order. They are taken once all cells exist, since
  // push_back may move them.
  std::vector<Cell*> tallestFirst;
  for (Cell& cell : atlas.cells) tallestFirst.push_back(&cell);
  std::ranges::stable_sort(tallestFirst, std::greater{}, [](const Cell* cell) { return cell->picture.height; });

  const int limit = shelfWidth(pictures);
  int x = 0;
  int shelfTop = 0;
  for (Cell* cell : tallestFirst) {
    if (x + paddedWidth(cell->picture) > limit) {
      x = 0;
      shelfTop = atlas.height;
    }
    cell->x = x + kMargin;
    cell->y = shelfTop + kMargin;
    x += paddedWidth(cell->picture);
    atlas.width = std::max(atlas.width, x);
    atlas.height = std::max(atlas.height, shelfTop + paddedHeight(cell->picture));
    if (std::max(atlas.width, atlas.height) > kLargestTexture) {
      throw SourceError(cell->picture.place, "this frame does not fit on its sheet; split the sheet");
    }
  }
  return atlas;
}

}  // namespace assets
