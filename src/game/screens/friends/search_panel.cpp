/*
 * Runs the search panel from its slide in to its slide out. `open` starts the slide, and `opened`
 * creates what lasts for one opening: the text field, the search, and the agent that guards the
 * search's replies and timers. Results arrive page by page in `showPage`, which adds a row for
 * each player. `close` ends the opening, reports the added players and slides the panel away.
 */
#include "game/screens/friends/search_panel.h"

#include <cmath>

#include "engine/host/host.h"
#include "engine/host/native/native_views.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/screens/friends/sliding_page.h"
#include "game/services/services.h"

namespace rozu {
namespace {

constexpr const char* kSearch = "btf_midbt28green__SEARCH";
constexpr double kHintWidth = 520;
constexpr kivo::Size kFieldSize{624, 52};
constexpr double kFieldFontSize = 22;
/// How far beyond its range the list must be pulled to ask for more.
constexpr double kPullForMore = 40;

}  // namespace

SearchPanel::SearchPanel(Client& client, base::Agent agent, kivo::Layout page)
    : client_(client),
      agent_(std::move(agent)),
      page_(std::move(page)),
      slide_(page_.player("data/action/mode_ins_leave", {{"layer", "layer_addfriend"}})),
      results_(newFriendRows(client, agent_, page_.node("layer_addcut"), page_.node("img_slip1"))) {
  // This page has its own node names, given in the order backing, head, band, back.
  fitPage(page_, client.screenMode, {"layer_screenmask1", "layer_bg1", "img_main1", "bt_addfriend_back"});
  page_.write("txt_default", "Please enter the RuveDirido ID of the friend\nyou are searching for.", "modeMid24gray")
      .wrap(kHintWidth);
  page_.write("txt_refresh", "No user were found", "left30yellow1");
  page_.on(kSearch, [this] { search(); });
  page_.on("btt_addfriend_back", [this] { close(); });
  results_.scroll().touchNode().evDragEnd.add([this](const kivo::TouchEvent&) { dragEnded(); });
}

void SearchPanel::open() {
  page_.stage().lock();
  page_.show("layer_default");
  page_.hide("txt_refresh");
  slide_.pose("friendup");
  slide_.playAction("friendup", [this] { opened(); });
}

void SearchPanel::opened() {
  page_.stage().unlock();
  makeField();
  opening_ = agent_.child();
  const auto send = [this](const std::string& name, int skip, FriendSearch::OnReply onReply) {
    // Guarded by the opening, not by the panel, so that a reply that comes after `close` does not
    // reach a search that is gone.
    client_.network.user.searchFriend(name, skip, opening_.guard(std::move(onReply)));
  };
  const auto later = [this](base::Seconds delay, std::function<void()> action) {
    opening_.setTimeout(delay, std::move(action));
  };
  search_ =
      std::make_unique<FriendSearch>(client_.userinfo._id, send, later, std::bind_front(&SearchPanel::showPage, this));
}

void SearchPanel::makeField() {
  kivo::NativeViews& views = client_.host.nativeViews();
  // The native field is placed in screen coordinates, computed once. It is therefore made after
  // the slide in and dropped before the slide out.
  const kivo::Box box = kivo::Box::anchored(kFieldSize).moved(page_.node("layer_addfriend_print").localToWorld());
  field_ = std::make_unique<kivo::TextField>(views, page_.stage().worldToScreen(box));
  field_->setHint("Search...");
  // Scaled like its box to screen size: at a zoom of 2 the font is 44.
  field_->setFontSize(kFieldFontSize * views.zoom());
  field_->setBgColor({0, 0, 0, 0});
  // Submitting the field goes the same way as tapping the search button.
  field_->submitted.add([this] { page_.fire(kSearch); });
}

void SearchPanel::close() {
  page_.stage().lock();
  opening_.remove();
  search_.reset();
  field_.reset();
  // `exchange` empties `added_` before the listeners run, so no player is reported twice.
  for (const protocol::PlayerRecord& player : std::exchange(added_, {})) evAdded(player);
  slide_.playAction("frienddown", [this] {
    page_.hide("layer_addfriend");
    // The rows stay until the slide ends, so they remain visible on the way out and an answer to
    // `befriend` can still arrive.
    results_.clear();
    page_.stage().unlock();
    evClosed();
  });
}

void SearchPanel::search() {
  results_.clear();
  results_.scrollTo(0);
  added_.clear();
  search_->start(field_->text());
}

void SearchPanel::dragEnded() const {
  // With a `maxOffset` of 300, the offset must pass 340; with 0, a pull of 41 either way is
  // enough. Between openings `search_` is null and the drag does nothing.
  if (search_ && std::abs(results_.offset()) > results_.maxOffset() + kPullForMore) search_->nextPage();
}

void SearchPanel::showPage(const std::vector<protocol::PlayerRecord>& players) {
  for (const protocol::PlayerRecord& player : players) addResult(player);
  // Judged by the rows in the list, not by this page: an empty later page leaves earlier results
  // without the notice.
  page_.show("layer_default", results_.rows().empty());
  page_.show("txt_refresh", results_.rows().empty());
}

void SearchPanel::addResult(protocol::PlayerRecord player) {
  player.facebook.reset();  // A stranger sees the nickname that was searched for, and no Facebook name or picture.
  const FriendRow row(client_, results_);
  row.showPlayer(player);
  row.layout().show(FriendRow::kAdd);
  row.layout().on(FriendRow::kAdd, [this, row, player] { befriend(row, player); });
  row.layout().on(FriendRow::kChallenge, [this, player] {
    close();
    evChallenge(player);
  });
}

void SearchPanel::befriend(const FriendRow& row, const protocol::PlayerRecord& player) {
  const auto onAnswer = [this, row, player](const FriendList::Failure& failure, const FriendPtr&) {
    if (failure) return;
    row.showFriendButtons();
    // An answer that comes as the panel slides away is too late for the hand-over in `close`.
    opening_.alive() ? added_.push_back(player) : evAdded(player);
  };
  // Guarded by the row, so an answer is dropped once its row has been cleared.
  client_.services.friendList.addTrevloFriend(player._id, row.agent().guard(onAnswer));
}

}  // namespace rozu
