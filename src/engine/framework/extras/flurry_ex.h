#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace kivo {

class Director;

/// The calls of the Flurry analytics module. On the desktop there is no such module, and `NoFlurry` stands in.
class FlurryAgent {
 public:
  using Parameters = std::map<std::string, std::string>;

  virtual ~FlurryAgent() = default;
  virtual void logTimedEvent(std::string_view event, const Parameters& parameters) = 0;
  virtual void endTimedEvent(std::string_view event) = 0;
};

class NoFlurry final : public FlurryAgent {
 public:
  void logTimedEvent(std::string_view, const Parameters&) override {}
  void endTimedEvent(std::string_view) override {}
};

/// Times each screen as an event of Flurry named after it, from its entering to its leaving.
class FlurryEx {
 public:
  FlurryEx(Director& director, FlurryAgent& flurry);

  /// Go with the event of the next screen entered; leaving a screen clears them.
  FlurryAgent::Parameters args;

 private:
  base::ScopedConnection entering_;
  base::ScopedConnection leaving_;
};

}  // namespace kivo
