#pragma once

namespace kivo {

enum class LoadState { Unloaded, Loading, Loaded, Failed };

/// A texture or a sound. It stays in memory while somebody holds it, and loads by itself when first needed.
class Resource {
 public:
  Resource() = default;
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;
  virtual ~Resource() = default;

  /// Begins to load in the background, unless that has begun already. Poll `state()`.
  virtual void startLoading() = 0;
  /// Loads at once, or waits for the background. False when the file is missing or cannot be decoded.
  virtual bool load() = 0;
  [[nodiscard]] virtual LoadState state() const = 0;

  [[nodiscard]] bool isLoaded() const { return state() == LoadState::Loaded; }
  [[nodiscard]] bool failed() const { return state() == LoadState::Failed; }
};

}  // namespace kivo
