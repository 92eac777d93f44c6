#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/layout/layout.h"
#include "protocol/messages/rewards.h"

namespace kivo {
class Engine;
}

namespace rozu {

struct Client;

/// Writes a cell's count on a new child of `cell`, which is returned: "X3", but "500".
kivo::Node newCountText(kivo::Engine& engine, const kivo::Node& cell, int count);

/// The board's twenty cells, counted from 0. They lie face down until the server has named their prizes.
class PrizeRing {
 public:
  using Callback = std::function<void()>;

  PrizeRing(Client& client, const kivo::Layout& layout);

  /// Turns the cells over. `backgrounds` are frame names without ".png". Without prizes it never calls back.
  void reveal(std::vector<protocol::SpinCell> prizes, const std::vector<std::string>& backgrounds, Callback onShown);
  [[nodiscard]] const std::vector<protocol::SpinCell>& priceList() const { return priceList_; }

  /// One step of the running highlight.
  void light(std::size_t cell, base::Seconds hold, base::Seconds fade) const;
  /// Flickers the winning cell under a shower of sparks.
  void celebrate(std::size_t cell, Callback onOver) const;

 private:
  struct Cell {
    /// Squeezed to turn the cell over.
    kivo::Node content;
    kivo::Node background;
    kivo::Node highlight;
    kivo::Node prize;
  };

  void turnOver(std::size_t index, const std::string& background, Callback onShown) const;
  void flicker(const kivo::Node& highlight, int times, const Callback& onOver) const;

  Client& client_;
  base::Agent agent_;
  std::vector<Cell> rectList_;
  std::vector<protocol::SpinCell> priceList_;
};

}  // namespace rozu
