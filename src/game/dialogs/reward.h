#pragma once

#include <string>

#include "engine/host/node.h"

// The content of the dialogs that present a prize: `SpinPrize`, `PurchaseBonus` and `LoginReward`. Call from `pre`.
namespace rozu {

class Dialog;

struct RewardIcon {
  std::string sheet = "res://ani/ui/ui_public.plist";
  std::string frame;
  double scale = 1;
};

/// Replaces the dialog's two lines and its icon.
void showReward(const Dialog& dialog, const std::string& heading, const std::string& award, const RewardIcon& icon);

/// A further icon on its own backing, `offset` to the right of the first. Returns the node that holds both.
kivo::Node addRewardIcon(const Dialog& dialog, const RewardIcon& icon, double offset);

/// A burst of light from behind the icon. Only `SpinPrize` does not play it by itself.
void playRewardBurst(const Dialog& dialog);

}  // namespace rozu
