/*
 * Lays the club cards out as one strip and derives everything that moves from a single number, the
 * strip's position. Drags and arrow moves both lead to setClubsPosition, which shifts the strip,
 * works out the focused club, tells listeners when it changes and has weigh restyle the cards. The
 * constructor fills in the cards before it sets the first position. Taps count only while status_
 * is NORMAL, with a card exactly at rest.
 */
#include "game/client/clubs/club_carousel.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/net/user_info.h"
#include "game/shell/configurations.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

using protocol::isClub;
using protocol::kClubCount;

constexpr double club_Len = 550;
constexpr double kDimBrightness = 0.35;
constexpr double kDimScale = 0.8;
constexpr double kLockedBrightness = 0.5;
constexpr double kLeftmostShown = -300;
constexpr double kRightmostShown = 1300;

constexpr double kCardDrop = 640;
constexpr double kNeighbourSlide = 400;
constexpr base::Seconds kArrowMoveTime = 0.5;
constexpr kivo::ScrollFeel kFeel{.friction = 1700, .pinGravity = 5000, .pinFriction = 1500000, .maxVelocity = 1000};

constexpr kivo::Box kLeftArrow{184, 367, 52, 106};
constexpr kivo::Box kRightArrow{724, 367, 52, 106};
constexpr kivo::Box kRestingCard{250, 260, 450, 270};

// Club 1 rests at 0, club 2 at 550 and club 3 at 1100. setClubsPosition does the inverse.
double positionOf(int club) { return (club - 1) * club_Len; }

// Easing that gives 0 at progress 0 and 1 at progress 1. The angle is more than a quarter turn, so
// the sine peaks early, at a progress of about 0.81, where the result is about 1.07: a card runs
// some 7% past its place and comes back.
double overshoot(double progress) {
  constexpr double kAngle = 0.618 * std::numbers::pi;
  return std::sin(kAngle * progress) / std::sin(kAngle);
}

std::string nameOf(std::string_view stem, int club) { return fmt::format("{}{}", stem, club); }

}  // namespace

// The first position does not fire focusChanged, because focused_ already holds that club.
// options.focused must be a valid club, or setClubsPosition returns before weighing the cards.
// showLock reads the string views in options again later, so their text must outlive the carousel.
ClubCarousel::ClubCarousel(Client& client, kivo::Layout layout, const Options& options)
    : client_(client),
      layout_(std::move(layout)),
      options_(options),
      texts_(ClubTexts::load(client)),
      clubs_(layout_.node("layer_clubs")),
      focused_(options.focused) {
  for (int club = 1; club <= kClubCount; ++club) writeCard(club);
  setClubsPosition(positionOf(focused_));
  catchTouches();
}

bool ClubCarousel::isLock(int club) const { return !client_.configs.club().admits(club, client_.userinfo.level); }

void ClubCarousel::showOnlineCount(int club, std::int64_t players) const {
  layout_.write(nameOf("txt_onlinenum", club), std::to_string(players), "left20white");
}

// Each home is read from where the card stands now, so ask for the moves while the cards are in
// place. With club 1 focused there is no club 0, and only the right neighbour slides in.
std::vector<NodeMove> ClubCarousel::entrance(bool noAction) const {
  std::vector<NodeMove> moves;
  const auto arrive = [&](int club, auto setter, double kivo::Vec2::*axis, double offset) {
    if (!isClub(club)) return;
    const kivo::Widget& card = layout_.get(nameOf("layer_card", club));
    const double home = card.getPosition().*axis;
    moves.push_back({card.node(), setter, home + offset, home, overshoot});
  };
  if (!noAction) arrive(focused_, &kivo::Node::setY, &kivo::Vec2::y, kCardDrop);
  arrive(focused_ - 1, &kivo::Node::setX, &kivo::Vec2::x, -kNeighbourSlide);
  arrive(focused_ + 1, &kivo::Node::setX, &kivo::Vec2::x, kNeighbourSlide);
  return moves;
}

// Cards

void ClubCarousel::writeCard(int club) const {
  texts_.writeSign(layout_, club);
  layout_.write(nameOf("txt_reward", club), "Prize", "mid");
  writePrizePool(client_, layout_.node(nameOf("layer_twochip", club)), club);
  layout_.write(fmt::format("txt_onechip{}_font", club), std::string(options_.stakeCaption), "left");
  layout_.write(nameOf("txt_online", club), "Players Online:", "left18white");
  layout_.write(nameOf("txt_lock", club), fmt::format("Level {}", client_.configs.club().at(club).acceptlevel),
                "mid22yellow");
  showOnlineCount(club, 0);
  showLock(club);
}

