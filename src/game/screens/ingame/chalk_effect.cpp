/*
 * Loads the effect's files, plays one pass of the named action and then releases them.
 */
#include "game/screens/ingame/chalk_effect.h"

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/shell/load_once.h"

namespace rozu {

void playChalkEffect(Client& client, const base::Agent& agent, const kivo::Node& parent, const std::string& action,
                     std::function<void()> done) {
  LoadOnceLists lists{
      .textures = {"res://ani/effect/skill/chalkbg.png", "res://ani/effect/skill/chalk.png"},
      .sheets = {{"res://ani/effect/skill/chalkbg.plist", 0}},
      .layouts = {"res://ani/effect/skill/skill.ccb"},
  };
  loadOnce(client.ui, agent, std::move(lists),
           [&client, agent, parent, action, done = std::move(done)](const LoadOnceRelease& release) {
             client.ui.effect("ani/effect/skill/skill", parent, agent).playOnce(action, [release, done] {
               // Released only after the pass, as the effect draws from these files while it
               // plays, and before `done`, which may be empty.
               release();
               if (done) done();
             });
           });
}

}  // namespace rozu
