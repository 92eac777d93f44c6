/*
 * Gets the club's pack if it is missing, then runs a lesson level as a game dressed up with
 * made-up names, a prize and a cue. StagedDemo builds the frame first, then the game inside it,
 * then the clock on the frame's layout, so the order of its members matters. Its constructor
 * dresses the screen, connects the game's signals and then starts the game and the clock. A failed
 * download and the game's leave signal both end in removing the agent and calling the route's
 * onClose.
 */
#include "game/screens/dev/demos/staged_demo.h"

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "game/client/client.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/tips.h"
#include "game/net/user_info.h"
#include "game/screens/ingame/match_band/scoreboard.h"
#include "game/shell/configurations.h"
#include "game/table/video.h"
#include "game/update/packs.h"
#include "protocol/config/goods.h"
#include "protocol/match_record.h"

namespace rozu {
namespace {

using protocol::kOpponent;
using protocol::kThisPlayer;

constexpr int kClub = 2;
constexpr const char* kClubPack = "shanghai";
constexpr base::Seconds kRackDelay = 0.7;

// Takes the record by value, so the changes stay off the client's own user info. Fields not set
// here, such as the level, remain the real user's.
protocol::PlayerRecord mockPlayer(protocol::PlayerRecord player) {
  player.nickname = "Maya";
  player.current_cue = protocol::kExclusiveCue;
  player.current_icon = 6;
  return player;
}

protocol::PlayerRecord mockOpponent() {
  protocol::PlayerRecord player;
  player.nickname = "Viktor";
  player.level = 60;
  player.current_cue = 2;
  player.current_icon = 4;
  return player;
}

/// 800 is "800", and 1500 is "1.5K".
std::string stagedPrize(std::int64_t chips) {
  // With {:g} trailing zeros go and six significant digits stay: 2000 gives "2K", and 1234567
  // gives "1234.57K".
  constexpr int kThousand = 1000;
  return chips < kThousand ? std::to_string(chips) : fmt::format("{:g}K", static_cast<double>(chips) / kThousand);
}

}  // namespace

StagedDemoOverlay::StagedDemoOverlay(Client& client, const base::Agent& agent, routes::StagedDemo route) {
  const auto open = [&client, agent, route = std::move(route)](const UpdateError& error) {
    if (error) {
      agent.remove();
      route.onClose();
    } else {
      agent.make<StagedDemo>(client, agent, route);
    }
  };
  if (client.packs.check(kClubPack)) {
    // With the pack present the same callback runs at once with no error, so both ways share one
    // path.
    open(std::nullopt);
  } else {
    client.packs.download(kClubPack, agent.guard(open));
  }
}

StagedDemo::StagedDemo(Client& client, base::Agent agent, routes::StagedDemo route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      frame_(client, agent_,
             {.layout = "mode_ingame",
              .table = kClub + 1,
              .music = "ingame_global_club2",
              .cue = Ingame::CueShown::House}),
      game_(frame_.newGame<Video>(
          frame_.rtAgent_game,
          playableLevel(loadLevel(client.engine.files(), schoolLevelUri(route_.pack, route_.level)),
                        schoolLevelUri(route_.pack, route_.level)),
          frame_.controls.slider, frame_.controls.disc)),
      clock_(client, frame_.rtAgent_game, frame_.layout) {
  dressUp();
  const auto startClock = [this] { clock_.start(kOpponent, std::nullopt); };
  // The turn's number is ignored: whoever the game names, the clock runs on the opponent's side.
  game_.ev.turn.add([startClock](int) { startClock(); });
  game_.struck.add([this] { clock_.stop(); });
  game_.leave.add([this] { leave(); });
  // Running out of time just shows a tip; this handler neither stops the game nor passes the turn.
  clock_.expired.add([this] { client_.tips.show(TipId::Timeout); });

  // The frame stays locked: none of the match's buttons means anything here.
  game_.startGame();
  startClock();
  frame_.rtAgent_UI.setTimeout(kRackDelay, [this] { showRacks(); });
}

void StagedDemo::dressUp() {
  const kivo::Layout& layout = frame_.layout;
  const protocol::PlayerRecord player = mockPlayer(client_.userinfo);
  showPlayer(client_, agent_, layout, kThisPlayer, player);
  showPlayer(client_, agent_, layout, kOpponent, mockOpponent());
  client_.artText.ColorNumText(layout.node("txt_timefont"), stagedPrize(client_.configs.club().at(kClub).prizepool),
                               glyphs::NumberColor::Money);
  showShooter(layout, kOpponent);
  fitMatchLayout(layout, client_.screenMode);

  // Runs twice: at once, with the picture that cuePicture can give now, and again when the fetch
  // calls back. Slider and game are set together so that they show the same cue.
  const auto showCue = [this, cue = player.current_cue] {
    frame_.controls.slider.setCue(cuePicture(client_.packs, cue));
    game_.useCue(cue);
  };
  fetchCuePicture(client_.packs, player.current_cue, agent_.guard(showCue));
  showCue();
}

void StagedDemo::showRacks() const {
  frame_.layout.show("layer_frameballs");
  const auto isLive = [this](int number) { return game_.ball(number).isLive(); };
  fillRack(rackSlots(frame_.layout, kThisPlayer), protocol::kSolids, isLive);
  fillRack(rackSlots(frame_.layout, kOpponent), protocol::kStripes, isLive);
}

void StagedDemo::leave() const {
  agent_.remove();
  route_.onClose();
}

}  // namespace rozu
