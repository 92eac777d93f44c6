/*
 * Looks at what the player would see and hear: screens, texts, pictures, sprites, sounds, music
 * and opened links. Most of the checks are conditions on a client, registered through
 * `addObservation`; they read its live widgets and stages or the host's recording. Log lines come
 * another way, through a tap that fills one journal for the whole process. `forget` empties the
 * recording, the requests and that journal, so that later checks see just what came after it. The
 * remaining steps open a screen, save a picture or print a description.
 */
#include <algorithm>
#include <cmath>
#include <mutex>

#include <fmt/format.h>

#include "base/log.h"
#include "drive/sight.h"
#include "drive/steps.h"
#include "engine/host/files.h"
#include "engine/host/sprite.h"
#include "engine/ui/widgets/widget.h"

namespace drive {
namespace {

// Where several live widgets share the symbol, the first alone decides.
bool isShowing(rozu::Client& client, const Step& step) {
  const auto widgets = kivo::liveSymbols(client.ui, step.text);
  return !widgets.empty() && widgets.front()->node().showing();
}

// Searches depth first. A hidden node ends the search of its whole branch, since nothing below it
// is seen either. Textures are compared by handle and not by pixels, which is why the caller gets
// its texture from the client's own resources.
bool draws(const kivo::Node& node, const kivo::TexturePtr& texture) {
  if (!node.visible()) return false;
  const auto image = node.presentation<kivo::Image>();
  return (image && image->texture() == texture) ||
         std::ranges::any_of(node.children(), [&](const kivo::Node& child) { return draws(child, texture); });
}

bool showsPicture(rozu::Client& client, const Step& step) {
  const std::string uri = "res://" + step.text;
  // A missing file makes the condition false before the resources are asked for its texture.
  if (!client.host.files().exists(uri)) return false;
  const kivo::TexturePtr texture = client.host.resources().texture(uri);
  return std::ranges::any_of(client.host.display().stages(),
                             [&](const kivo::Stage& stage) { return draws(stage, texture); });
}

/// Frames a second of the action that a sprite on the node, or the first one under it, plays.
std::optional<double> spriteRate(const kivo::Node& node) {
  // The node's own sprite comes before those of its children. One without a sheet, or whose action
  // the sheet lacks, is passed over and the search goes on below. A frame time of 0.05 s gives a
  // rate of 20.
  if (const auto sprite = node.presentation<kivo::Sprite>(); sprite && sprite->sheet()) {
    const auto action = sprite->sheet()->actions.find(sprite->action());
    if (action != sprite->sheet()->actions.end()) return 1 / action->second.secondsPerFrame;
  }
  for (const kivo::Node& child : node.children()) {
    if (const auto rate = spriteRate(child)) return rate;
  }
  return std::nullopt;
}

// One match among the live widgets of that symbol is enough. The small tolerance is there because
// the rate is a quotient, such as 1 / 0.04 for 25, whose last bits may differ from the number
// typed.
bool playsAtRate(rozu::Client& client, const Step& step) {
  return std::ranges::any_of(kivo::liveSymbols(client.ui, step.word(0)), [&](const kivo::Widget* widget) {
    const auto rate = spriteRate(widget->node());
    return rate && std::abs(*rate - step.number(1)) < 1e-9;
  });
}

// The slash keeps a name from matching the end of a longer one: `tap` fits "sounds/tap.ogg" but
// not "sounds/doubletap.ogg".
bool namesSound(const std::string& uri, const Step& step) { return uri.ends_with("/" + step.text + ".ogg"); }

// Looks at sounds recorded since the last `forget`, whether or not they still play.
bool hasSounded(rozu::Client& client, const Step& step) {
  return std::ranges::any_of(client.host.recording().sounds,
                             [&](const auto& sound) { return namesSound(sound.uri, step); });
}

// Paused music does not count as playing.
bool isPlayingMusic(rozu::Client& client, const Step& step) {
  const auto& music = client.host.audio().music();
  return music && !music->paused && namesSound(music->uri, step);
}

bool hasOpenedLink(rozu::Client& client, const Step& step) {
  return std::ranges::any_of(client.host.recording().openedUrls,
                             [&](const auto& url) { return url.starts_with(step.text); });
}

/// The lines that any game or server has logged since the last `forget`.
struct Journal {
  // Guards `lines`, which the log tap fills and both `hasLogged` and `forget` use. Hold it for
  // every access.
  std::mutex lock;
  std::vector<std::string> lines;
};

// Shared by all clients, so a line from one device's game satisfies a check made on another.
Journal& journal() {
  static Journal shared;
  return shared;
}

bool hasLogged(rozu::Client& /*client*/, const Step& step) {
  Journal& log = journal();
  const std::scoped_lock hold(log.lock);
  return std::ranges::any_of(log.lines,
                             [&](const std::string& line) { return line.find(step.text) != std::string::npos; });
}

/// Where a text lies on the screen.
kivo::Box screenBox(const kivo::VisibleText& text) {
  // Maps two opposite corners and sorts them, because the way to the screen may flip an axis:
  // corners that land at y 40 and y 10 still give a box from 10 to 40.
  const kivo::Box local = text.node.presentation()->bounds();
  const kivo::Vec2 low = text.node.localToScreen(local.origin());
  const kivo::Vec2 high = text.node.localToScreen({local.right(), local.bottom()});
  return kivo::Box::fromEdges(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                              std::max(low.y, high.y));
}

// Checks the text that `findText` returns against every other visible one. The comparisons are
// strict, so boxes that merely touch are clear: one that ends at x 100 does not overlap one that
// starts there.
bool isClearText(rozu::Client& client, const Step& step) {
  const std::optional<kivo::VisibleText> wanted = findText(client, step.text);
  if (!wanted) return false;
  const kivo::Box box = screenBox(*wanted);
  return std::ranges::none_of(client.host.visibleTexts(), [&](const kivo::VisibleText& other) {
    // The wanted text is in the list too and would overlap itself.
    if (other.node == wanted->node) return false;
    const kivo::Box them = screenBox(other);
    return box.x < them.right() && them.x < box.right() && box.y < them.bottom() && them.y < box.bottom();
  });
}

void open(Rig& rig, const Step& step) {
  if (!rig.client().navigator.visit(step.text)) throw Failure("there is no screen or overlay of that name");
}

}  // namespace

void addScreenSteps(Steps& steps) {
  addObservation(steps, "screen", "NAME", "this screen is live",
                 [](rozu::Client& client, const Step& step) { return client.navigator.currentName() == step.text; });
  addObservation(steps, "text", "TEXT", "a visible text contains this",
                 [](rozu::Client& client, const Step& step) { return findText(client, step.text).has_value(); });
  addObservation(steps, "clear-text", "TEXT", "a visible text contains this, and its box overlaps no other text's",
                 isClearText);
  addObservation(steps, "button", "SYMBOL", "this button would answer a tap",
                 [](rozu::Client& client, const Step& step) { return findButton(client, step.text).has_value(); });
  addObservation(steps, "node", "SYMBOL", "this node of a layout is shown", isShowing);
  addObservation(steps, "picture", "PATH", "this picture file is shown", showsPicture);
  addObservation(steps, "sprite-rate", "SYMBOL FPS", "a sprite on this node, or the first under it, plays so fast",
                 playsAtRate);
  addObservation(steps, "sound", "NAME", "this sound has played", hasSounded);
  addObservation(steps, "music", "NAME", "this music is playing", isPlayingMusic);
  addObservation(steps, "link", "START", "such an address has been opened", hasOpenedLink);
  // Installed at registration, before any step added here can run, so that the journal also holds
  // what is logged while games and servers start.
  base::tapLog([](std::string_view line) {
    Journal& log = journal();
    const std::scoped_lock hold(log.lock);
    log.lines.emplace_back(line);
  });
  addObservation(steps, "log", "TEXT", "a line logged since the last forget contains this", hasLogged);
  steps.add("forget", "Forgets the sounds, links, requests and log lines so far", [](Rig& rig, const Step&) {
    // Empties the recording of the current client alone, whereas the journal below is common to
    // all.
    rig.client().host.recording() = {};
    rig.requests.clear();
    const std::scoped_lock hold(journal().lock);
    journal().lines.clear();
  });

  steps.add("open NAME", "Goes straight to a screen, or opens an overlay, by its dotted name", open);
  steps.add("shot FILE.png", "Saves a picture", [](Rig& rig, const Step& step) { rig.saveShot(step.text); });
  steps.add("dump", "Prints the buttons and texts with their stage positions",
            [](Rig& rig, const Step&) { fmt::print("{}", describeScreen(rig.client())); });
}

}  // namespace drive
