#pragma once

#include <functional>

#include "base/agent.h"

namespace rozu {

struct Client;

/// What is short.
enum class ShortOf { Chips = 4302, Energy = 4303, Money = 4304 };

/// Calls `pre`, then opens the dialog scene of that row on a child of `agent`: its OK calls `action` with `final`, and
/// its close button calls `final`.
void showTip(Client& client, const base::Agent& agent, ShortOf kind, std::function<void(std::function<void()>)> action,
             std::function<void()> final, const std::function<void()>& pre = {});

/// `showTip` for energy: YES opens the energy shop, and when it closes the record is refreshed and `retry` runs;
/// closing the dialog runs `declined`.
void offerEnergy(Client& client, const base::Agent& agent, std::function<void()> retry, std::function<void()> declined);

}  // namespace rozu
