#pragma once

#include <functional>

#include "base/agent.h"

namespace rozu {

class Dialogs;

enum class NewsTab {
  /// The posters.
  Activity,
  /// The bulletin page, in a web view.
  Notice,
};

/// Opens the news on a child of `agent`. `onClose` runs when they have left, and not if that agent ends first.
void openNewsDialog(const Dialogs& dialogs, const base::Agent& agent, NewsTab tab, std::function<void()> onClose = {});

}  // namespace rozu
