// System mail. Every player gets one mail of each template, whose number is also its receive id. A mail has a row
// here only once it has been read, claimed or deleted.

#include "protocol/messages/mail.h"

#include "base/disk.h"
#include "protocol/config/mail_templates.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

using protocol::MailTemplates;

// Builds the box from the templates, not from stored rows: no row means a new mail, flagged 1; a
// row with deleted 0 means a seen one, flagged 0; deleted 1 leaves it out.
protocol::Mailbox mailboxOf(World& world, const MailTemplates& templates, UserId user) {
  protocol::Mailbox box;
  for (const auto& entry : templates) {
    Query seen = world.database.query("SELECT deleted FROM mail WHERE user = ? AND template = ?", user, entry.first);
    const bool isNew = !seen.next();
    // isNew has to be tested first, since there is no column to read when the query found no row.
    if (isNew || seen.integer(0) == 0) box.mail[std::to_string(entry.first)] = {entry.first, isNew ? 1 : 0};
  }
  return box;
}

const protocol::MailTemplate& templateOf(const MailTemplates& templates, const auto& request) {
  // The request names the mail twice, as number and as text, and both must agree, so 7 goes only
  // with "7".
  require(templates.contains(request.MailId) && request.id == std::to_string(request.MailId), kBadArguments);
  return templates.at(request.MailId);
}

}  // namespace

void installMail(World& world) {
  // The primary key on user and template is what lets INSERT OR IGNORE notice a repeat and REPLACE
  // overwrite the earlier row.
  world.database.define(
      "CREATE TABLE IF NOT EXISTS mail "
      "(user INTEGER NOT NULL, template INTEGER NOT NULL, deleted INTEGER NOT NULL, PRIMARY KEY (user, template))");
  const MailTemplates& templates = world.make<MailTemplates>(protocol::loadMailTemplates(
      [&world](const std::string& path) { return base::readFile(world.options.resourceDir / path).value_or(""); }));

  world.commands.serve<protocol::UserGetMail>(
      [&world, &templates](UserId user, const auto&) { return mailboxOf(world, templates, user); });
  world.commands.serve<protocol::MailReceive>([&world, &templates](UserId user, const auto& request) {
    const protocol::MailTemplate& mail = templateOf(templates, request);
    world.accounts.change(user, [&](Account& account) {
      // The insert changes one row the first time and none after that. It comes before the award
      // check so that a mail without an award is marked as read too, and may be opened again
      // without a refusal.
      const bool isNew = world.database.run("INSERT OR IGNORE INTO mail VALUES (?, ?, 0)", user, request.MailId) == 1;
      if (!mail.isAward) return;
      // Any earlier row blocks the award, a deleted one included, so it is handed out at most once
      // and not after deletion.
      require(isNew, kNotDue);
      mail.award.handTo(account);
    });
  });
  world.commands.serve<protocol::MailDelete>([&world, &templates](UserId user, const auto& request) {
    // Called only for its check; the template itself is not needed.
    templateOf(templates, request);
    // The row is kept with deleted set to 1, not removed, because a mail without a row would show
    // up as new again.
    world.database.run("REPLACE INTO mail VALUES (?, ?, 1)", user, request.MailId);
  });
}

}  // namespace server
