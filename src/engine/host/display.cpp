/*
 * Keeps the stages in drawing order, paints them lowest first, and walks the same trees to gather
 * the texts that can be read. `stages_` holds handles to what is shown, while `everyStage_` holds
 * weak references to the stages made here, so the destructor also reaches those kept elsewhere.
 * Both walks go from parent to child, carrying down what a child inherits.
 */
#include "engine/host/display.h"

#include <utility>

#include "engine/host/canvas.h"
#include "engine/host/node_state.h"

namespace kivo {
namespace {

/// Text fainter than this does not count as readable.
constexpr double kFaintestText = 0.05;

bool leavesNoMark(const NodeState& node) {
  return !node.visible || node.color.a <= 0 || node.scale.x == 0 || node.scale.y == 0;
}

void drawTree(const NodeState& node, Canvas& canvas) {
  if (leavesNoMark(node) || (!node.presentation && node.children.empty())) return;
  const Canvas::Scope nodeScope(canvas);
  canvas.transform(node.toParent());
  canvas.tint(node.color);
  for (const Box& clip : node.clips) canvas.clip(clip);
  if (node.blend) canvas.setBlend(*node.blend);
  if (node.sampler) canvas.setSampler(*node.sampler);
  if (node.presentation) {
    // Ends before the children are drawn, so they inherit the node's settings but not what its
    // presentation sets.
    const Canvas::Scope presentationScope(canvas);
    node.presentation->draw(canvas);
  }
  for (const auto& child : node.children) drawTree(*child, canvas);
}

void collectTexts(const Node& node, double alpha, std::vector<VisibleText>& texts) {
  // Opacity multiplies down the tree: 0.2 inside 0.2 gives 0.04, under the limit of 0.05, and the
  // whole branch is left out.
  alpha *= node.alpha();
  if (!node.visible() || alpha < kFaintestText || node.scale().x == 0 || node.scale().y == 0) return;
  if (const auto shown = node.presentation()) {
    const Vec2 middle = shown->bounds().centre();
    if (std::string text = shown->plainText(); !text.empty() && node.unclipped(middle)) {
      texts.push_back({std::move(text), node, node.localToWorld(middle), node.localToScreen(middle)});
    }
  }
  for (const Node& child : node.children()) collectTexts(child, alpha, texts);
}

}  // namespace

Display::Display(Resources& resources, Size viewSize)
    : resources_(resources), viewSize_(viewSize), contentSize_(viewSize) {}

Display::~Display() {
  for (const auto& known : everyStage_) {
    if (const auto stage = known.lock()) stage->root->remove();
  }
}

// With the content box at (50, 0) and a scale of 2, the view point (70, 40) becomes (10, 20).
Vec2 Display::screenToContent(Vec2 point) const { return (point - contentBox().origin()) / contentScale(); }

Stage Display::newStage2D() {
  auto state = std::make_shared<StageState>(*this);
  state->ownCamera = stageCamera_;
  std::erase_if(everyStage_, [](const auto& known) { return known.expired(); });
  everyStage_.push_back(state);
  return stages_.emplace_back(Stage(std::move(state)));
}

Stage Display::newBgColorStage(const Color& color) {
  Stage stage = newStage2D();
  stage.stage_->background = color;
  return stage;
}

void Display::addStage(const Stage& stage) {
  if (!stage.alive()) return;
  Stage held = stage;  // `stage` may be an element of the list.
  // Erasing first keeps a stage from being listed twice and moves it to the top.
  std::erase(stages_, held);
  stages_.push_back(std::move(held));
}

void Display::removeStage(const Stage& stage) {
  // Held, so that it does not die, and its presentations with it, in the middle of the erasing.
  const Stage held = stage;
  std::erase(stages_, held);
}

void Display::clearStages() {
  // The list is already empty when the handles held in `dropped` go at the end of the call.
  const auto dropped = std::exchange(stages_, {});
  cleared_ = true;
}

void Display::draw(Canvas& canvas) const {
  for (const Stage& stage : stages_) {
    const StageState& state = *stage.stage_;
    const Canvas::Scope scope(canvas);
    if (state.background && stage.visible()) {
      // Done before the clip, so the colour also fills the bars beside the content area.
      const Canvas::Scope backgroundScope(canvas);
      canvas.tint(*state.background * stage.color());
      canvas.fillRect({0, 0, viewSize_.width, viewSize_.height});
    }
    canvas.clip(contentBox());
    canvas.transform(state.toScreen());
    drawTree(*state.root, canvas);
  }
}

std::vector<VisibleText> Display::visibleTexts() const {
  std::vector<VisibleText> texts;
  for (const Stage& stage : stages_) collectTexts(stage, 1, texts);
  return texts;
}

}  // namespace kivo
