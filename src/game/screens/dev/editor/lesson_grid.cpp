/*
 * Shows a page of lesson buttons for one chapter, each opening its lesson, and fades the page in
 * from black.
 */
#include "game/screens/dev/editor/lesson_grid.h"

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/host/files.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/shell/routes/lessons.h"

namespace rozu {
namespace {

constexpr int kLessons = 10;
constexpr base::Seconds kFadeInTime = 0.5;

}  // namespace

LessonGrid::LessonGrid(Client& client, const base::Agent& agent, routes::LessonGrid route) {
  const kivo::Layout page = client.ui.load("mode_schoolin", agent);
  page.on("bt_back", [&client] { client.navigator.load(routes::LessonList{}); });
  for (int levelid = 1; levelid <= kLessons; ++levelid) {
    const std::string button = fmt::format("bto_level{}", levelid);
    const routes::Lesson lesson{.packageid = route.chapter, .levelid = levelid};
    // A button appears only if its level file exists, so a shorter chapter shows fewer than ten.
    page.show(button, client.engine.files().exists(schoolLevelUri(route.chapter, levelid)));
    page.on(button, [&client, lesson] { client.navigator.load(lesson); });
  }
  // Brightness is set to 0 before the fade starts, so the page does not flash up at full
  // brightness first.
  kivo::transition::change(agent, page.stage().setBrightness(0), kFadeInTime, &kivo::Node::setBrightness, 0, 1);
}

}  // namespace rozu
