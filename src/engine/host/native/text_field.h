#pragma once

#include <memory>
#include <string>

#include "base/signal.h"
#include "engine/host/native/native_view.h"

namespace kivo {

/// A single line of editable UTF-8 text. The newest field has the keyboard, except for the back key.
class TextField final : public NativeView {
 public:
  /// `box` is in screen coordinates (see `Stage::worldToScreen`).
  TextField(NativeViews& views, const Box& box);

  [[nodiscard]] std::string text() const;
  void setText(std::string_view text);
  /// Shown while the field is empty.
  void setHint(std::string hint);
  /// In view pixels.
  void setFontSize(double size);
  /// White at first; transparent lets the layout's own box show.
  void setBgColor(const Color& color);
  /// Near black at first.
  void setTextColor(const Color& color);

  /// The player pressed Enter.
  base::Signal<> submitted;

 private:
  void touch(const TouchReport& report) override;
  bool pressKey(std::string_view name, bool repeated) override;
  bool typeText(std::string_view text) override;

  [[nodiscard]] double offsetOf(std::size_t index) const;
  void refresh();

  std::u32string text_;
  std::string hint_;
  std::size_t caretIndex_ = 0;
  double fontSize_;
  double scrolled_ = 0;
  Color textColor_;
  FontFacePtr face_;
  Node background_;
  Node line_;
  base::ScopedConnection blink_;
};

}  // namespace kivo
