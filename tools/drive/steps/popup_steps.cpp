#include <memory>
#include <string>

#include "drive/rig.h"
#include "drive/steps.h"
#include "game/client/client.h"
#include "game/shell/routes/friends.h"
#include "game/shell/routes/lobby.h"

namespace drive {

void addPopupSteps(Steps& steps) {
  namespace routes = rozu::routes;
  const auto answers = std::make_shared<std::string>();
  const auto answer = [answers](const std::string& word) {
    return [answers, word] { *answers += (answers->empty() ? "" : " ") + word; };
  };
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
              picker.confirm = [answer](int club) { answer(std::to_string(club))(); };
              picker.clean = answer("clean");
              open(rig, std::move(picker));
            });
  steps.add("expect-answers [WORD...]", "All that it has answered so far", [answers](Rig&, const Step& step) {
    if (*answers != step.text) throw Failure("the answers are \"" + *answers + "\"");
  });
}

}  // namespace drive
