#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/agent.h"

namespace kivo {

class Host;
class Resource;

/// Loads textures (png, bmp, jpg) and sounds (wav, ogg) in the background and keeps them in memory.
///
/// A callback comes on a later frame, even for an empty list, and whatever screen is live by then. A resource that
/// cannot load is logged and counts as finished. Any other extension throws before anything has changed.
class Preloader {
 public:
  using Names = std::vector<std::string>;
  /// Lets a private set go.
  using Release = std::function<void()>;

  explicit Preloader(Host& host);

  /// Keeps these in place of what was kept before.
  void startLoad(const Names& names, std::function<void()> callback);
  /// Keeps these as well.
  void addLoad(const Names& names, std::function<void()> callback);
  /// A set of the caller's own, which lives until its `Release` is called or dropped.
  void addLoadLocal(const Names& names, std::function<void(Release)> callback);
  /// Begins to load these at once, ahead of the calls that will list them, and holds them until the `Release` is
  /// called or dropped. Nothing is called back.
  [[nodiscard]] Release loadAhead(const Names& names) const;

 private:
  struct Item {
    std::string uri;
    std::shared_ptr<Resource> resource;
  };
  using Set = std::vector<Item>;

  [[nodiscard]] Set open(const Names& names) const;
  void await(Set set, std::function<void()> callback) const;

  Host& host_;
  base::ScopedAgent agent_;
  Set kept_;
};

}  // namespace kivo
