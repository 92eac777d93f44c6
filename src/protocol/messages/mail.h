#pragma once

#include <map>
#include <string>

#include "protocol/reply.h"

namespace protocol {

struct Mail {
  /// The number of the mail's template.
  int MailId = 0;
  /// 1 while unread or unclaimed.
  int flag = 0;
  PROTOCOL_FIELDS(MailId, flag);
};

struct Mailbox {
  /// By receive id.
  std::map<std::string, Mail> mail;
  PROTOCOL_FIELDS(mail);
};
using MailboxReply = ReplyWith<Mailbox>;

struct UserGetMail {
  PROTOCOL_REQUEST("user.get_mail", MailboxReply);
};

/// Reads a notice or claims an award, by its receive id. Success is `ok`.
struct MailReceive {
  std::string id;
  int MailId = 0;
  PROTOCOL_REQUEST("mail.receive", Reply, id, MailId);
};

struct MailDelete {
  std::string id;
  int MailId = 0;
  PROTOCOL_REQUEST("mail.delete", Reply, id, MailId);
};

}  // namespace protocol
