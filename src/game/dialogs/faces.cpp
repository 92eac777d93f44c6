#include "game/dialogs/faces.h"

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "engine/host/files.h"
#include "engine/ui/ui.h"
#include "game/update/packs.h"
#include "protocol/player_record.h"

namespace rozu {
namespace {

constexpr const char* kDefaultFace = "res://ani/ui/img_face0.png";
constexpr const char* kRaduzuFace = "res://ani/ui/img_face_raduzu.png";
/// Facebook is asked for pictures of 64 pixels.
constexpr double kFacebookScale = 145.0 / 64;

}  // namespace

void FBFace::newFace(const base::Agent& agent, const kivo::Node& node, const protocol::PlayerRecord& player) {
  std::erase_if(slots_, [](const auto& entry) { return !entry.first.alive(); });
  Slot& slot = slots_[node];
  ++slot.latestRequest;
  if (!slot.image.alive()) show(node, kDefaultFace);

  if (player.current_icon == protocol::kRaduzuIcon) {
    show(node, kRaduzuFace);
  } else if (player.current_icon < 0 || player.current_icon > protocol::kAvatarCount) {
    // Not ours, or newer than this game: nothing to fetch, and no file name to make of it.
    show(node, kDefaultFace);
  } else if (player.current_icon > 0) {
    showAvatar(agent, node, player.current_icon);
  } else if (const auto id = player.facebookId(); id && environment_.facebookPicture) {
    environment_.facebookPicture(*id, lateShow(agent, node, kFacebookScale));
  }
}

void FBFace::showAvatar(const base::Agent& agent, const kivo::Node& node, int icon) {
  const std::string name = fmt::format("img_face{}.png", icon);
  const std::string uri = "res://ani/img_head/" + name;
  if (environment_.packs.checkFile(name)) return show(node, uri);

  const auto onDownloaded = [this, agent, uri, showLate = lateShow(agent, node, 1)](const UpdateError& error) {
    if (error) return;
    showLate(uri);
    // Not from here: the download may end inside the very redraw that asked for it.
    agent.setTimeout(0, [this] { environment_.updateInfoEvent(); });
  };
  environment_.packs.downloadFile(name, agent.guard(onDownloaded));
}

std::function<void(const std::string&)> FBFace::lateShow(const base::Agent& agent, const kivo::Node& node,
                                                         double scale) {
  return agent.guard([this, node, scale, request = slots_[node].latestRequest](const std::string& uri) {
    if (node.alive() && slots_[node].latestRequest == request) show(node, uri, scale);
  });
}

void FBFace::show(const kivo::Node& node, const std::string& uri, double scale) {
  // Another player's record may name an avatar that is newer than our content.
  if (!environment_.ui.engine().files().exists(uri)) return;
  std::exchange(slots_[node].image, node.newImage(uri).setScale(scale)).remove();
}

}  // namespace rozu
