/*
 * Shows the tutor's dialogs, one for each mode of the route. The constructor picks a panel backing
 * and one show method, which writes the texts, lists the parts that slide in, and ends by entering
 * the panel. Buttons are bound in the callback given to that entry. Every mode leaves through
 * close(), which runs the route's unlocker and then its onDone.
 */
#include "game/screens/lobby/tutor_dialog.h"

#include "engine/framework/transition.h"
#include "game/client/client.h"
#include "game/services/services.h"

namespace rozu {
namespace {

using Mode = routes::Tutor::Mode;

constexpr const char* kWelcome = "Welcome!\n\nI'm Dudodi, your billiards tutor.\nPlease follow my instructions.";
constexpr const char* kPraise = "You finished the training perfectly!\nTake these chalks as your reward.";
constexpr const char* kInvitation = "Hey, come and play with me.\nIn return, I will later give you my cue as a gift.";
constexpr const char* kCueGift =
    "You completed your first game.\nNow I'll give you my cue stick as a gift.\nGo try out your new cue stick!";

constexpr const char* kSpeechStyle = "mid26black";
constexpr double kLineRoom = 540;
/// Clear of the button's icon.
constexpr double kShareCaptionX = 14;

constexpr base::Seconds kWordsDelay = 0.5;
constexpr base::Seconds kButtonDelay = 1;
constexpr base::Seconds kPictureFadeTime = 0.5;

constexpr int kLessonPages = 3;
constexpr base::Seconds kPageTurnDelay = 0.3;
constexpr base::Seconds kExplainerLineDelay = 0.8;

// Reward, ClubInvitation and CueGift share the gift backing.
TutorPanel::Backing backingOf(Mode mode) {
  if (mode == Mode::Welcome) return TutorPanel::Backing::None;
  return mode == Mode::LessonExplainer ? TutorPanel::Backing::Explainer : TutorPanel::Backing::Gift;
}

}  // namespace

TutorDialog::TutorDialog(Client& client, base::Agent agent, routes::Tutor route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      panel_(client.ui, agent_, backingOf(route_.mode)) {
  // Each case must reach panel_.enter(), directly or through confirmWith(), since that is where
  // the way out gets bound.
  switch (route_.mode) {
    case Mode::Welcome:
      showWelcome();
      break;
    case Mode::Reward:
      showReward();
      break;
    case Mode::LessonExplainer:
      showLessonExplainer();
      break;
    case Mode::ClubInvitation:
      showCue("cue", "FIRST GIFT", "txt_talk_cue", kInvitation);
      break;
    case Mode::CueGift:
      showCue("cue1", "MY ROZU CAREER", "txt_talk1_cue1", kCueGift);
      // Only the caption is set here; confirmWith() has already arranged the tap.
      layout_.write("btt_fblogin", " SHARE", "mid").setX(kShareCaptionX);
      break;
  }
}

void TutorDialog::showWelcome() {
  layout_.show("layer_begin");
  say("txt_begin_describe", kWelcome, kSpeechStyle);
  panel_.slideIn("img_begin_table", kWordsDelay);
  confirmWith("btf_midbt40white__START");
}

void TutorDialog::showReward() {
  layout_.show("move_S9_frame_reward");
  layout_.show("layer_reward");
  say("txt_talk_reward", kPraise, kSpeechStyle);
  say("txt_reward_describe", "Tutorial accomplished! Claim your bonus skill and apply it now!", "mid18white");
  int number = 0;
  for (const char* chalk : {"Power", "Extend", "Rebound"}) {
    // Counts from 1 to match the node names: "Power" goes to txt_skill1_title and layer_skill1,
    // "Rebound" to those of skill3. The amounts are plain text, and nothing is credited here.
    const std::string skill = "skill" + std::to_string(++number);
    layout_.write("txt_" + skill + "_title", chalk, "mid30white1");
    layout_.write("txt_" + skill + "_num", "X5", "mid30white1");
    panel_.slideIn("layer_" + skill, kWordsDelay);
  }
  confirmWith("btf_midbt40green_reward__OK", "img_reward_free");
}

void TutorDialog::showLessonExplainer() {
  layout_.show("layer_school");
  layout_.write("txt_talk_school", "You need to notice these in game", "mid24gray");
  layout_.write("txt_school_dialog1_describe1", "Goal pocket", "mid");
  layout_.write("txt_school_dialog1_describe2", "They are not goal pockets", "mid");
  layout_.write("txt_school_dialog2_describe", "Cue ball should be parked in the circle", "mid");
  layout_.write("txt_school_dialog3_describe1", "Tap the button to \nrestart the game", "mid");
  layout_.write("txt_school_dialog3_describe2", "Tap the button to \nwatch demo video", "mid");
  panel_.slideIn("txt_talk_school", kExplainerLineDelay);
  // Must come before enter(), whose callback dereferences pages_. This mode has no confirm button;
  // the pager is given close() instead.
  pages_.emplace(panel_, "school", kLessonPages, kPageTurnDelay);
  panel_.enter([this] {
    layout_.show("layer_public");
    pages_->bind([this] { close(); });
  });
}

// Most node names are built from key: "cue1" gives layer_cue1, txt_title_cue1 and img_cue1_free.
// The speech node is passed in because its names do not follow one pattern: txt_talk_cue, but
// txt_talk1_cue1.
void TutorDialog::showCue(const std::string& key, const char* title, const char* speechNode, const char* speech) {
  layout_.show("move_S9_frame_" + key);
  layout_.show("layer_" + key);
  say(speechNode, speech, kSpeechStyle);
  say("txt_title_" + key, title, "mid");
  say("txt_describe_" + key, "Raduzu's cues", "mid");
  panel_.slideIn("layer_" + key, kWordsDelay);
  panel_.slideIn("layer_" + key + "_frame", kWordsDelay);
  confirmWith("btf_midbt40green_" + key + "__OK", "img_" + key + "_free");
}

// Writes a wrapped text and lists it for the entry, so it is called before panel_.enter().
void TutorDialog::say(const std::string& node, const char* text, const char* style) const {
  layout_.write(node, text, style).wrap(kLineRoom);
  panel_.slideIn(node, kWordsDelay);
}

// The button appears after 1 second, and its tap is bound when the panel has entered, so leaving
// needs both. A prize picture starts transparent and fades in along with the button, fully visible
// at about 1.5 seconds. Without a picture, a default node takes the same calls.
void TutorDialog::confirmWith(const std::string& button, const std::string& picture) {
  const kivo::Node prize = picture.empty() ? kivo::Node() : layout_.node(picture);
  prize.setAlpha(0);
  layout_.hide(button);
  agent_.setTimeout(kButtonDelay, [this, button, prize] {
    layout_.show(button);
    kivo::transition::change(agent_, prize, kPictureFadeTime, &kivo::Node::setAlpha, 0, 1);
  });
  panel_.enter([this, button] {
    layout_.on(button, [this] { close(); });
    layout_.on("btt_fblogin", [this] { share(); });
  });
}

void TutorDialog::share() const {
  const kivo::Stage stage = layout_.stage();
  stage.lock();
  // The lambda takes whatever arguments the result brings, so the stage is unlocked on every
  // outcome that calls back. It holds its own copy of stage and does not touch the dialog.
  client_.services.facebook.share(client_.services.shareTexts.guide15(), [stage](const auto&...) { stage.unlock(); });
}

void TutorDialog::close() const {
  panel_.close([this] {
    // The unlocker runs first, so a lock taken by onDone is not undone here.
    route_.unlocker();
    route_.onDone();
  });
}

}  // namespace rozu
