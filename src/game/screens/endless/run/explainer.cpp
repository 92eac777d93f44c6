/*
 * Fills the tutor's panel with the captions of the endless mode and lets the player page through
 * them. Paging is bound only when the panel has come in, and the end of the pages closes the
 * panel, which then calls onClose.
 */
#include "game/screens/endless/run/explainer.h"

#include <array>
#include <utility>

namespace rozu {
namespace {

constexpr int kPages = 2;
constexpr base::Seconds kSpeechDelay = 0.5;

// The spaces and line breaks within a caption are part of the written text, so trimming them
// shifts the words.
constexpr auto kCaptions = std::to_array<std::pair<const char*, const char*>>({
    {"txt_challenge_title1", "The kinds of ball"},
    {"txt_challenge_ball1", "Add cent"},
    {"txt_challenge_ball2", "Life ball"},
    {"txt_challenge_ball3", "Chip"},
    {"txt_challenge_ball4", "Obstacles"},
    {"txt_challenge_title2", "    The types of the hole"},
    {"txt_challenge_hole1", "Scored high\n      hole"},
    {"txt_challenge_hole2", "The rest of your\n           life"},
    {"txt_challenge_hole3", "You get\n   chips"},
    {"txt_challenge_skill1", "Refresh layout"},
    {"txt_challenge_skill2", "Resurrection"},
});

}  // namespace

// pages_ works on panel_, so panel_ must stay the first field.
EndlessExplainer::EndlessExplainer(kivo::Ui& ui, base::Agent agent, std::function<void()> onClose)
    : panel_(ui, std::move(agent), TutorPanel::Backing::Explainer), pages_(panel_, "challenge", kPages, 0) {
  const kivo::Layout& layout = panel_.layout();
  layout.show("layer_challenge");
  for (const auto& [node, text] : kCaptions) layout.write(node, text, "mid");
  layout.write("txt_talk_challenge", "You need to notice these in game", "mid24gray");
  panel_.slideIn("txt_talk_challenge", kSpeechDelay);
  panel_.enter([this, onClose = std::move(onClose)] { pages_.bind([this, onClose] { panel_.close(onClose); }); });
}

}  // namespace rozu
