#pragma once

#include <memory>
#include <string_view>

#include "engine/framework/text/font.h"
#include "engine/ui/widgets/widget.h"

namespace kivo {

/// A picture file, stretched to the layout's size.
class ImageWidget final : public Widget {
 public:
  static constexpr std::string_view kKindName = "image";
  using Widget::Widget;

  /// Another file, at the same size.
  void setImage(std::string_view uri) const;

 private:
  void toNode() override;
};

/// A frame or an animation of a sheet. `node().changeAction(name)` shows another.
class SpriteWidget final : public Widget {
 public:
  static constexpr std::string_view kKindName = "sheet sprite";
  using Widget::Widget;

 private:
  void toNode() override;
  [[nodiscard]] std::string firstAction() const;
};

/// A picture whose corners keep their size.
class Scale9Widget final : public Widget {
 public:
  static constexpr std::string_view kKindName = "nine-slice";
  explicit Scale9Widget(const WidgetSeed& seed);

  /// Unlike a scale, this leaves the corners alone.
  void setSize(Size size) const;

 private:
  void toNode() override;

  std::string image_;
};

/// A text in a bitmap font, in the font's own colours. For the named text styles see `Widget::write`.
class Label final : public Widget {
 public:
  static constexpr std::string_view kKindName = "label";
  using Widget::Widget;

  void setFont(FontPtr font) const;
  void setText(const StyledText& text) const;

 private:
  void toNode() override;
};

}  // namespace kivo
