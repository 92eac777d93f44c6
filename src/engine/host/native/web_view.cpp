#include "engine/host/native/web_view.h"

#include <algorithm>
#include <utility>

#include "base/utf8.h"
#include "engine/host/native/native_views.h"
#include "engine/host/native/page_text.h"
#include "engine/host/native/plate.h"

namespace kivo {
namespace {

constexpr double kMargin = 20;
constexpr double kGap = 10;
constexpr double kIndent = 20;
constexpr double kCorner = 12;
constexpr double kHeadingSize = 24;
constexpr double kTextSize = 18;
constexpr double kScrollBarWidth = 4;
/// Every glyph of a page is laid out and kept, so an endless one is cut short.
constexpr std::size_t kMostPageBytes = std::size_t{128} * 1024;

constexpr Color kPaper = Color::rgb(0xf7f3e8);
constexpr Color kHeadingInk = Color::rgb(0x16233d);
constexpr Color kInk = Color::rgb(0x3a4763);
constexpr Color kScrollBarInk = Color::rgb(0x16233d, 0.35);

constexpr const char* kLoading = "Loading...";
constexpr const char* kFailed = "The page could not be loaded.";

}  // namespace

WebView::WebView(NativeViews& views, const Box& box, const std::string& url)
    : NativeView(views, box), size_{box.width / views.zoom(), box.height / views.zoom()} {
  const Box frame = Box::anchored(size_, anchor::kTopLeft);
  const Node view = node().newNode().setPosition(box.origin()).setScale(views.zoom());
  addPlate(view, frame, kPaper, kCorner);
  page_ = view.newNode().addClip(frame.inset(kScrollBarWidth)).newNode();
  scrollBar_ = view.newNode();

  showNotice(views.fetcher_ ? kLoading : kFailed);
  if (!views.fetcher_) return;
  views.fetcher_(url, agent().guard([this](const std::optional<std::string>& body) {
    body ? showPage(*body) : showNotice(kFailed);
  }));
}

void WebView::showNotice(std::string notice) {
  page_.removeChildren();
  page_.newNativeText(std::move(notice), kTextSize).setPosition(size_.width / 2, size_.height / 2).setColor(kInk);
}

void WebView::showPage(const std::string& html) {
  page_.removeChildren();
  const auto write = [this](std::string text, double size, const Color& ink, Vec2 corner) {
    const auto block = page_.newNativeText(std::move(text), size);
    block->wrap(size_.width - kMargin - corner.x);
    return block.setAnchor(anchor::kTopLeft).setPosition(corner).setColor(ink).size().height;
  };

  double y = kMargin;
  for (PageBlock& block : pageText(base::utf8::truncate(html, kMostPageBytes))) {
    const bool heading = block.kind == PageBlock::Kind::Heading;
    const bool item = block.kind == PageBlock::Kind::ListItem;
    if (heading && y > kMargin) y += kGap;
    if (item) write("•", kTextSize, kInk, {kMargin, y});
    y += kGap + write(std::move(block.text), heading ? kHeadingSize : kTextSize, heading ? kHeadingInk : kInk,
                      {kMargin + (item ? kIndent : 0), y});
  }
  const double pageHeight = y - kGap + kMargin;
  scrollRange_ = std::max(pageHeight - size_.height, 0.0);
  if (scrollRange_ == 0) return;

  const double track = size_.height - 2 * kCorner;
  const double thumb = std::max(track * size_.height / pageHeight, kMargin);
  scrollBarTravel_ = track - thumb;
  addPlate(scrollBar_, {size_.width - 2 * kScrollBarWidth, kCorner, kScrollBarWidth, thumb}, kScrollBarInk,
           kScrollBarWidth);
}

void WebView::touch(const TouchReport& report) {
  const double y = page_.parent().screenToLocal(report.position).y;
  if (report.kind == TouchKind::Move) scrollBy(lastTouchY_ - y);
  lastTouchY_ = y;
}

bool WebView::scroll(double notches) {
  scrollBy(-notches * kWheelNotch);
  return true;
}

void WebView::scrollBy(double distance) {
  if (scrollRange_ == 0) return;
  const double offset = std::clamp(distance - page_.y(), 0.0, scrollRange_);
  page_.setY(-offset);
  scrollBar_.setY(scrollBarTravel_ * offset / scrollRange_);
}

}  // namespace kivo
