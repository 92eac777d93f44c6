#pragma once

#include "engine/framework/particles/particle_emitter.h"
#include "engine/ui/widgets/widget.h"

namespace kivo {

/// A place in the layout that shows nothing itself.
class NodeWidget final : public Widget {
 public:
  static constexpr std::string_view kKindName = "plain node";
  using Widget::Widget;

 private:
  void toNode() override;
};

/// A rectangle of one colour, or nothing when the layout gives none. The colour tints the children too.
class LayerWidget final : public Widget {
 public:
  static constexpr std::string_view kKindName = "layer";
  using Widget::Widget;

 private:
  void toNode() override;
};

/// Swallows every tap and drag that reaches it, wherever it lands. Its selector is "<name>_evTapped".
class MaskWidget final : public Widget {
 public:
  static constexpr std::string_view kKindName = "screen mask";
  using Widget::Widget;

  base::Signal<> evTapped;

 private:
  void toNode() override;
  void silence() override { evTapped.clear(); }
};

/// Shown whatever the layout says, and already in full flow on its first frame.
class ParticleWidget final : public Widget {
 public:
  static constexpr std::string_view kKindName = "particle emitter";
  using Widget::Widget;

  [[nodiscard]] const ParticleEmitter& emit() const { return emit_; }

 private:
  void toNode() override;

  ParticleEmitter emit_;
};

/// A layer that starts at scale 0, and grows and fades into view.
class PopupLayer final : public Widget {
 public:
  static constexpr std::string_view kKindName = "pop-up layer";
  using Widget::Widget;

  /// Each takes the place of one that is under way.
  void popup(base::Seconds duration);
  void popdown(base::Seconds duration);

 private:
  void pose(double openness);

  base::ScopedConnection popping_;
};

}  // namespace kivo
