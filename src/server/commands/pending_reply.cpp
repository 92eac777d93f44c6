/*
 * Sends at most one answer to a request, and fails one that would otherwise be dropped.
 */
#include "server/commands/pending_reply.h"

#include "server/commands/refusal.h"

namespace server {

PendingReply& PendingReply::operator=(PendingReply&& other) noexcept {
  // A reply still owed here must fail before its link is overwritten.
  fail(kServerFault);
  link_ = std::move(other.link_);
  seqid_ = other.seqid_;
  return *this;
}

PendingReply::~PendingReply() { fail(kServerFault); }

void PendingReply::fail(int err) {
  if (!link_.expired()) send(protocol::Reply{.err = err, .result = protocol::MoveResult::Fail});
}

void PendingReply::sendFrame(std::string_view frame) {
  // Emptying `link_` first leaves a second answer no connection to go to.
  if (const auto link = std::exchange(link_, {}).lock()) link->answer(frame);
}

}  // namespace server
