/*
 * Lists the system mail in an AccordionPage, where a notice counts as read when opened and an
 * award has to be claimed. The page waits for the picture pack and then for the mail list before
 * it slides in. The `flag` in the network's `mail_info` tells new mail from old, and both reading
 * and claiming go through receive(), which clears it.
 */
#include "game/screens/rewards/mailbox_overlay.h"

#include "engine/framework/engine.h"
#include "engine/host/files.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/update/packs.h"

namespace rozu {
namespace {

constexpr AccordionPage::Design kDesign{.frame = "class_mailboxmain",
                                        .row = "class_mailboxlevel",
                                        .rowPitch = 108,
                                        .extension = 124,
                                        .floor = -228,
                                        .feel = kivo::kListFeel};

/// Holds the rows' pictures.
constexpr const char* kPack = "others";
// The button that claims an award, whatever its node name says. Deleting is done by `bt_delete`,
// and offerClaim() shows one of the two.
constexpr const char* kClaim = "btf_midbt28red__DELETE";
constexpr double kTextWidth = 580;

void offerClaim(const kivo::Layout& row, bool claimable) {
  row.show(kClaim, claimable);
  row.show("bt_delete", !claimable);
}

}  // namespace

MailboxOverlay::MailboxOverlay(Client& client, base::Agent agent, routes::Mailbox route)
    : client_(client),
      agent_(std::move(agent)),
      mail_cfg_(protocol::loadMailTemplates(
          [&client](const std::string& path) { return client.engine.files().read("res://" + path).value_or(""); })),
      page_(client, agent_, kDesign, route.onClose) {
  client_.network.user.get_info();
  if (client_.packs.check(kPack)) {
    fetchMail();
    return;
  }
  client_.packs.download(kPack, agent_.guard([this, onClose = route.onClose](const UpdateError& error) {
    if (!error) return fetchMail();
    // The page has not slid in, so there is no slide out to wait for. The overlay ends here
    // directly, with its own copy of `onClose`.
    agent_.remove();
    onClose();
  }));
}

void MailboxOverlay::fetchMail() {
  client_.network.mail.get_info(agent_.guard([this] {
    for (const auto& [receiveId, mail] : client_.network.mail.mail_info) {
      // Mail without a template gets no row, so the later lookups with at() find theirs. The empty
      // notice goes by the rows and not by the mail, and also appears if no mail has a template.
      if (mail_cfg_.contains(mail.MailId)) addRow(receiveId, mail.MailId);
    }
    page_.frame().show("layer_empty", page_.rows().empty());
    page_.slideIn();
  }));
}

void MailboxOverlay::addRow(const std::string& receiveId, int mailId) {
  // The handlers keep a reference to the item, so it is made through the agent and not as a local.
  // Its row is filled in afterwards, because addRow() needs the callback first.
  Item& item = agent_.make<Item>(Item{.receiveId = receiveId, .mailId = mailId, .row = {}});
  const protocol::MailTemplate& mail = mail_cfg_.at(mailId);
  item.row = page_.addRow([this, &item] { opened(item); });
  item.row.write("txt_levelname_on", "System Message", "left36white");
  item.row.write("txt_describe", mail.txt_describe, "left").wrap(kTextWidth);
  item.row.show("img_tip", isNew(item));
  item.row.show("img_award", mail.isAward);
  item.row.on(kClaim, [this, &item] { claim(item); });
  item.row.on("bt_delete", [this, &item] { remove(item); });
}

bool MailboxOverlay::isNew(const Item& item) const {
  const auto& mails = client_.network.mail.mail_info;
  const auto mail = mails.find(item.receiveId);
  return mail != mails.end() && mail->second.flag == 1;
}

void MailboxOverlay::opened(const Item& item) const {
  const bool claimable = mail_cfg_.at(item.mailId).isAward && isNew(item);
  offerClaim(item.row, claimable);
  // A mail with nothing to claim is reported to the server at each opening. A new award waits for
  // the claim button, though its tip is hidden already.
  if (!claimable) receive(item);
  item.row.hide("img_tip");
  client_.network.updateInfoEvent();
}

void MailboxOverlay::claim(const Item& item) const {
  item.row.stage().lock();
  receive(item, agent_.guard([row = item.row](bool claimed) {
    row.stage().unlock();
    offerClaim(row, !claimed);
  }));
}

void MailboxOverlay::receive(const Item& item, std::function<void(bool)> onAnswer) const {
  Network& network = client_.network;
  // The answer is handled without the overlay, through the network and copies of the id and the
  // template, so an award is credited even if the page has closed.
  network.mail.receive(item.receiveId, item.mailId,
                       [&network, id = item.receiveId, cfg = mail_cfg_.at(item.mailId),
                        onAnswer = std::move(onAnswer)](const protocol::Reply& reply) {
                         const auto mail = network.mail.mail_info.find(id);
                         const bool listed = mail != network.mail.mail_info.end();
                         // The flag is cleared only if the server agreed and the mail is still
                         // listed. The award needs the old value to be 1, so a second answer for
                         // the same mail finds 0 and adds nothing.
                         if (reply.ok && listed && std::exchange(mail->second.flag, 0) == 1 && cfg.isAward) {
                           cfg.award.handTo(network.userinfo);
                           network.updateInfoEvent();
                         }
                         notify(onAnswer, reply.ok);
                       });
}

void MailboxOverlay::remove(const Item& item) {
  if (page_.moving()) return;
  client_.network.mail.remove(item.receiveId, item.mailId);
  client_.network.mail.mail_info.erase(item.receiveId);
  // This removes whichever row is open, and so relies on the delete button belonging to the open
  // row. The test for moving() above keeps it from running in the middle of a fold.
  page_.removeOpenRow();
  page_.frame().show("layer_empty", page_.rows().empty());
}

}  // namespace rozu
