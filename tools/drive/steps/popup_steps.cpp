/*
 * Opens popups, dialogs and tips with no play leading up to them, and records which of their
 * callbacks fire. The steps share one string: each opening step empties it, each callback appends
 * its word, and `expect-answers` compares the whole. A scenario therefore opens something, acts on
 * it and checks the answers before it opens the next, since that clears them.
 */
#include <memory>
#include <string>
#include <vector>

#include "drive/rig.h"
#include "drive/steps.h"
#include "game/client/client.h"
#include "game/dialogs/challenge_banner.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/shell/routes/friends.h"
#include "game/shell/routes/lobby.h"

namespace drive {

void addPopupSteps(Steps& steps) {
  namespace routes = rozu::routes;
  // Held by shared pointer because the steps and the callbacks that capture it run after this
  // function has returned.
  const auto answers = std::make_shared<std::string>();
  // Makes a callback that appends one word, with a space between words: "unlock" and then "done"
  // leave "unlock done". A callback that fires twice leaves its word twice.
  const auto answer = [answers](const std::string& word) {
    return [answers, word] { *answers += (answers->empty() ? "" : " ") + word; };
  };
  // Takes any route type. The answers are emptied before the opening, so that one given while the
  // popup opens is kept.
  const auto open = [answers](Rig& rig, auto route) {
    answers->clear();
    rozu::Navigator& navigator = rig.client().navigator;
    navigator.open(navigator.currentAgent(), std::move(route));
  };

  steps.add("tutor MODE", "Opens the tutor's dialog, 11 to 15, which answers \"unlock done\"",
            [=](Rig& rig, const Step& step) {
              open(rig, routes::Tutor{routes::Tutor::Mode{step.integer(0)}, answer("done"), answer("unlock")});
            });
  steps.add("milestone ID", "Opens a milestone popup, which answers \"ok\" or \"cancel\"",
            [=](Rig& rig, const Step& step) {
              open(rig, routes::Milestone{routes::Milestone::Id{step.integer(0)}, answer("ok"), answer("cancel")});
            });
  steps.add("club-picker FRIEND", "Opens the club picker, which answers with the club chosen, if any, and \"clean\"",
            [=](Rig& rig, const Step& step) {
              routes::ClubPicker picker;
              picker.player.nickname = step.text;
              // The word is known when a club is picked, so the callback for it is made and called
              // on the spot; club 3 adds "3".
              picker.confirm = [answer](int club) { answer(std::to_string(club))(); };
              picker.clean = answer("clean");
              open(rig, std::move(picker));
            });
  steps.add("dialog ID [TITLE|TEXT[|HEADING]]",
            "Opens a dialog of the catalogue, with the texts that its caller would give, or a friend's challenge "
            "to club 3, which answers \"ok\", \"ok1\" or \"cancel\"",
            [=](Rig& rig, const Step& step) {
              // Dialogs and tips do not go through `open` above, so their steps empty the answers
              // themselves.
              answers->clear();
              rozu::DialogArgs args{.id = rozu::DialogId{step.integer(0)},
                                    // What the callers of the rows that show an achievement, a price or an amount
                                    // hand in.
                                    .achievementid = 7,
                                    .isChip = true,
                                    .num = 500,
                                    .skillnum = 2,
                                    .chips = 12000,
                                    .gems = 60,
                                    .ok = answer("ok"),
                                    .ok1 = answer("ok1"),
                                    .cancel = answer("cancel")};
              // Split at each bar; a backslash before an n breaks the line.
              std::vector<std::string> texts(1);
              // Everything after the ID is one line, so texts may hold spaces. `Hi|One\nTwo`
              // becomes "Hi" and a second text of two lines.
              const std::string line = step.textFrom(1);
              for (std::size_t at = 0; at < line.size(); ++at) {
                if (line[at] == '|') {
                  texts.emplace_back();
                } else if (line.compare(at, 2, "\\n") == 0) {
                  texts.back() += '\n';
                  // Steps over the n as well, which would otherwise start the new line.
                  ++at;
                } else {
                  texts.back() += line[at];
                }
              }
              // An empty title leaves the field as it was, so `|Text` sets the text alone. An
              // empty part after a bar, by contrast, is assigned as an empty text.
              if (!texts.empty() && !texts[0].empty()) args.font_title = texts[0];
              if (texts.size() > 1) args.font_word = texts[1];
              if (texts.size() > 2) args.txt_achivement_title = texts[2];
              rozu::Client& client = rig.client();
              const rozu::DialogDefinition& row = client.dialogs.definition(args.id);
              // The banner is given the ID, the club and two callbacks; texts typed after the ID
              // have no effect for this row.
              if (row.layer && row.CCB == "mode_tips.ccb") {
                // A friend's challenge, which comes as a banner. Other rows have a layer for the dialog scenes.
                showChallengeBanner(client.dialogs, client.navigator.currentAgent(), {.nickname = "Ann"},
                                    {args.id, 3, std::move(args.ok), std::move(args.cancel)});
                return;
              }
              client.dialogs.open(std::move(args));
            });
  steps.add("tip ID", "Shows a tip of the catalogue, which answers \"shown\" and \"ended\"",
            [=](Rig& rig, const Step& step) {
              answers->clear();
              rig.client().tips.show(rozu::TipId{step.integer(0)},
                                     {.pre = answer("shown"), .callback = answer("ended"), .achievement_id = 12});
            });
  steps.add("expect-answers [WORD...]", "All that it has answered so far", [answers](Rig&, const Step& step) {
    // The match is exact in words, order and count: after "unlock done", both `expect-answers
    // done` and `expect-answers done unlock` fail.
    if (*answers != step.text) throw Failure("the answers are \"" + *answers + "\"");
  });
}

}  // namespace drive
