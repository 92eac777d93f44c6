#pragma once

#include "base/agent.h"
#include "game/screens/dev/routes.h"

namespace rozu {

struct Client;

/// The first ten lessons of a chapter, none of them locked.
class LessonGrid {
 public:
  LessonGrid(Client& client, const base::Agent& agent, routes::LessonGrid route);
};

}  // namespace rozu
