#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "art/picture.h"

namespace assets {

struct Output {
  Place place;
  std::string digest;  ///< Of what the file is made from, so it is known before anything is drawn.
  std::variant<std::string, Atlas> content;
};

/// A sprite sheet. Several sources may add frames to one.
struct Sheet {
  std::string texture;  ///< File name beside the property list; empty for the sheet's name with ".png".
  std::map<std::string, Picture> frames;
};

/// What a layout needs to know of a bitmap font to break and fit lines, in stage pixels.
struct TextStyle {
  double size = 0;
  double lineHeight = 0;
  std::map<char32_t, double> advances;
};

/// Every file that the sources yield, by its path under "res://".
class Package {
 public:
  /// Both fail if another source has already claimed the path.
  void add(const std::string& path, std::string bytes, const Place& place);
  void add(const std::string& path, Atlas atlas, const Place& place);

  /// Adds a picture that has no name of its own and returns its path. Equal pictures share one file.
  std::string addShared(const std::string& stem, const Picture& picture);

  [[nodiscard]] const std::map<std::string, Output>& outputs() const { return outputs_; }

  std::map<std::string, Sheet> sheets;  ///< By path without the extension.
  std::map<std::string, TextStyle> textStyles;
  std::set<std::string> captionStyles;  ///< The words that may follow "btf_" in a name.

 private:
  void add(const std::string& path, Output output);

  std::map<std::string, Output> outputs_;
};

/// The path that `name` means in a source lying in `folder`: a leading "/" starts from the package's root.
[[nodiscard]] std::string resolvePath(const std::string& folder, const std::string& name);

}  // namespace assets
