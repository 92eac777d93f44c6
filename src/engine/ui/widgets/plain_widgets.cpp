#include "engine/ui/widgets/plain_widgets.h"

#include "engine/framework/particles/particle_definition.h"
#include "engine/framework/presentations/rect.h"
#include "engine/framework/transition.h"
#include "engine/host/canvas.h"
#include "engine/ui/layout/layout_state.h"
#include "engine/ui/ui.h"

namespace kivo {
namespace {

constexpr base::Seconds kParticlePreHeat = 5;
constexpr double kPopupScaleStart = 0.5;
constexpr double kPopupScaleEnd = 1;

class DebugCross final : public Presentation {
 public:
  void draw(Canvas& canvas) override {
    canvas.drawLine({-kArm, 0}, {kArm, 0});
    canvas.drawLine({0, -kArm}, {0, kArm});
  }

 private:
  static constexpr double kArm = 5;
};

}  // namespace

void NodeWidget::toNode() {
  if (layout().ui().showUIData) node().add<DebugCross>();
}

void LayerWidget::toNode() {
  if (!settings().color) return;
  auto rectangle = std::make_shared<presentations::Rect>(settings().size);
  rectangle->setAnchor(anchor::kBottomLeft);
  present(std::move(rectangle));
}

void MaskWidget::toNode() {
  touchNode().withShape(hit::ScreenMask{}).catchTap([this] { evTapped(); }).catchDrag();
  if (!name().empty()) layout().addSelector(name() + "_evTapped", evTapped);
}

void ParticleWidget::toNode() {
  show();
  const NodeSettings& data = settings();
  if (data.psd.isNull()) return;
  const EmitterOptions options{.texture = data.image.empty() ? "" : layout().toAbsolute(data.image),
                               .preHeat = kParticlePreHeat,
                               .father = node()};
  emit_ = ParticleEmitter(engine(), node().stage(), layout().agent(), readParticleDefinition(data.psd), options);
  emit_.setRotation(node().rotation());
  // It stands on the stage, so it does not go with the layout's nodes.
  layout().agent().onDestroy([emitter = emit_] { emitter.remove(); });
}

void PopupLayer::popup(base::Seconds duration) {
  show();
  pose(0);
  popping_ = transition::timePeriod(layout().agent(), duration, [this](double progress) { pose(progress); });
}

void PopupLayer::popdown(base::Seconds duration) {
  popping_ = transition::timePeriod(
      layout().agent(), duration, [this](double progress) { pose(1 - progress); }, [this] { hide(); });
}

void PopupLayer::pose(double openness) {
  setScale(transition::linearInter(kPopupScaleStart, kPopupScaleEnd, openness));
  node().setAlpha(openness);
}

}  // namespace kivo
