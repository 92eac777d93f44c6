#include "drive/steps.h"

#include <fmt/format.h>

namespace drive {

Steps::Steps() {
  addDeviceSteps(*this);
  addInputSteps(*this);
  addScreenSteps(*this);
  addServerSteps(*this);
  addPopupSteps(*this);
  addTableSteps(*this);
}

void Steps::add(const std::string& usage, std::string meaning, Action action) {
  actions_.emplace(usage.substr(0, usage.find(' ')), std::move(action));
  help_ += fmt::format("  {:<34} {}\n", usage, meaning);
}

void Steps::check(const std::vector<Step>& scenario) const {
  for (const Step& step : scenario) {
    if (!actions_.contains(step.verb)) throw Failure(fmt::format("{}: there is no step \"{}\"", step.place, step.verb));
  }
}

void Steps::perform(Rig& rig, const Step& step) const { actions_.at(step.verb)(rig, step); }

}  // namespace drive
