#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/stage.h"

namespace kivo {

/// A text that a player can see at this moment.
struct VisibleText {
  std::string text;
  Node node;
  /// The middle of the text on its stage, and on the screen.
  Vec2 world;
  Vec2 screen;
};

/// The ordered list of stages, and the view that they are drawn in.
///
/// The view keeps its size for the whole run; a resized window shows it scaled and letterboxed. Its pixels are the
/// "screen" coordinates of touches and native views. The content area is fitted into the view in turn.
class Display {
 public:
  Display(Resources& resources, Size viewSize);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  /// Removes the nodes of all its stages, also of those that are held off the display.
  ~Display();

  [[nodiscard]] Size viewSize() const { return viewSize_; }
  /// The view's size until it is set.
  [[nodiscard]] Size contentSize() const { return contentSize_; }
  void setContentSize(Size size) { contentSize_ = size; }
  /// Where the content area lies in the view.
  [[nodiscard]] Box contentBox() const { return fitted(contentSize_, viewSize_); }
  /// View pixels to the content unit.
  [[nodiscard]] double contentScale() const { return contentBox().width / contentSize_.width; }
  [[nodiscard]] Vec2 screenToContent(Vec2 point) const;

  /// The camera of every stage made from now on.
  void setStageCamera(std::optional<Camera> camera) { stageCamera_ = camera; }

  /// A new stage, over all that are on the display.
  Stage newStage2D();
  /// A new stage that fills the view with one colour.
  Stage newBgColorStage(const Color& color = kBlack);
  /// Puts a stage back, over all others.
  void addStage(const Stage& stage);
  /// A stage taken off keeps its nodes for as long as a `Stage` handle is held.
  void removeStage(const Stage& stage);
  void clearStages();
  /// Whether the stages were cleared, as for a new screen, since the last call.
  [[nodiscard]] bool takeCleared() { return std::exchange(cleared_, false); }
  /// The lowest first.
  [[nodiscard]] const std::vector<Stage>& stages() const { return stages_; }

  /// Draws every stage on a canvas whose units are view pixels.
  void draw(Canvas& canvas) const;
  /// In drawing order, leaving out what is hidden, faded out, scaled to nothing, clipped away or beyond the view.
  [[nodiscard]] std::vector<VisibleText> visibleTexts() const;

  [[nodiscard]] Resources& resources() const { return resources_; }

 private:
  Resources& resources_;
  Size viewSize_;
  Size contentSize_;
  std::optional<Camera> stageCamera_;
  std::vector<Stage> stages_;
  std::vector<std::weak_ptr<StageState>> everyStage_;
  bool cleared_ = false;
};

}  // namespace kivo
