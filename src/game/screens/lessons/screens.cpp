/*
 * Tells the navigator which class serves each lesson route. The list and the lesson itself are
 * registered as screens; the intro, the demonstration and the grade are registered as overlays. A
 * route needs its entry here before it is used.
 */
#include "game/screens/lessons/screens.h"

#include "game/client/client.h"
#include "game/screens/lessons/demonstration.h"
#include "game/screens/lessons/grade_overlay.h"
#include "game/screens/lessons/lesson_screen.h"
#include "game/screens/lessons/list/intro_dialog.h"
#include "game/screens/lessons/list/list_screen.h"

namespace rozu {

void addLessonScreens(Client& client) {
  client.navigator.addScreen<routes::LessonList, LessonListScreen>(client);
  client.navigator.addOverlay<routes::LessonIntro, LessonIntroDialog>(client);
  client.navigator.addScreen<routes::Lesson, LessonScreen>(client);
  client.navigator.addOverlay<routes::Demonstration, Demonstration>(client);
  client.navigator.addOverlay<routes::LessonGrade, GradeOverlay>(client);
}

}  // namespace rozu
