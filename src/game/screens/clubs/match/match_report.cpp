/*
 * Sends the analytics of a club match, labelled with its club. The constructor reports the screen,
 * listens for pauses and resumes, and starts a chain of timers for long matches; the rest is sent
 * when the match screen and its panels ask. The listeners and timers hold `this`, so the report
 * must stay where it was built while they can run.
 */
#include "game/screens/clubs/match/match_report.h"

#include <fmt/format.h>

#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/services/analytics.h"
#include "game/table/club/club_rules.h"

namespace rozu {
namespace {

constexpr std::string_view kCategory = "Rozu Club";
constexpr int kFirstLongMinute = 3;
constexpr int kMinutesBetweenReports = 2;
constexpr base::Seconds kMinute = 60;

}  // namespace

MatchReport::MatchReport(Client& client, base::Agent agent, int club, bool guided)
    : client_(client), agent_(std::move(agent)), label_(clubLabel(club)), guided_(guided) {
  tableShown();
  agent_.listen(client_.host.paused, [this] { eventOfBoth("Touch home pause"); });
  agent_.listen(client_.host.resumed, [this] { eventOfBoth("Touch home resume"); });
  awaitMinute(kFirstLongMinute);
}

void MatchReport::event(std::string_view action, std::string_view value) const {
  client_.analytics.sendEvent(kCategory, action, label_, value);
}

void MatchReport::tableShown() const { client_.analytics.setScreen("Club In Game Screen"); }

void MatchReport::profileOpened(int player) const {
  client_.analytics.setScreen("In Game Player Info Screen");
  event(player == protocol::kThisPlayer ? "Touch Self Avatar" : "Touch Opponent Avatar");
}

// An empty `won` still sends the timing and the finish events, and leaves out just the won or lost
// one.
void MatchReport::finished(std::optional<bool> won, bool againstComputer) const {
  client_.analytics.sendUserTiming(kCategory, "Club", agent_.time(), label_);
  event(againstComputer ? "Finish Game With AI" : "Finish Game With Player");
  tutorialEvent("Finished Game With Raduzu");
  if (won) tutorialEvent(*won ? "Won Game With Raduzu" : "Lost Game With Raduzu");
}

void MatchReport::tutorialEvent(std::string_view action) const {
  if (guided_) client_.analytics.sendEvent("Tutorial", action, label_);
}

void MatchReport::eventOfBoth(std::string_view action) const {
  event(action);
  tutorialEvent(action);
}

// Reports fall at minutes 3, 5, 7 and so on, as each one sets the timer for the next. The delay is
// counted from the agent's time: at 181 s the wait for minute 5 is 300 - 181 = 119 s, so a late
// report does not push back those after it.
void MatchReport::awaitMinute(int minute) const {
  agent_.setTimeout(minute * kMinute - agent_.time(), [this, minute] {
    eventOfBoth(fmt::format("Match over {} mins", minute));
    awaitMinute(minute + kMinutesBetweenReports);
  });
}

}  // namespace rozu
