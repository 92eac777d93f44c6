#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/agent.h"
#include "base/signal.h"

namespace kivo {

class Animation;
class AudioManager;
class Director;
class Display;
class Files;
class Font;
class FreeText;
class Host;
class Node;
class Plist;
class Preloader;
class ResourceFilter;
class StyledText;
class TextStyles;
struct KeyframeTable;
struct SheetOptions;

/// The framework's services over one host: the single reference that the floors above are handed.
///
/// Making it reads no file. Each loader takes a resource name, a relative one lying under "res://", reads the file on
/// the first request and answers with the same object for the rest of the run. A failed load throws
/// `std::runtime_error` and is not remembered.
class Engine {
 public:
  /// `host` must outlive it.
  explicit Engine(Host& host);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Ends and frees the live screen first.
  ~Engine();

  [[nodiscard]] Host& host() const { return host_; }
  [[nodiscard]] base::Agent root() const;
  [[nodiscard]] Display& display() const;
  [[nodiscard]] Files& files() const;

  [[nodiscard]] Director& director() const;
  [[nodiscard]] ResourceFilter& resourceFilter() const;
  [[nodiscard]] Preloader& preloader() const;
  [[nodiscard]] AudioManager& audioManager() const;

  /// A whole file, read afresh. Throws "Cannot open uri ...".
  [[nodiscard]] std::string readFile(std::string_view uri) const;

  /// A property list.
  const Plist& parseUri(std::string_view uri);

  /// A sprite sheet, whose file is read once. Its stills and its animations are grouped apart: the first request for
  /// each `SheetOptions::flag` decides its frame rates and lists, and the options of later ones are ignored.
  const Animation& animation(std::string_view uri, const SheetOptions& options);
  const Animation& animation(std::string_view uri);

  /// The keyframe table of a name such as "data/action/menu" or "data.action.menu", which has no extension.
  std::shared_ptr<const KeyframeTable> keyframes(std::string_view name);

  /// A BMFont descriptor, in its text or XML form, with its pages.
  std::shared_ptr<const Font> bitmapFont(std::string_view uri);

  /// The named fonts and styles of "res://launcher/font/freeFont.json".
  const TextStyles& textStyles();

  /// A new child of `parent` that shows `text` in the style of that name.
  FreeText newFreeText(const Node& parent, const StyledText& text, std::string_view style);

  /// The `audioPlay` keys of keyframe tables: (sound name, volume). The game knows which file a name stands for.
  base::Signal<const std::string&, double> soundCue;

 private:
  struct Services;

  Host& host_;
  std::unique_ptr<Services> services_;
};

}  // namespace kivo
