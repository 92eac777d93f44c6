#include "engine/host/native/notice.h"

#include <algorithm>
#include <utility>

#include "engine/host/native/native_views.h"
#include "engine/host/native/plate.h"

namespace kivo {
namespace {

constexpr base::Seconds kLifetime = 2.5;
constexpr base::Seconds kFade = 0.2;
constexpr double kOverAllViews = 100;

constexpr double kTextSize = 19;
constexpr double kWidest = 640;
constexpr Size kPadding{22, 9};
constexpr double kCorner = 20;
constexpr double kEdge = 1.5;
constexpr double kAboveBottom = 14;

constexpr Color kFace = Color::rgb(0x0b1222);
constexpr Color kRim = Color::rgb(0x41598a);
constexpr Color kInk = Color::rgb(0xf4f6fb);

}  // namespace

void showNotice(const NativeViews& views, const Node& layer, const base::Agent& agent, std::string text) {
  const Node notice = layer.newNode().setZ(kOverAllViews).setAlpha(0);
  const Node backing = notice.newNode();
  const auto words = notice.newNativeText(std::move(text), kTextSize);
  if (words.size().width > kWidest) words->wrap(kWidest, TextAlign::Centre);
  words.setColor(kInk);

  const Box outline =
      Box::anchored({words.size().width + 2 * kPadding.width, words.size().height + 2 * kPadding.height});
  addPlate(backing, outline, kRim, kCorner);
  addPlate(backing, outline.inset(kEdge), kFace, kCorner - kEdge);

  const Size view = views.display().viewSize();
  const double zoom = views.zoom();
  notice.setScale(zoom).setPosition(view.width / 2, view.height - (kAboveBottom + outline.height / 2) * zoom);

  agent.onDestroy([notice] { notice.remove(); });
  agent.onFrame([notice](base::Seconds time, base::Seconds) {
    notice.setAlpha(std::clamp(std::min(time, kLifetime - time) / kFade, 0.0, 1.0));
  });
  agent.setTimeout(kLifetime, [agent] { agent.remove(); });
}

}  // namespace kivo
