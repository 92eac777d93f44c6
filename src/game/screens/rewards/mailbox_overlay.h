#pragma once

#include <string>

#include "game/screens/rewards/accordion_page.h"
#include "game/shell/routes/rewards.h"
#include "protocol/config/mail_templates.h"

namespace rozu {

/// The player's system mail: notices to read and awards to claim. It fetches the list, and then slides in.
class MailboxOverlay {
 public:
  MailboxOverlay(Client& client, base::Agent agent, routes::Mailbox route);

 private:
  struct Item {
    std::string receiveId;
    int mailId = 0;
    kivo::Layout row;
  };

  void fetchMail();
  void addRow(const std::string& receiveId, int mailId);
  [[nodiscard]] bool isNew(const Item& item) const;
  void opened(const Item& item) const;
  void claim(const Item& item) const;
  /// Reads a notice or claims an award. `onAnswer` hears whether the server agreed.
  void receive(const Item& item, std::function<void(bool)> onAnswer = {}) const;
  void remove(const Item& item);

  Client& client_;
  base::Agent agent_;
  protocol::MailTemplates mail_cfg_;
  AccordionPage page_;
};

}  // namespace rozu
