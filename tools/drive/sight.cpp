/*
 * Finds what a player could tap or read on a client's current screen, and prints that screen as
 * text. Both button searches go through one filter and sort, so that a count such as "the 2nd"
 * means the same for names and captions. Nothing is kept between calls: each one asks the client
 * afresh, and a search without a match gives nullopt.
 */
#include "drive/sight.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"

namespace drive {
namespace {

std::string inOneLine(std::string_view text) {
  std::string line;
  for (const char letter : base::trim(text)) {
    const bool blank = letter == ' ' || letter == '\n';
    // A blank is added only if the line does not already end in one, so "Play \n now" becomes
    // "Play now".
    if (!blank || !line.ends_with(' ')) line += blank ? ' ' : letter;
  }
  return line;
}

std::optional<kivo::LiveButton> nthButton(rozu::Client& client, int nth,
                                          const std::function<bool(const kivo::LiveButton&)>& matches) {
  std::vector<kivo::LiveButton> buttons = kivo::liveButtons(client.ui);
  std::erase_if(buttons, std::not_fn(matches));
  // The count is signed and the size is not, hence cmp_greater. Refusing 0 and less here also
  // keeps `nth - 1` a valid index.
  if (nth < 1 || std::cmp_greater(nth, buttons.size())) return std::nullopt;
  // Top to bottom, then left to right. Buttons at the very same place keep the order in which
  // liveButtons gave them.
  std::ranges::stable_sort(buttons, {},
                           [](const auto& button) { return std::pair(button.stageBox.y, button.stageBox.x); });
  return buttons[nth - 1];
}

}  // namespace

std::optional<kivo::VisibleText> findText(rozu::Client& client, std::string_view wanted) {
  const std::string line = inOneLine(wanted);
  std::optional<kivo::VisibleText> whole;
  std::optional<kivo::VisibleText> part;
  for (const kivo::VisibleText& shown : client.host.visibleTexts()) {
    const std::string text = inOneLine(shown.text);
    // No early exit: a later match replaces an earlier one, so the last in the list wins.
    if (text == line) whole = shown;
    if (text.find(line) != std::string::npos) part = shown;
  }
  return whole ? whole : part;
}

std::optional<kivo::LiveButton> findButton(rozu::Client& client, std::string_view name, int nth) {
  return nthButton(client, nth,
                   [name](const auto& button) { return button.symbol == name || button.selector == name; });
}

std::optional<kivo::LiveButton> findCaption(rozu::Client& client, std::string_view caption, int nth) {
  return nthButton(client, nth,
                   [line = inOneLine(caption)](const auto& button) { return inOneLine(button.caption) == line; });
}

std::string describeScreen(rozu::Client& client) {
  std::string lines = fmt::format("screen {}\n", client.navigator.currentName());
  for (const kivo::LiveButton& button : kivo::liveButtons(client.ui)) {
    const kivo::Vec2 centre = button.stageBox.centre();
    lines += fmt::format("button {:4.0f} {:4.0f}  {}", centre.x, centre.y, button.symbol);
    if (button.selector != button.symbol) lines += fmt::format(" ({})", button.selector);
    if (!button.caption.empty()) lines += fmt::format(" \"{}\"", inOneLine(button.caption));
    lines += '\n';
  }
  for (const kivo::VisibleText& shown : client.host.visibleTexts()) {
    lines += fmt::format("text   {:4.0f} {:4.0f}  \"{}\"\n", shown.world.x, shown.world.y, inOneLine(shown.text));
  }
  return lines;
}

}  // namespace drive
