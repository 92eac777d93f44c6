/*
 * Plays a lesson's solution on a separate table, ending when the game signals its leave or earlier
 * by the pass button. The constructor prepares the frame but keeps it hidden; after a short delay
 * `start` builds the game, ties the step marks to its strikes and turns, and reveals the layout.
 * Both endings meet in `close`, which fades the frame and reports to the opener.
 */
#include "game/screens/lessons/demonstration.h"

#include <utility>

#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/ui/widgets/button.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/shell/screen_mode.h"
#include "game/table/video.h"

namespace rozu {
namespace {

constexpr base::Seconds kOpeningDelay = 0.5;
constexpr base::Seconds kFadeTime = 0.5;
constexpr double kFaded = 0.5;

}  // namespace

Demonstration::Demonstration(Client& client, base::Agent agent, routes::Demonstration route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      frame_(client, agent_, {.layout = "mode_video", .cue = Ingame::CueShown::OwnIfHere}) {
  const kivo::Layout& layout = frame_.layout;
  const ScreenMode& mode = client_.screenMode;
  shiftToEdges(layout, {0, mode.heightModify}, {{"layer_mainframe", -1}});
  frame_.controls.slider.layer().move({0, mode.heightModify});

  auto& pass = layout.get<kivo::Button>("bt_pass");
  // With `forcePlay` the pass button starts disabled, and nothing here enables it later.
  pass.setEnabled(!route_.forcePlay);
  layout.on("btt_pass", [this, &pass] {
    pass.setEnabled(false);
    close();
  });
  layout.root().hide();
  agent_.setTimeout(kOpeningDelay, [this] { start(); });
}

void Demonstration::start() {
  Video& game = frame_.newGame<Video>(frame_.rtAgent_game,
                                      playableLevel(loadLesson(client_.engine.files(), route_.pack, route_.level),
                                                    schoolLevelUri(route_.pack, route_.level)),
                                      frame_.controls.slider, frame_.controls.disc);
  const LevelTable& level = game.gamecfg();
  marks_.emplace(client_.ui, frame_.layout, game).show(level.judgeStep(hitcount_));
  // A strike only advances the count; the marks wait for the next turn. After the first strike the
  // count is 2, but step 1 stays on show until that turn comes.
  agent_.listen(game.struck, [this] { ++hitcount_; });
  agent_.listen(game.ev.turn, [this, &level](int) { marks_->show(level.judgeStep(hitcount_)); });
  agent_.listen(game.leave, [this] { close(); });
  game.startGame();
  frame_.layout.root().show();
  frame_.unlock();
}

void Demonstration::close() {
  // The button and the game's leave can both ask to close. The first call sets the flag and later
  // ones return, so only one fade is started and `onClose` is called once.
  if (std::exchange(closing_, true)) return;
  kivo::transition::change(agent_, frame_.layout.root(), kFadeTime, &kivo::Node::setAlpha, 1, kFaded, [this] {
    agent_.remove();
    if (route_.onClose) route_.onClose();
  });
}

}  // namespace rozu
