#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/dialogs/move_layer.h"
#include "game/screens/shop/goods_row.h"

namespace kivo {
class Scroll;
}

namespace rozu {

/// What tells the cue list from the avatar list.
struct GoodsListShape {
  /// The node of the shop's layout that holds it.
  std::string_view layer;
  double openHeight = 0;
  base::Seconds moveTime = 0;
  /// It scrolls from `minValue` to `rangePerRow` for each row, less `rangeMargin`.
  double minValue = 0;
  double rangePerRow = 0;
  double rangeMargin = 0;
};

inline constexpr GoodsListShape kCueList{
    .layer = "layer_cue", .openHeight = 130, .moveTime = 0.2, .minValue = 2, .rangePerRow = 109, .rangeMargin = 450};
inline constexpr GoodsListShape kAvatarList{
    .layer = "layer_face", .openHeight = 128, .moveTime = 0.1, .minValue = 5, .rangePerRow = 106, .rangeMargin = 415};

/// A scrolling accordion of cues or avatars. A row is built, and its picture fetched, only when it comes near the view.
/// The list takes no touches while its layer is hidden or its window locked.
class GoodsList {
 public:
  /// All the arguments must outlive it.
  GoodsList(const ShopWindow& window, Checkout& checkout, const GoodsListShape& shape,
            const std::vector<protocol::Goods>& goods, const std::vector<ShopItem>& texts);
  GoodsList(const GoodsList&) = delete;
  GoodsList& operator=(const GoodsList&) = delete;

 private:
  void catchScrolling();
  [[nodiscard]] double position() const { return -container_.y(); }
  [[nodiscard]] double maxPosition() const;

  void showNearbyRows();
  void buildNextRow();
  /// Opens a row, or with nothing closes the open one.
  void open(std::optional<std::size_t> row);

  const ShopWindow& window_;
  Checkout& checkout_;
  const GoodsListShape& shape_;
  const std::vector<protocol::Goods>& goods_;
  const std::vector<ShopItem>& texts_;

  kivo::Node layer_;
  kivo::Node container_;
  MoveLayer accordion_;
  kivo::Scroll* scroll_ = nullptr;
  std::vector<GoodsRow> rows_;
  /// The row that is open once the moves under way have ended.
  std::optional<std::size_t> openRow_;
};

}  // namespace rozu
