/*
 * Runs one challenge banner from its entrance to its answer. `showChallengeBanner` puts a `Banner`
 * on a child agent, fills in its texts and starts it; the banner drops in, waits for a button or
 * the timer, and climbs out again. Both buttons and the timer end in `leave`, where `answered_`
 * lets only the first through. The stage is locked during both journeys.
 */
#include "game/dialogs/challenge_banner.h"

#include <array>
#include <span>

#include <fmt/core.h>

#include "engine/framework/director.h"
#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/nickname.h"
#include "game/shell/configurations.h"
#include "game/shell/locale.h"
#include "game/shell/screen_mode.h"

namespace rozu {
namespace {

using Callback = std::function<void()>;

constexpr std::array<std::string_view, protocol::kClubCount> kClubWords = {
    "hawaii", "Old Shanghai Club", "london", "tokyo", "paris", "moscow", "lasvegas"};
constexpr int kLargeBanner = 8;
constexpr double kNameSize = 26;
constexpr double kWidestLine = 344;
constexpr double kWidestPrize = 104;
constexpr base::Seconds kPatience = 30;

/// A straight stretch of the banner's way, to a height measured down from its resting place.
struct Leg {
  base::Seconds time;
  double y;
};
constexpr double kOffScreen = -400;
// Falls to 5 below the resting place, springs to 5 above it and settles, in 0.7 seconds
// altogether.
constexpr std::array kWayIn = {Leg{0.5, 5}, Leg{0.1, -5}, Leg{0.1, 0}};
constexpr std::array kWayOut = {Leg{0.5, 5}, Leg{0.1, kOffScreen}};

class Banner {
 public:
  // The members are initialised in the order of their declaration, which matters here: `layout_`
  // needs `row_` and `agent_`, and `body_` needs both `layout_` and the layer number that `symbol`
  // reads from `row_`.
  Banner(const DialogEnvironment& environment, base::Agent agent, DialogDefinition row, FriendChallenge challenge)
      : environment_(environment),
        agent_(std::move(agent)),
        row_(std::move(row)),
        challenge_(std::move(challenge)),
        layout_(environment.ui.load(row_.CCB, agent_)),
        stage_(layout_.stage()),
        body_(layout_.node(symbol("layer_{}"))),
        restingY_(body_.y() - environment.screenMode.heightModify) {}

  void fill(const protocol::PlayerRecord& challenger) const {
    // The fallback keeps the index below within the array: club 3 takes word 2, "london", and club
    // 0 or 9 counts as club 1 for both the word and the prize.
    const int club = protocol::isClub(challenge_.clubId) ? challenge_.clubId : 1;
    const std::string place = row_.text.value_or("").append(kClubWords[static_cast<std::size_t>(club - 1)]);
    const std::string prize = std::to_string(environment_.configs.club().at(club).prizepool);

    newNickname(environment_.ui.engine(), layout_.node(symbol("font_layer{}_name")),
                environment_.locale.toNickname(challenger))
        .fit(kNameSize, kWidestLine);
    layout_.write(symbol("font_layer{}_place"), place, "mid22white").fit(kWidestLine);
    layout_
        .write(symbol("font_layer{}_prize"), prize, row_.layerNumber() == kLargeBanner ? "mid40white" : "mid30white1")
        .fit(kWidestPrize);
    layout_.write(symbol("txt_layer{}_play"), "PLAYNOW", "mid22white");
    layout_.write(symbol("txt_layer{}_reject"), "REJECT", "mid22white");
    layout_.show(row_.yes.value());
    layout_.show(row_.no.value());
  }

  void ins() {
    // Entering a module could cover the banner, so it is brought to the front again each time.
    agent_.listen(environment_.ui.engine().director().enterModule,
                  [this](std::string_view, const base::Agent&) { environment_.ui.bringToFront(stage_); });
    // Runs from the start of the entrance, so about 29.3 of the 30 seconds are left once the
    // buttons answer.
    agent_.setTimeout(kPatience, [this] { leave(challenge_.cancel); });
    stage_.lock();
    body_.show().setY(restingY_ + kOffScreen);
    travel(kWayIn, [this] {
      stage_.unlock();
      layout_.on(row_.yes.value(), [this] { leave(challenge_.ok); });
      layout_.on(row_.no.value(), [this] { leave(challenge_.cancel); });
    });
  }

 private:
  /// The name of a node of this one of the layout's two banners.
  [[nodiscard]] std::string symbol(fmt::format_string<int> pattern) const {
    // For layer 8, "font_layer{}_name" gives "font_layer8_name". A row whose layer is absent or a
    // word makes `value()` throw.
    return fmt::format(pattern, row_.layerNumber().value());
  }

  // The end of each leg starts the next with the rest of the span, and an empty span means
  // arrival. The span doesn't own its legs, so they must outlast the journey, as the constants do.
  void travel(std::span<const Leg> way, const Callback& arrived) {
    if (way.empty()) return arrived();
    kivo::transition::moveTo(agent_, body_, way.front().time, {body_.x(), restingY_ + way.front().y},
                             [this, way, arrived] { travel(way.subspan(1), arrived); });
  }

  void leave(const Callback& answer) {
    if (std::exchange(answered_, true)) return;
    stage_.lock();
    // The lambda keeps its own copy of the answer, because the banner and its `challenge_` belong
    // to the agent that is removed first. Nothing after the removal may touch a member.
    travel(kWayOut, [this, answer] {
      agent_.remove();
      if (answer) answer();
    });
  }

  const DialogEnvironment& environment_;
  base::Agent agent_;
  DialogDefinition row_;
  FriendChallenge challenge_;
  kivo::Layout layout_;
  kivo::Stage stage_;
  kivo::Node body_;
  double restingY_;
  bool answered_ = false;
};

}  // namespace

base::Agent showChallengeBanner(Dialogs& dialogs, const base::Agent& agent, const protocol::PlayerRecord& challenger,
                                FriendChallenge challenge) {
  const DialogDefinition& row = dialogs.definition(challenge.id);
  base::Agent own = agent.child();
  // If the caller's agent has already ended, no banner is made and neither `ok` nor `cancel` runs.
  if (!own.alive()) return own;
  auto& banner = own.make<Banner>(dialogs.environment(), own, row, std::move(challenge));
  banner.fill(challenger);
  banner.ins();
  return own;
}

}  // namespace rozu
