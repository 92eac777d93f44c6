#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "protocol/pack.h"
#include "server/transport/link.h"

namespace server {

/// The one answer that a request is owed. The client has no time-outs, so one that is dropped unanswered fails the
/// request. Answering again, or after the connection has gone, does nothing.
class PendingReply {
 public:
  PendingReply() = default;
  PendingReply(std::weak_ptr<Link> link, std::int64_t seqid) : link_(std::move(link)), seqid_(seqid) {}
  PendingReply(PendingReply&&) noexcept = default;
  PendingReply& operator=(PendingReply&& other) noexcept;
  ~PendingReply();

  template <std::derived_from<protocol::Reply> Answer>
  void send(const Answer& reply) {
    sendFrame(protocol::packReply(seqid_, reply));
  }
  void fail(int err);

 private:
  void sendFrame(std::string_view frame);

  std::weak_ptr<Link> link_;
  std::int64_t seqid_ = 0;
};

}  // namespace server
