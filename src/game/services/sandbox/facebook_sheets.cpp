/*
 * Builds the login, feed and invitation dialogs and reports the player's choice through a
 * callback. Each one opens a sheet with a cancel answer, fills the nodes of its layout, and ties
 * the accepting buttons to closeOn with the real answer. People are passed around as pointers and
 * not copied, so they have to stay in place until the dialog has answered.
 */
#include "game/services/sandbox/facebook_sheets.h"

#include <fmt/format.h>

#include "engine/ui/widgets.h"
#include "game/services/sandbox/sheet.h"

namespace rozu::sandbox {
namespace {

constexpr double kProfileWidth = 192;
constexpr double kGuestWidth = 360;
constexpr double kStoryWidth = 412;
constexpr double kMessageWidth = 500;

/// Nodes that come once for each person are numbered from 1.
std::string numbered(std::string_view name, std::size_t index) { return fmt::format("{}{}", name, index + 1); }

void introduce(const Sheet& sheet, std::size_t index, std::string_view face, const Person& person, double width) {
  sheet.layout().node(numbered(face, index)).newImage(pictureOf(person));
  sheet.layout().write(numbered("txt_name", index), person.name, "left22white").fit(width);
  sheet.writeQuietly(numbered("txt_place", index), person.location, "left16white", width);
}

std::string localPicture(const kivo::Files& files, std::string_view address) {
  // Only the part after the last slash counts, so ".../img/duel.png" looks for "duel.png" among
  // the local stories. Without a slash rfind returns npos, adding 1 wraps it to 0, and the whole
  // address is used. A picture that is not there falls back to the logo.
  const std::string uri = fmt::format("res://sandbox/stories/{}", address.substr(address.rfind('/') + 1));
  return uri.ends_with(".png") && files.exists(uri) ? uri : "res://sandbox/stories/logo.png";
}

}  // namespace

void FacebookSheets::chooseProfile(const std::vector<Person>& profiles,
                                   std::function<void(const Person*)> onChosen) const {
  Sheet& sheet = Sheet::open(environment_.ui, agent_, "login", [onChosen] { onChosen(nullptr); });
  // The layout decides how many profiles fit; those beyond its last numbered button are not
  // offered.
  for (std::size_t i = 0; i < profiles.size() && sheet.layout().has(numbered("btt_profile", i)); ++i) {
    introduce(sheet, i, "img_profile", profiles[i], kProfileWidth);
    // The pointer refers into the caller's vector, which must therefore outlive the dialog.
    sheet.closeOn(numbered("btt_profile", i), [onChosen, profile = &profiles[i]] { onChosen(profile); });
  }
}

void FacebookSheets::confirmPost(const Person& author, const Story& story,
                                 std::function<void(bool posted)> onAnswer) const {
  Sheet& sheet = Sheet::open(environment_.ui, agent_, "feed", [onAnswer] { onAnswer(false); });
  const kivo::Layout& layout = sheet.layout();
  layout.node("img_author").newImage(pictureOf(author));
  layout.write("txt_author", author.name, "left22white");
  layout.node("img_story").newImage(localPicture(environment_.files, story.picture));
  layout.write("txt_name", story.name, "left22yellow").wrap(kStoryWidth);
  layout.write("txt_caption", story.caption, "left18white").fit(kStoryWidth);
  sheet.writeQuietly("txt_description", story.description, "left16white", kStoryWidth);
  sheet.closeOn("btt_post", [onAnswer] { onAnswer(true); });
}

void FacebookSheets::chooseGuests(const std::string& message, People friends,
                                  std::function<void(const People&)> onChosen) const {
  Sheet& sheet = Sheet::open(environment_.ui, agent_, "invite", [onChosen] { onChosen({}); });
  const kivo::Layout& layout = sheet.layout();
  layout.write("txt_message", message, "mid20white").wrap(kMessageWidth);

  // Shared, because the tick handlers and the send button use the list after this function has
  // returned.
  const auto chosen = std::make_shared<People>();
  for (std::size_t i = 0; i < friends.size() && layout.has(numbered("btt_friend", i)); ++i) {
    introduce(sheet, i, "img_friend", *friends[i], kGuestWidth);
    auto& tick = layout.get<kivo::Switch>(numbered("btt_friend", i));
    tick.showState(true);
    // Each row starts ticked with its person already in the list. The handler merely flips
    // membership, so the two must begin in step.
    chosen->push_back(friends[i]);
    const auto toggle = [&layout, chosen, person = friends[i]] {
      // Erasing nothing means that the person was not chosen and is now added. With two chosen,
      // unticking one leaves the button enabled, and unticking the other disables it.
      if (std::erase(*chosen, person) == 0) chosen->push_back(person);
      layout.get<kivo::Button>("btt_send").setEnabled(!chosen->empty());
    };
    tick.evOn.add(toggle);
    tick.evOff.add(toggle);
  }
  sheet.closeOn("btt_send", [onChosen, chosen] { onChosen(*chosen); });
}

}  // namespace rozu::sandbox
