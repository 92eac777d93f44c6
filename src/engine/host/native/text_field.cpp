#include "engine/host/native/text_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/utf8.h"
#include "engine/host/native/native_views.h"
#include "engine/host/native/plate.h"
#include "engine/host/resources.h"

namespace kivo {
namespace {

constexpr double kDefaultFontSize = 22;
constexpr double kPadding = 12;
constexpr double kCorner = 8;
constexpr double kCaretWidth = 2;
constexpr double kCaretHeightInEms = 1.15;
constexpr base::Seconds kBlinkPeriod = 0.53;
constexpr double kHintAlpha = 0.45;
constexpr Color kDefaultInk = Color::rgb(0x16233d);
/// Far more than any name; it only keeps a stray paste from swamping the field.
constexpr std::size_t kMostCharacters = 256;

bool isControl(char32_t codePoint) { return codePoint < ' ' || (codePoint >= 0x7f && codePoint < 0xa0); }

}  // namespace

TextField::TextField(NativeViews& views, const Box& box)
    : NativeView(views, box),
      fontSize_(kDefaultFontSize * views.zoom()),
      textColor_(kDefaultInk),
      face_(views.display().resources().systemFace()),
      background_(addPlate(node(), box, kWhite, kCorner)),
      line_(node().newNode().addClip(box.inset(kCaretWidth))) {
  refresh();
}

std::string TextField::text() const { return base::utf8::encode(text_); }

void TextField::setText(std::string_view text) {
  text_.clear();
  caretIndex_ = 0;
  typeText(text);
}

void TextField::setHint(std::string hint) {
  hint_ = std::move(hint);
  refresh();
}

void TextField::setFontSize(double size) {
  fontSize_ = size;
  refresh();
}

void TextField::setBgColor(const Color& color) { background_.setColor(color); }

void TextField::setTextColor(const Color& color) {
  textColor_ = color;
  refresh();
}

void TextField::touch(const TouchReport& report) {
  const double x = report.position.x - (box().x + kPadding - scrolled_);
  caretIndex_ = 0;
  while (caretIndex_ < text_.size() && (offsetOf(caretIndex_) + offsetOf(caretIndex_ + 1)) / 2 < x) ++caretIndex_;
  refresh();
}

bool TextField::pressKey(std::string_view name, bool repeated) {
  if (name == key::kBack) return false;
  if (name == key::kEnter) {
    if (!repeated) submitted();  // A listener may destroy the field.
    return true;
  }
  if (name == key::kBackspace && caretIndex_ > 0) text_.erase(--caretIndex_, 1);
  if (name == key::kDelete) text_.erase(caretIndex_, 1);
  if (name == key::kLeft && caretIndex_ > 0) --caretIndex_;
  if (name == key::kRight && caretIndex_ < text_.size()) ++caretIndex_;
  if (name == key::kHome) caretIndex_ = 0;
  if (name == key::kEnd) caretIndex_ = text_.size();
  refresh();
  return true;
}

bool TextField::typeText(std::string_view text) {
  for (const char32_t codePoint : base::utf8::decode(text)) {
    if (!isControl(codePoint) && text_.size() < kMostCharacters) text_.insert(caretIndex_++, 1, codePoint);
  }
  refresh();
  return true;
}

double TextField::offsetOf(std::size_t index) const {
  return face_ ? face_->advance(std::u32string_view(text_).substr(0, index), {fontSize_, fontSize_}) : 0;
}

void TextField::refresh() {
  // Scrolls as little as keeps the caret in sight and the field full.
  const double room = std::max(box().width - 2 * kPadding, 0.0);
  const double caretX = offsetOf(caretIndex_);
  scrolled_ = std::clamp(scrolled_, caretX - room, caretX);
  scrolled_ = std::clamp(scrolled_, 0.0, std::max(offsetOf(text_.size()) - room, 0.0));
  const Vec2 start{box().x + kPadding - scrolled_, box().centre().y};

  line_.removeChildren();
  line_.setColor(textColor_);
  line_.newNativeText(text_.empty() ? hint_ : text(), fontSize_)
      .setAnchor(anchor::kLeft)
      .setPosition(start)
      .setAlpha(text_.empty() ? kHintAlpha : 1);
  const Box caretBox = Box::anchored({kCaretWidth, fontSize_ * kCaretHeightInEms});
  const Node caret = addPlate(line_, caretBox.moved({std::round(start.x + caretX), start.y}), kWhite);
  blink_ = agent().setInterval(kBlinkPeriod, [caret] { caret.setVisible(!caret.visible()); });
}

}  // namespace kivo
