/*
 * Builds a question with two buttons over a shade that covers the view, and turns a tap or a key
 * into one answer. The constructor lays the panel out from the top down, with `y` carrying the
 * height used so far, and only then knows how large the plate behind it must be. Touches and keys
 * both end in `close`.
 */
#include "engine/host/native/confirm_dialog.h"

#include <utility>

#include "engine/host/native/plate.h"

namespace kivo {
namespace {

constexpr double kWidth = 480;
constexpr double kMargin = 32;
constexpr double kGap = 16;
constexpr double kCorner = 16;
constexpr double kEdge = 2;
constexpr double kTitleSize = 30;
constexpr double kTextSize = 22;
// Two buttons and the gap fill the width inside the margins: (480 - 64 - 16) / 2 = 200 each.
constexpr Box kButton = Box::anchored({(kWidth - 2 * kMargin - kGap) / 2, 56});
constexpr double kButtonCorner = 12;
constexpr double kPressedBrightness = 0.7;

constexpr Color kShade = Color::rgb(0x04070e, 0.7);
constexpr Color kPanel = Color::rgb(0x1e2f4e);
constexpr Color kPanelEdge = Color::rgb(0x41598a);
constexpr Color kTitleInk = Color::rgb(0xffe9a3);
constexpr Color kInk = Color::rgb(0xf4f6fb);
constexpr Color kAcceptFace = Color::rgb(0x219547);

/// Sets a centred paragraph with its top at `y`, and moves `y` below it.
void addParagraph(const Node& panel, std::string text, double size, const Color& ink, double& y) {
  const auto paragraph = panel.newNativeText(std::move(text), size);
  paragraph->wrap(kWidth - 2 * kMargin, TextAlign::Centre);
  paragraph.setAnchor({0, -0.5}).setPosition(0, y).setColor(ink);
  y += paragraph.size().height + kGap;
}

Node addButton(const Node& panel, std::string caption, const Color& face, Vec2 centre) {
  Node button = panel.newNode().setPosition(centre);
  addPlate(button, kButton, face, kButtonCorner);
  button.newNativeText(std::move(caption), kTextSize).setColor(kInk);
  return button;
}

}  // namespace

ConfirmDialog::ConfirmDialog(NativeViews& views, Question question, std::function<void(bool accepted)> answer)
    : NativeView(views, Box::anchored(views.display().viewSize(), anchor::kTopLeft), Layer::Dialogs),
      answer_(std::move(answer)) {
  addPlate(node(), box(), kShade);
  const Node panel = node().newNode();
  // Made before the texts so that it lies behind them, but filled last, when their height is
  // known.
  const Node backing = panel.newNode();

  double y = kMargin;
  addParagraph(panel, std::move(question.title), kTitleSize, kTitleInk, y);
  addParagraph(panel, std::move(question.message), kTextSize, kInk, y);
  // Buttons stand at equal distances from the middle: (200 + 16) / 2 = 108, so one is centred at
  // 108 and the other at -108.
  const Vec2 right{(kButton.width + kGap) / 2, y + kGap + kButton.height / 2};
  buttons_ = {Button{addButton(panel, std::move(question.decline), kPanelEdge, {-right.x, right.y}), false},
              Button{addButton(panel, std::move(question.accept), kAcceptFace, right), true}};

  const Box outline{-kWidth / 2, 0, kWidth, right.y + kButton.height / 2 + kMargin};
  addPlate(backing, outline, kPanelEdge, kCorner);
  addPlate(backing, outline.inset(kEdge), kPanel, kCorner - kEdge);
  // The panel's origin is at its top, so the scaled centre of the outline is subtracted to put its
  // middle on the view's.
  panel.setScale(views.zoom()).setPosition(box().centre() - outline.centre() * views.zoom());
}

const ConfirmDialog::Button* ConfirmDialog::buttonAt(Vec2 position) const {
  for (const Button& button : buttons_) {
    if (kButton.contains(button.node.screenToLocal(position))) return &button;
  }
  return nullptr;
}

void ConfirmDialog::touch(const TouchReport& report) {
  const Button* under = buttonAt(report.position);
  // A press that starts beside the buttons leaves this null, and sliding onto one later does
  // nothing. Sliding off a pressed button and back again darkens it anew.
  if (report.kind == TouchKind::Down) pressed_ = under;
  if (!pressed_) return;
  const bool held = under == pressed_;
  pressed_->node.setBrightness(held && report.kind != TouchKind::Up ? kPressedBrightness : 1);
  if (held && report.kind == TouchKind::Up) close(pressed_->accepts);
}

bool ConfirmDialog::pressKey(std::string_view name, bool repeated) {
  if (!repeated && (name == key::kEnter || name == key::kBack)) close(name == key::kEnter);
  return true;
}

void ConfirmDialog::close(bool accepted) {
  node().hide();
  // Taken out of the member before the call, because the answer may destroy this dialog while it
  // runs. Touch no member after it.
  std::exchange(answer_, nullptr)(accepted);
}

}  // namespace kivo
