/*
 * Counts an agent's frames and, once its time reaches next_, logs the count divided by kSpan and
 * starts again.
 */
#include "engine/framework/extras/debug_fps.h"

#include "base/log.h"

namespace kivo {

DebugFps::DebugFps(const base::Agent& agent) {
  counting_ = agent.onFrame([this](base::Seconds time, base::Seconds) {
    ++frames_;
    if (time < next_) return;
    base::log("FPS:{}", frames_ / kSpan);
    frames_ = 0;
    while (next_ <= time) next_ += kSpan;
  });
}

}  // namespace kivo