void ClubCarousel::showLock(int club) const {
  const bool locked = isLock(club);
  layout_.show(nameOf("layer_lock", club), locked);
  layout_.show(fmt::format("layer_lock{}_frame", club), locked);
  const std::string stake = locked ? std::string(options_.lockedStake.value_or(texts_.at(club).lockedStake))
                                   : std::to_string(client_.configs.club().at(club).wager);
  layout_.write(nameOf("txt_onechip", club), stake, options_.stakeStyle);
}

void ClubCarousel::weigh(int club, double weight) const {
  const kivo::Node card = layout_.node(nameOf("layer_card", club));
  const double x = clubs_.x() + card.x();
  card.setVisible(x >= kLeftmostShown && x <= kRightmostShown).setScale(std::lerp(kDimScale, 1.0, weight));

  // The padlock and the rules lie over the card's face, so that they stay legible on a locked card.
  const double brightness = std::lerp(kDimBrightness, 1.0, weight);
  layout_.node(nameOf("club", club)).setBrightness(isLock(club) ? kLockedBrightness : brightness);
  layout_.node(nameOf("layer_over", club)).setBrightness(brightness);
}

void ClubCarousel::setClubsPosition(double position) {
  clubs_.setX(-position);
  double passed = 0;
  // Position 1375 is 2.5 cards along: passed is 2, so club 3 is centred, with fraction 0.5. modf
  // cuts towards zero, so on the way from club 1 to club 2 the focus changes only on arrival at
  // 550, but on the way back it changes at once.
  const double fraction = std::modf(position / club_Len, &passed);
  const int centred = static_cast<int>(passed) + 1;
  // A full club_Len beyond either end no club is centred, and focus, status and weights stay as
  // they were.
  if (!isClub(centred)) return;

  if (std::exchange(focused_, centred) != centred) {
    showLock(centred);  // The player may have gained a level since the card was written.
    // Listeners run before status_ and the weights are brought up to date.
    focusChanged(centred);
  }
  status_ = fraction == 0 ? Status::NORMAL : Status::ACTION;
  for (int club = 1; club <= kClubCount; ++club) {
    const int distance = std::abs(club - centred);
    weigh(club, distance == 0 ? 1 - std::abs(fraction) : distance == 1 ? fraction : 0);
  }
}

// Touch

void ClubCarousel::catchTouches() {
  // The bounds lie one club_Len beyond the resting places of the first and last cards, so those
  // can be pulled off centre too.
  kivo::ScrollArgs scroll = kivo::ScrollArgs::moving(clubs_, kivo::Axis::X, -club_Len, kClubCount * club_Len, kFeel);
  scroll.setPosition = [this](double position) {
    // A drag takes over from an arrow move, which would otherwise go on setting positions of its
    // own.
    arrowMove_.cancel();
    setClubsPosition(position);
  };
  for (int club = 1; club <= kClubCount; ++club) scroll.pinlist.push_back(positionOf(club));

  kivo::TouchNode& area = client_.ui.touchNode(layout_.agent(), layout_.node("layer_control").newNode());
  area.withShape(kivo::hit::Rect{options_.touchArea}).catchTap().catchScroll(std::move(scroll));
  area.evTapped.add([this](const kivo::TouchEvent& touch) { tap(layout_.stage().screenToWorld(touch.position)); });
}

void ClubCarousel::tap(kivo::Vec2 point) {
  if (status_ == Status::ACTION) return;
  if (kLeftArrow.contains(point)) {
    moveBy(-1);
  } else if (kRightArrow.contains(point)) {
    moveBy(1);
  } else if (kRestingCard.contains(point)) {
    tapped(focused_);
  }
}

// tap calls this only at rest, so positionOf(focused_) is where the strip stands. At either end
// the sound plays but nothing moves.
void ClubCarousel::moveBy(int step) {
  client_.sounds.playSound("club_global_challenge");
  if (!isClub(focused_ + step)) return;
  status_ = Status::ACTION;
  arrowMove_ = kivo::transition::change(
      layout_.agent(), kArrowMoveTime, [this](double position) { setClubsPosition(position); }, positionOf(focused_),
      positionOf(focused_ + step), [this] { arrowMoveEnded(); });
}

}  // namespace rozu
