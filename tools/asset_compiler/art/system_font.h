#pragma once

#include <memory>
#include <string>

#include "source/source_error.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace assets {

/// An installed font. Lengths are in ems.
class SystemFont {
 public:
  /// `weight` is as in CSS. Fails rather than settle for another family.
  SystemFont(const std::string& family, int weight, const Place& place);

  [[nodiscard]] const std::string& file() const { return file_; }
  [[nodiscard]] double advance(char32_t character) const;
  [[nodiscard]] double capHeight() const;

 private:
  void load(char32_t character) const;

  Place place_;
  std::string file_;
  std::shared_ptr<FT_LibraryRec_> library_;
  std::shared_ptr<FT_FaceRec_> face_;
};

}  // namespace assets
