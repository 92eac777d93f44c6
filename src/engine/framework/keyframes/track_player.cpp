/*
 * Plays one track on one node by turning seconds into a frame number and looking that frame up in
 * the track's sorted keys. Continuous properties follow from the time alone, so they can be
 * applied repeatedly or out of order. Point properties depend on what is remembered in fired_,
 * which a new pass has to clear through rewind(). The act sprite and the clips already added
 * outlast a rewind. The constructor finds or makes the sprite that a show key later starts.
 */
#include "engine/framework/keyframes/track_player.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/transition.h"

namespace kivo {
namespace {

constexpr double kPercent = 100;

/// The sprite that `act` tracks put on a node. The next player finds it there for as long as its agent lives.
struct ActSprite final : Presentation {
  ActSprite(const base::Agent& owner, const Animation& animation, std::string_view act)
      : agent(owner), sprite(owner, animation.sheet(), act) {
    // Holds the first picture until startAct() resumes it.
    sprite.pause();
  }

  void draw(Canvas& canvas) override { sprite.draw(canvas); }
  [[nodiscard]] Size size() const override { return sprite.size(); }

  // Lets a later player tell a sprite that it can take over from one whose owner has gone.
  base::Agent agent;
  Sprite sprite;
};

// Gives the first act sprite whose agent lives, and removes the dead ones met on the way. The
// result is an empty node when none is left.
Node liveActSpriteOn(const Node& node) {
  for (const Node& child : node.children()) {
    const auto shown = child.presentation<ActSprite>();
    if (shown && shown->agent.alive()) return child;
    if (shown) child.remove();
  }
  return {};
}

double mix(double from, double to, double progress) { return transition::linearInter(from, to, progress); }

Track::Pair mix(Track::Pair from, Track::Pair to, double progress) {
  return {mix(from.x, to.x, progress), mix(from.y, to.y, progress)};
}

/// The first key that lies after `frame`.
template <class KeyList>
auto keyAfter(const KeyList& keys, double frame) {
  // A double beyond the range of int must not be cast, so huge frames are capped first. Cutting
  // off the fraction is harmless because keys are whole: at frame 12.7 the next key is 13 or later
  // either way.
  constexpr double kBeyondAllKeys = 1e9;
  return keys.upper_bound(static_cast<int>(std::min(frame, kBeyondAllKeys)));
}

/// Nothing before the first key.
template <class Value>
std::optional<Value> valueAt(const Keys<Value>& keys, double frame) {
  const auto next = keyAfter(keys, frame);
  if (next == keys.begin()) return std::nullopt;
  const auto last = std::prev(next);
  if (next == keys.end()) return last->second;
  // With keys at 10 and 20, frame 15 gives progress 0.5. The divisor cannot be zero, since a map
  // holds each frame once.
  return mix(last->second, next->second, (frame - last->first) / (next->first - last->first));
}

// The two overloads let dueKey() take plain sets of frames as well as maps.
int frameOf(int key) { return key; }

template <class Value>
int frameOf(const std::pair<const int, Value>& key) {
  return key.first;
}

/// The latest key at or before `frame`, which becomes `fired`; null when there is none or it has fired already.
template <class KeyList>
const typename KeyList::value_type* dueKey(const KeyList& keys, double frame, int& fired) {
  const auto next = keyAfter(keys, frame);
  if (next == keys.begin()) return nullptr;
  const auto& latest = *std::prev(next);
  // The exchange records the new frame and hands back the old one. With keys at 5 and 8, a step
  // from frame 4 to 9 returns key 8 alone, and a call at frame 10 returns null.
  return std::exchange(fired, frameOf(latest)) != frameOf(latest) ? &latest : nullptr;
}

}  // namespace

TrackPlayer::TrackPlayer(Engine& engine, const base::Agent& agent, const Track& track, Node node,
                         std::string_view sheetUri)
    : engine_(engine), track_(track), lastFrame_(track.lastFrame()), node_(std::move(node)) {
  if (track.act.empty()) return;
  // A sprite left by an earlier player is reused as it is; the sheet and the track's fps count
  // only when a new one is made.
  spriteNode_ = liveActSpriteOn(node_);
  if (!spriteNode_.alive()) {
    spriteNode_ = node_.add<ActSprite>(agent, engine.animation(sheetUri, {.fps = track.fps}), track.act);
  }
  // This pointer aims at the inner sprite but shares ownership of the whole ActSprite.
  if (const auto shown = spriteNode_.presentation<ActSprite>()) sprite_ = {shown, &shown->sprite};
}

void TrackPlayer::interpolate(base::Seconds time) const {
  const double frame = frameAt(time);
  if (const auto position = valueAt(track_.position, frame)) node_.setPosition(position->x, position->y);
  // Single axes come after the pair, so they win when a track has both. The scale factors below
  // follow the same order.
  if (const auto x = valueAt(track_.x, frame)) node_.setX(*x);
  if (const auto y = valueAt(track_.y, frame)) node_.setY(*y);
  if (const auto scale = valueAt(track_.scale, frame)) node_.setScale(scale->x / kPercent, scale->y / kPercent);
  if (const auto factor = valueAt(track_.setScale, frame)) node_.setScale(*factor);
  if (const auto factor = valueAt(track_.scalex, frame)) node_.setScaleX(*factor);
  if (const auto factor = valueAt(track_.scaley, frame)) node_.setScaleY(*factor);
  if (const auto angle = valueAt(track_.rotation, frame)) node_.setRotation(*angle);
  if (const auto alpha = valueAt(track_.setAlpha, frame)) node_.setAlpha(*alpha / kPercent);
  if (const auto brightness = valueAt(track_.setBrightness, frame)) node_.setBrightness(*brightness);
}

void TrackPlayer::fire(base::Seconds time) {
  const double frame = frameAt(time);
  // Both keys are taken before either acts, so both count as fired and visibility is set once.
  const int* show = dueKey(track_.show, frame, fired_.show);
  const int* hide = dueKey(track_.hide, frame, fired_.hide);
  // The action starts even if a later hide key passed in the same update leaves the node hidden.
  // On equal frames hide wins.
  if (show != nullptr) startAct();
  // When one update passes both, the later key has the last word.
  if (show != nullptr || hide != nullptr) node_.setVisible(hide == nullptr || (show != nullptr && *show > *hide));

  if (const auto* key = dueKey(track_.z, frame, fired_.z)) node_.setZ(key->second);
  // Clips accumulate on the node, so clipsAdded_ is kept across rewinds and a replay does not add
  // the same one again.
  if (const auto* key = dueKey(track_.scissor, frame, fired_.scissor); key && clipsAdded_.insert(key->first).second) {
    node_.addClip({key->second.x, key->second.y, key->second.width, key->second.height});
  }
  if (const auto* key = dueKey(track_.audioPlay, frame, fired_.audioPlay)) {
    engine_.soundCue(key->second.name, key->second.volume);
  }
}

void TrackPlayer::startAct() const {
  // Null for a track without an act, whose show keys then only change the node's visibility.
  if (!sprite_) return;
  sprite_->playAction(track_.act);
  sprite_->resume();
  spriteNode_.show();
}

}  // namespace kivo
