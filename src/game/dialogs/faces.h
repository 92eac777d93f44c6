#pragma once

#include <string>
#include <unordered_map>

#include "base/agent.h"
#include "engine/host/node.h"
#include "game/dialogs/environment.h"

namespace protocol {
struct PlayerRecord;
}

namespace rozu {

/// Puts players' pictures, 145 pixels square, on the nodes of layouts.
class FBFace {
 public:
  explicit FBFace(DialogEnvironment environment) : environment_(std::move(environment)) {}
  FBFace(const FBFace&) = delete;
  FBFace& operator=(const FBFace&) = delete;

  /// Shows the avatar that the player picked, or else their Facebook picture, in place of the face that `node` had.
  /// While that has to be fetched, the old face or the default one shows. Only the latest call for a node counts, and
  /// nothing arrives once `agent` has ended.
  void newFace(const base::Agent& agent, const kivo::Node& node, const protocol::PlayerRecord& player);

 private:
  struct Slot {
    kivo::Node image;
    int latestRequest = 0;
  };

  void showAvatar(const base::Agent& agent, const kivo::Node& node, int icon);
  /// What puts a picture on the node later, unless it has been asked for another face by then.
  [[nodiscard]] std::function<void(const std::string& uri)> lateShow(const base::Agent& agent, const kivo::Node& node,
                                                                     double scale);
  void show(const kivo::Node& node, const std::string& uri, double scale = 1);

  DialogEnvironment environment_;
  std::unordered_map<kivo::Node, Slot> slots_;
};

}  // namespace rozu
