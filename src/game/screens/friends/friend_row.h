#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll_list.h"
#include "protocol/player_record.h"

namespace rozu {

struct Client;

/// A list of `FriendRow`s in two columns under the node `window`, with `thumb` as its scroll bar. `agent` owns it.
kivo::ScrollList& newFriendRows(Client& client, const base::Agent& agent, const kivo::Node& window,
                                const kivo::Node& thumb);

/// One player in the friend list or among the results of a search. A handle.
class FriendRow {
 public:
  static constexpr std::string_view kChallenge = "btf_midbt18yellow_challenge__CHALLENGE";
  static constexpr std::string_view kSent = "btf_midbt28blue_challenging__SEND";
  static constexpr std::string_view kDelete = "btf_midbt28red__DELETE";
  static constexpr std::string_view kAdd = "btf_midbt28green__ADD";

  /// Appends a row that says "loading" and has no buttons.
  FriendRow(Client& client, kivo::ScrollList& list);

  [[nodiscard]] const kivo::Layout& layout() const { return layout_; }
  /// Ends with the row.
  [[nodiscard]] base::Agent agent() const { return layout_.agent(); }

  void showPlayer(const protocol::PlayerRecord& player) const;
  /// Takes the place of the world flag, once the file is here.
  void showFlag(const std::string& file) const;
  void showFacebookMark() const { layout_.show("img_friend_stage"); }
  /// Shows CHALLENGE in place of ADD, and lets DELETE and SEND be seen.
  void showFriendButtons() const;

 private:
  Client& client_;
  kivo::Layout layout_;
};

}  // namespace rozu
