/*
 * Shows a page of buttons for trying out one platform service, with one constructor for each
 * route. Each of them goes through the private constructor, which loads the page and shows its
 * title, and then either lists its entries for `build` or, for the analytics, sends the samples at
 * once. A tap runs the entry's action, and the answer comes back through `reporter` or a lambda to
 * `report`, which writes it to the log and the page. The callbacks hold `this`, so a panel must
 * stay at its address while they can run.
 */
#include "game/screens/dev/boots/bridge_panels.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/screens/dev/boots/analytics_samples.h"
#include "game/services/services.h"
#include "game/shell/configurations.h"

namespace rozu {
namespace {

constexpr int kEntriesInColumn = 4;
/// Entries are 400 x 100 with 2 pixels between them.
constexpr kivo::Vec2 kEntryPitch{402, 102};
/// Entry k is tinted (0.2 k, 0.2, 0.2).
constexpr double kTintStep = 0.2;
constexpr double kReportWidth = 780;
constexpr int kSampleScore = 10;
constexpr const char* kSampleSku = "appstore.chip.2";

// Both overloads must stand above `reporter`. Its call depends on the reply type, and a later
// overload would be sought only in the namespace of that type, not here.
std::string describe(const protocol::RechargeReply& /*reply*/) { return "ok"; }

std::string describe(const graph::ScoresReply& reply) {
  std::vector<std::string> scores;
  for (const graph::Score& entry : reply.data) scores.push_back(fmt::format("{} {}", entry.user.name, entry.score));
  // Two scores read as "[a 10, b 7]", and an empty reply as "[]".
  return fmt::format("[{}]", fmt::join(scores, ", "));
}

}  // namespace

template <class Reply>
std::function<void(const Reply&)> BridgePanel::reporter(std::string name) const {
  // An error wins over the content: the reply is described only when `err` is not set. The name is
  // moved into the callback, as the answer may come after this call has returned.
  return agent_.guard([this, name = std::move(name)](const Reply& reply) {
    report(fmt::format("{}: {}", name, reply.err ? "err " + reply.err->text() : describe(reply)));
  });
}

// `agent_` is declared before `page_` and so is set first. The page has to be loaded with the
// member, since the parameter has been moved from by then.
BridgePanel::BridgePanel(Client& client, base::Agent agent, const std::string& title)
    : client_(client), agent_(std::move(agent)), page_(client.ui.load("uilist", agent_)) {
  page_.show("txt_" + title);
}

BridgePanel::BridgePanel(Client& client, base::Agent agent, routes::FacebookPanel /*route*/)
    : BridgePanel(client, std::move(agent), "facebook") {
  using graph::ScoresReply;
  Facebook& facebook = client_.services.facebook;
  // Tells only whether a token came, and keeps the token itself out of the log and the page.
  const auto onToken =
      agent_.guard([this](const std::string& token) { report(token.empty() ? "login: failed" : "login: ok"); });
  build({hideEntry(),
         {"login", "Opens the Facebook session", [&facebook, onToken] { facebook.login(onToken); }},
         {"getScores", "The player's scores",
          [this, &facebook] { facebook.getScores(reporter<ScoresReply>("getScores")); }},
         {"getScoresList", "Everybody's scores",
          [this, &facebook] { facebook.getScoresList(reporter<ScoresReply>("getScoresList")); }},
         {"updateScores", fmt::format("Posts the score {}", kSampleScore),
          [this, &facebook] { facebook.updateScores(kSampleScore, reporter<ScoresReply>("updateScores")); }}});
}

BridgePanel::BridgePanel(Client& client, base::Agent agent, routes::PushPanel /*route*/)
    : BridgePanel(client, std::move(agent), "gcm") {
  const auto postReminders = [this] {
    client_.services.reminders.init();
    report("init: done");
  };
  build({{"nothing", "Takes the tap and no more", [] {}},
         missingEntry("game.main1", "Runs that script"),
         {"init", "Posts the day and ticket reminders", postReminders}});
}

BridgePanel::BridgePanel(Client& client, base::Agent agent, routes::StorePanel /*route*/)
    : BridgePanel(client, std::move(agent), "iab") {
  StoreBilling& billing = client_.services.billing;
  // Nothing is handed to `querying` that could bring an answer back, so the line says only that it
  // was asked.
  const auto query = [this, &billing] {
    billing.querying();
    report("querying: asked");
  };
  const auto buy = [this, &billing] {
    billing.launchPurchaseFlow(kSampleSku, reporter<protocol::RechargeReply>("launchPurchaseFlow"));
  };
  build({hideEntry(),
         {"querying", "Looks for unfinished purchases", query},
         {"launchPurchaseFlow", kSampleSku, buy},
         missingEntry("launchPurchaseFlow1", kSampleSku)});
}

BridgePanel::BridgePanel(Client& client, base::Agent agent, routes::PaypalPanel /*route*/)
    : BridgePanel(client, std::move(agent), "paypal") {
  // The currency is not set here and keeps its default, which the button's detail shows.
  const protocol::StoreProduct item{.store = protocol::Store::Paypal, .sku = "wenderful item", .price = "0.01"};
  const auto buy = [this, item] {
    client_.services.paypal.launchPurchaseFlow(item, reporter<protocol::RechargeReply>("launchPurchaseFlow"));
  };
  build({hideEntry(), {"launchPurchaseFlow", fmt::format("{}, {} {}", item.sku, item.price, item.currency), buy}});
}

BridgePanel::BridgePanel(Client& client, base::Agent agent, routes::AnalyticsSamples /*route*/)
    : BridgePanel(client, std::move(agent), "gms") {
  // Takes the place of the buttons, as this route never calls `build`.
  page_.show("layer_no_entries");
  sendAnalyticsSamples(client_.analytics, client_.configs.shop());
  report("The sample events have been sent");
}

void BridgePanel::build(const std::vector<Entry>& entries) const {
  const int count = static_cast<int>(entries.size());
  // Rounds up: 5 entries make (5 + 3) / 4 = 2 columns, and 4 make 1.
  const int columns = (count + kEntriesInColumn - 1) / kEntriesInColumn;
  const int rows = std::min(count, kEntriesInColumn);
  for (int index = 0; const Entry& entry : entries) {
    const int column = index / kEntriesInColumn;
    const int row = index++ % kEntriesInColumn;
    const kivo::Layout button = client_.ui.load("class_uilistentry", page_.node("layer_entries"), agent_);
    // Centres the grid on the origin. With 5 entries in 2 columns and 4 rows, the first stands at
    // (402 * -0.5, 102 * -1.5) = (-201, -153) and the fifth, at the head of the second column, at
    // (201, -153).
    button.root().setPosition(kEntryPitch.x * (column - (columns - 1) / 2.0), kEntryPitch.y * (row - (rows - 1) / 2.0));
    // `index` has moved on already, so the first entry gets red 0.2. The cap matters from the
    // sixth, which would get 1.2.
    button.node("img_entry").setColor({std::min(1.0, kTintStep * index), kTintStep, kTintStep});
    button.write("txt_name", entry.name, "left26white");
    button.write("txt_detail", entry.detail, "left18white");
    button.on("bt_entry", entry.action);
  }
}

BridgePanel::Entry BridgePanel::hideEntry() const {
  return {"hide", "Puts this panel away", [this] { page_.hide("layer_panel"); }};
}

BridgePanel::Entry BridgePanel::missingEntry(const std::string& name, std::string detail) const {
  return {name, std::move(detail), [this, name] { report(name + ": there is no such operation"); }};
}

void BridgePanel::report(const std::string& line) const {
  // Passed as an argument, not as the format, because a reply may hold braces.
  base::log("{}", line);
  page_.write("txt_report", line, "mid22yellow").fit(kReportWidth);
}

}  // namespace rozu
