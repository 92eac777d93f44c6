/*
 * Lets the player enter a new nickname and sends it to the server. The dialog stays hidden and the
 * stage locked until the account is known; then comeIn slides it in, and opened binds the buttons
 * and places the text field. submit takes the field down, checks the length and hands over to
 * rename; a refusal goes through complain, which puts up a fresh field. close slides the dialog
 * out before it removes the agent and calls onClose.
 */
#include "game/screens/friends/change_name_dialog.h"

#include "engine/host/host.h"
#include "engine/host/native/native_views.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/dialogs/dialogs.h"
#include "game/net/network.h"
#include "game/services/services.h"
#include "game/shell/debug_switches.h"
#include "game/shell/sounds.h"
#include "protocol/nickname.h"

namespace rozu {
namespace {

constexpr const char* kSwoosh = "pool_ingame_swoosh";
constexpr const char* kYes = "btf_midbt28green__YES";

// The size is in stage units and is converted to the screen in makeField.
struct FieldLook {
  kivo::Size size;
  double fontSize = 0;
};

FieldLook fieldLookOn(kivo::Os os) {
  if (os == kivo::Os::Win32) return {{298, 92}, 40};
  // Android counts this size in density-independent units, two stage pixels each.
  if (os == kivo::Os::Android) return {{358, 97}, 2 * 18};
  return {{357, 96}, 55};
}

}  // namespace

void ChangeNameDialog::open(Client& client, const base::Agent& opener, std::function<void()> onClose) {
  const base::Agent agent = opener.child();
  agent.make<ChangeNameDialog>(client, agent, std::move(onClose));
}

ChangeNameDialog::ChangeNameDialog(Client& client, base::Agent agent, std::function<void()> onClose)
    : client_(client),
      agent_(std::move(agent)),
      onClose_(std::move(onClose)),
      layout_(client.ui.load("mode_changename", agent_)) {
  layout_.stage().lock();
  layout_.root().hide();
  client_.network.user.getAccountInfo(agent_.guard([this](const protocol::AccountInfoReply& account) {
    comeIn(account.FB || account.VELM || client_.debugcfg.facebook);
  }));
}

void ChangeNameDialog::comeIn(bool registered) {
  layout_.root().show();
  layout_.show(registered ? "layer_changename" : "layer_login");
  layout_.write("txt_login_describe",
                registered ? "You need to connect an account\ninformationto change your name."
                           : "Please register to\nchange your name",
                "mid26white");
  client_.sounds.playSound(kSwoosh);
  motion_ = layout_.play("data/action/menu", "up", {{"mask", "layer_mask"}, {"layer", "layer_bg"}},
                         [this, registered] { opened(registered); });
}

void ChangeNameDialog::opened(bool registered) {
  layout_.registerSelectors({
      {kYes, [this] { submit(); }},
      {"btf_midbt28red__NO", [this] { close(); }},
      {"btt_exit", [this] { close(); }},
      {"btf_midbt40blue__FACEBOOK",
       [this] {
         close();
         client_.services.facebook.bindFB({});
       }},
      {"btf_midbt28green__TREVLO", [] {}},
  });
  layout_.stage().unlock();
  // The field is made only after the slide, because its box is computed once from where layer_name
  // stands at that moment.
  if (registered) makeField();
}

void ChangeNameDialog::makeField() {
  kivo::NativeViews& views = client_.host.nativeViews();
  const FieldLook look = fieldLookOn(client_.host.os());
  const kivo::Box box = kivo::Box::anchored(look.size).moved(layout_.node("layer_name").localToWorld());
  field_ = std::make_unique<kivo::TextField>(views, layout_.stage().worldToScreen(box));
  // The font size does not pass through worldToScreen, so it is scaled by the zoom separately.
  field_->setFontSize(look.fontSize * views.zoom());
  // Submitting from the keyboard fires the YES button, so both ways run the same handler.
  field_->submitted.add([this] { layout_.fire(kYes); });
  field_->setBgColor({0, 0, 0, 0});
  // The no-break spaces let the hint wrap only before its last word.
  if (client_.host.os() == kivo::Os::Android) field_->setHint("Tap\u00a0to\u00a0change name");
}

void ChangeNameDialog::submit() {
  // Needs a field made by makeField. The field is taken out of field_ and destroyed at the end of
  // this statement, so it does not stand over a complaint.
  const std::string name = std::exchange(field_, nullptr)->text();
  layout_.stage().lock();
  // Names of exactly the shortest or longest length pass; size() counts bytes.
  if (name.size() < protocol::kShortestNickname) return complain(DialogId::NameTooShort);
  if (name.size() > protocol::kLongestNickname) return complain(DialogId::NameTooLong);
  rename(name);
}

void ChangeNameDialog::rename(const std::string& name) {
  // Only the dialog's own part is guarded. The network callback below works without `this`, so the
  // nickname is stored independently of the dialog.
  const auto onAnswer = agent_.guard([this](bool refused) {
    if (refused) return complain(DialogId::NameRefused);
    // Releases the lock taken by submit; close takes one of its own.
    layout_.stage().unlock();
    close();
  });
  Network& network = client_.network;
  network.user.changeName(name, [&network, name, onAnswer](const protocol::Reply& reply) {
    if (!reply.err) {
      network.userinfo.nickname = name;
      // A chosen name takes the place of the Facebook one, here as on the server.
      if (network.userinfo.facebook) network.userinfo.facebook->name.reset();
      // Raised after both names are settled, so that listeners read the new one.
      network.updateInfoEvent();
    }
    onAnswer(reply.err.has_value());
  });
}

void ChangeNameDialog::complain(DialogId id) {
  const auto tryAgain = agent_.guard([this] {
    layout_.stage().unlock();
    makeField();
  });
  // Confirming and dismissing the message both lead back to an empty field, as the rejected name
  // is not put back.
  client_.dialogs.open({.id = id, .ok = tryAgain, .cancel = tryAgain});
}

void ChangeNameDialog::close() {
  // The native field does not move with the layout, so it goes before the slide starts. If submit
  // has already taken it, this does nothing.
  field_.reset();
  layout_.stage().lock();
  client_.sounds.playSound(kSwoosh);
  motion_.playAction("down", [this] {
    agent_.remove();
    onClose_();
  });
}

}  // namespace rozu
