#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drive/rig.h"
#include "drive/scenario.h"

namespace drive {

/// The verbs that a scenario may use.
class Steps {
 public:
  using Action = std::function<void(Rig& rig, const Step& step)>;

  /// With every verb of steps/.
  Steps();

  /// `usage` starts with the verb: "tap-text TEXT".
  void add(const std::string& usage, std::string meaning, Action action);

  /// Throws a Failure for the first unknown verb, so that a slip shows before a long scenario has run.
  void check(const std::vector<Step>& scenario) const;
  void perform(Rig& rig, const Step& step) const;

  /// A line for each verb, in the order of adding.
  [[nodiscard]] const std::string& help() const { return help_; }

 private:
  std::map<std::string, Action> actions_;
  std::string help_;
};

using Condition = std::function<bool(rozu::Client& client, const Step& step)>;

/// The four verbs of one thing that a player can see: wait-NOUN, wait-no-NOUN, expect-NOUN and expect-no-NOUN.
void addObservation(Steps& steps, const std::string& noun, const std::string& argument, const std::string& meaning,
                    const Condition& holds);

void addDeviceSteps(Steps& steps);
void addInputSteps(Steps& steps);
void addMatchSteps(Steps& steps);
void addMonkeySteps(Steps& steps);
void addPopupSteps(Steps& steps);
void addSandboxSteps(Steps& steps);
void addScreenSteps(Steps& steps);
void addServerSteps(Steps& steps);
void addTableSteps(Steps& steps);

}  // namespace drive
