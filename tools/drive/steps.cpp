/*
 * Holds the table from a scenario's verbs to the code that performs them, together with the help
 * text. Run check() over a scenario before perform(), which looks its verb up with at() and so
 * throws std::out_of_range for an unknown one.
 */
#include "drive/steps.h"

#include <fmt/format.h>

namespace drive {

// The order of these calls is the order of the help text.
Steps::Steps() {
  addDeviceSteps(*this);
  addInputSteps(*this);
  addScreenSteps(*this);
  addServerSteps(*this);
  addPopupSteps(*this);
  addSandboxSteps(*this);
  addTableSteps(*this);
  addMatchSteps(*this);
  addMonkeySteps(*this);
}

void Steps::add(const std::string& usage, std::string meaning, Action action) {
  // Without a blank, find gives npos and the whole usage is the verb. If a verb is added twice,
  // emplace keeps the first action.
  actions_.emplace(usage.substr(0, usage.find(' ')), std::move(action));
  help_ += fmt::format("  {:<34} {}\n", usage, meaning);
}

void Steps::check(const std::vector<Step>& scenario) const {
  for (const Step& step : scenario) {
    if (!actions_.contains(step.verb)) throw Failure(fmt::format("{}: there is no step \"{}\"", step.place, step.verb));
  }
}

void Steps::perform(Rig& rig, const Step& step) const { actions_.at(step.verb)(rig, step); }

void addObservation(Steps& steps, const std::string& noun, const std::string& argument, const std::string& meaning,
                    const Condition& holds) {
  for (const bool wanted : {true, false}) {
    const std::string name = wanted ? noun : "no-" + noun;
    // Captured by value, because the actions outlive this call.
    const auto isAsWanted = [holds, wanted](Rig& rig, const Step& step) { return holds(rig.client(), step) == wanted; };
    steps.add(fmt::format("wait-{} {}", name, argument), wanted ? "Until " + meaning : "",
              [=](Rig& rig, const Step& step) { rig.waitFor("that", [&] { return isAsWanted(rig, step); }); });
    steps.add(fmt::format("expect-{} {}", name, argument), "", [=](Rig& rig, const Step& step) {
      if (!isAsWanted(rig, step)) throw Failure("that is not so");
    });
  }
}

}  // namespace drive
