/*
 * Plays one overtaking animation for each place won and then shows the menu. The constructor
 * brings the player's old place to within four of the new one; step then starts overtake or ends
 * in showMenu, and the end of each animation calls step again. The place is itself the loop
 * counter: overtake lowers it and canOvertake compares it with the new rank. Except with the
 * sample data it lies in an entry shared with the friend list, so the change shows there too.
 */
#include "game/screens/endless/rank_up_screen.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/player_labels.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/faces.h"
#include "game/net/network.h"
#include "game/screens/endless/standings.h"
#include "game/services/services.h"
#include "game/shell/debug_switches.h"
#include "game/shell/locale.h"

namespace rozu {
namespace {

constexpr int kMostOvertakes = 4;
constexpr base::Seconds kRankSwapDelay = 1.6;
constexpr double kScoreScale = 0.5;
constexpr double kNameWidth = 196;

/// Ten arrows evenly spaced along a path of 64 frames. Their tracks run five times as fine, to keep the keys whole.
constexpr int kArrows = 10;
// At this rate the 320 frames of a full path last about 2.1 seconds.
constexpr double kArrowFps = 150;
constexpr int kPathFrames = 320;
constexpr double kArrowAlpha = 40;

struct ArrowStream {
  const char* prefix;
  double x;
  double fromY;
  double toY;
};

constexpr std::array kArrowStreams{ArrowStream{"img_redarrow", 300, 530, 50},
                                   ArrowStream{"img_bluearrow", 656, 50, 530}};

/// The last arrow travels the whole path; the others start part of the way along it.
kivo::Track arrowTrack(const ArrowStream& stream, int number) {
  // The part of the path that lies behind the arrow at frame 0. Arrow 0 gets 1 * 320 / 10 = 32, so
  // it lives for 288 frames and a red one starts at y = 530 - 480 * 32 / 320 = 482. Arrow 9 wraps
  // round to 0 and travels all 320.
  const int covered = (number + 1) % kArrows * kPathFrames / kArrows;
  const int end = kPathFrames - covered;
  kivo::Track track;
  track.symbol = fmt::format("{}{}", stream.prefix, number);
  track.fps = kArrowFps;
  track.position = {{0, {stream.x, stream.fromY + (stream.toY - stream.fromY) * covered / kPathFrames}},
                    {end, {stream.x, stream.toY}}};
  track.setAlpha = {{0, 0}, {end, 0}};
  // Arrows are brightest halfway along the path, not halfway through their own time: arrow 0 at
  // frame 160 - 32 = 128. From arrow 4 to arrow 8 the middle is already reached at the start, so
  // the peak replaces the key at frame 0 and they only fade.
  track.setAlpha[std::max(kPathFrames / 2 - covered, 0)] = kArrowAlpha;
  track.show = {0};
  track.hide = {end};
  return track;
}

std::shared_ptr<const kivo::KeyframeTable> overtakingTable(kivo::Engine& engine) {
  // Works on a copy, so that the arrows are not added again to the engine's own table whenever
  // this screen opens.
  auto table = std::make_shared<kivo::KeyframeTable>(*engine.keyframes("data/action/beyond"));
  for (const ArrowStream& stream : kArrowStreams) {
    for (int number = 0; number < kArrows; ++number)
      table->actions["levelup"].tracks.push_back(arrowTrack(stream, number));
  }
  return table;
}

/// For the developer switch `rankup`.
void useSamples(OwnRanking& me, std::vector<FriendPtr>& installed) {
  useSampleRanking(me, installed, {sampleFriend("a", 11), sampleFriend("b", 1), sampleFriend("c", 12)});
  giveSampleScores(installed);
  me.score = 3000;
}

}  // namespace

RankUpScreen::RankUpScreen(Client& client, base::Agent agent, routes::RankUp /*route*/)
    : client_(client),
      agent_(std::move(agent)),
      me_(client.services.friendList.me),
      installed_(client.services.friendList.installed),
      player_(client.ui.effect(overtakingTable(client.engine), {}, agent_)),
      layout_(player_.layout()) {
  if (client_.debugcfg.rankup) useSamples(me_, installed_);
  // From place 9 to place 2 the player starts at 6 and overtakes at 5, 4, 3 and 2; the friends in
  // between are skipped.
  if (me_.rankPoint) place() = std::min(place(), newRank() + kMostOvertakes);
  step();
}

// The test for rankPoint must come first, because place() dereferences it. Without a new rank,
// newRank() equals place() and nobody is overtaken.
bool RankUpScreen::canOvertake() const { return me_.rankPoint && place() > newRank(); }

void RankUpScreen::step() { canOvertake() ? overtake() : showMenu(); }

void RankUpScreen::overtake() {
  // Moving from 5 to 4 passes the friend at index 3, as places count from 1.
  const int won = --place();
  overtaken_ = installed_.at(static_cast<std::size_t>(won - 1));
  GcmRequests& gcm = client_.network.gcm;
  // The new rank is where the player ends up, so on a climb from 4 to 1 each of the three friends
  // is told 1.
  newRank() <= kPodium ? gcm.beyond(overtaken_->userid, newRank()) : gcm.rankup(overtaken_->userid);

  fillCard("person", client_.userinfo);
  fillCard("other", *overtaken_);
  const ArtText& art = client_.artText;
  art.setArGTText_L(layout_.node("txt_person_score"), std::to_string(me_.score), {.scale = kScoreScale});
  art.setArGTText_R(layout_.node("txt_other_score"), std::to_string(overtaken_->score), {.scale = kScoreScale});
  writeRanks(won + 1, won);

  player_.playAction("levelup", [this] { step(); });
  agent_.setTimeout(kRankSwapDelay, [this, won] { writeRanks(won, won + 1); });
}

/// `side` is "person", whose card reads from the left, or "other".
void RankUpScreen::fillCard(std::string_view side, const protocol::PlayerRecord& player) const {
  showPlayer(client_, agent_, layout_,
             {.face = fmt::format("img_{}_face", side),
              .level = fmt::format("txt_{}_level", side),
              .name = fmt::format("txt_{}_name", side),
              .nameWidth = kNameWidth,
              .anchor = side == "person" ? kivo::TextAnchor::Left : kivo::TextAnchor::Right},
             player);
}

void RankUpScreen::writeRanks(int own, int other) const {
  client_.artText.setArGTText_MO(layout_.node("txt_person_rank"), std::to_string(own));
  client_.artText.setArGTText_MO(layout_.node("txt_other_rank"), std::to_string(other));
}

void RankUpScreen::showMenu() {
  layout_.show("layer_menu");
  // Sharing needs somebody who was overtaken, since share dereferences overtaken_. That is the
  // last one passed, the highest placed.
  layout_.show("btt_fblogin", overtaken_ != nullptr);
  layout_.write("txt_fblogin", "SHARE", "mid");
  layout_.on("btf_midbt40green__BACK",
             [this] { client_.navigator.load(routes::EndlessLobby{.ingameendless_flag = true}); });
  layout_.on("btt_fblogin", [this] { share(); });
}

void RankUpScreen::share() const {
  Services& services = client_.services;
  const kivo::Stage stage = layout_.stage();
  stage.lock();
  services.facebook.share(services.shareTexts.rankup(overtaken_->name.value_or(""), me_.score),
                          [stage](auto&&...) { stage.unlock(); });
}

}  // namespace rozu
