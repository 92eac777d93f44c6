#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <type_traits>

#include "base/signal.h"
#include "protocol/frame.h"
#include "server/commands/caller.h"
#include "server/commands/pending_reply.h"
#include "server/commands/refusal.h"

namespace server {

/// What a request costs of its sender's pace, in turns. One whose work grows with what the server holds costs more, in
/// proportion to the most that it may do.
struct Cost {
  int turns = 1;
};

/// Leads each request to its handler, with its arguments checked against the request's type.
///
/// A handler returns the body of its reply, a whole protocol::Reply, or nothing for a plain `ok`. It refuses by
/// throwing a Refusal. A write for which the disk has no room is answered kNotStored, since asking again may work; any
/// other exception is logged and answered as a fault of ours.
class Commands {
 public:
  /// `handler(UserId, const Request&)` serves players who are logged in.
  template <class Request, class Handler>
  void serve(Handler handler, Cost cost = {}) {
    hold<Request>([handler](UserId user, const Request& request,
                            PendingReply& reply) { answer<Request>(reply, [&] { return handler(user, request); }); },
                  cost);
  }

  /// `handler(Caller&, const Request&)` serves anybody, before a login too.
  template <class Request, class Handler>
  void serveAnybody(Handler handler, Cost cost = {}) {
    add(
        Request::kCommand,
        [handler](Caller& caller, protocol::JsonView fields, PendingReply& reply) {
          answer<Request>(reply, [&] { return handler(caller, read<Request>(fields)); });
        },
        cost);
  }

  /// `handler(UserId, const Request&, PendingReply&)` may move the reply away, to answer it later.
  template <class Request, class Handler>
  void hold(Handler handler, Cost cost = {}) {
    add(
        Request::kCommand,
        [handler](Caller& caller, protocol::JsonView fields, PendingReply& reply) {
          if (!caller.user) throw Refusal(kNotLoggedIn);
          handler(*caller.user, read<Request>(fields), reply);
        },
        cost);
  }

  void dispatch(Caller& caller, const protocol::Message& request) const;

  /// What a request for `command` costs; one that nothing serves costs a turn, as its answer does.
  [[nodiscard]] Cost costOf(std::string_view command) const;

  /// Every request, with the connection that it came on, just before it is served.
  base::Signal<const Caller&, std::string_view> received;

 private:
  using Serve = std::function<void(Caller&, protocol::JsonView, PendingReply&)>;
  struct Route {
    Serve serve;
    Cost cost;
  };

  template <class Request>
  static Request read(protocol::JsonView fields) {
    Request request;
    require(protocol::decode(fields, request) == protocol::Fit::Complete, kBadArguments);
    return request;
  }

  template <class Request, class Work>
  static void answer(PendingReply& reply, Work work) {
    using Answer = typename Request::Answer;
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      reply.send<Answer>(protocol::success());
    } else if constexpr (std::is_same_v<decltype(work()), Answer>) {
      reply.send<Answer>(work());
    } else {
      reply.send<Answer>(protocol::success(work()));
    }
  }

  void add(std::string_view command, Serve serve, Cost cost);

  std::map<std::string_view, Route> routes_;
};

}  // namespace server
