/*
 * Rebuilds a club's rule text at each opening, scales the panel up from nothing and waits for one
 * tap. A child of the layout's agent carries the unfolding and the tap catcher. The tap ends that
 * child first, and the fold then runs on the layout's agent. The stage stays locked from the
 * opening until the fold has ended, when the padlock gets back the state it had before.
 */
#include "game/screens/clubs/menu/rule_panel.h"

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/host/display.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"

namespace rozu {
namespace {

constexpr base::Seconds kFoldTime = 0.2;
constexpr const char* kStyle = "left14white";
constexpr double kLineGap = 3;
constexpr double kSectionGap = 10;
constexpr kivo::Color kHeadingColour{1, 0.85, 0.35, 1};

/// Stacks the sections, centred on the height of `page`.
void writeRules(kivo::Engine& engine, const kivo::Node& page, const ClubTexts::Rules& rules) {
  page.removeChildren();
  const kivo::Node column = page.newNode();
  double bottom = 0;
  const auto addLine = [&](const std::string& words) {
    kivo::FreeText line = engine.newFreeText(column, words, kStyle);
    const double height = line.shownSize().height;
    line.setY(bottom + height / 2);
    bottom += height + kLineGap;
    return line;
  };
  const auto addSection = [&](const char* heading, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    addLine(heading).setColor(kHeadingColour);
    for (const std::string& line : lines) addLine(line);
    bottom += kSectionGap;
  };
  addSection("Winning", rules.winning);
  addSection("Losing", rules.losing);
  addSection("Foul", rules.foul);
  // Takes off the gap that follows the last section, then moves the column up by half of the rest:
  // with `bottom` at 210 it goes to (10 - 210) / 2 = -100.
  column.setY((kSectionGap - bottom) / 2);
}

}  // namespace

void openRulePanel(Client& client, const kivo::Layout& layout, int club, const ClubTexts::Rules& rules,
                   std::function<void()> onTap) {
  const kivo::Node panel = layout.node(fmt::format("layer_club{}_rule", club));
  const kivo::Node padlock = layout.node(fmt::format("layer_lock{}", club));
  // Read before the padlock is hidden below, or a locked club would come back without it.
  const bool locked = padlock.visible();
  writeRules(client.engine, layout.node(fmt::format("txt_club{}_rules", club)), rules);
  padlock.hide();
  panel.show().setScaleY(0);
  layout.stage().lock();

  const base::Agent modal = layout.agent().child();
  const kivo::Stage catcher = client.engine.display().newStage2D();
  modal.onDestroy([catcher] { catcher.remove(); });
  kivo::transition::change(modal, panel, kFoldTime, &kivo::Node::setScaleY, 0, 1);

  const auto folded = [layout, panel, padlock, locked] {
    panel.hide();
    padlock.setVisible(locked);
    layout.stage().unlock();
  };
  client.ui.tapCatcher(modal, catcher, [modal, layout, panel, folded, onTap = std::move(onTap)] {
    modal.remove();
    onTap();
    // Starts from the scale that the panel has now, so a tap at 0.4 of the unfolding folds from
    // 0.4 without a jump to full size.
    kivo::transition::change(layout.agent(), panel, kFoldTime, &kivo::Node::setScaleY, panel.scale().y, 0, folded);
  });
}

}  // namespace rozu
