/*
 * Keeps one handler and cost per command name and leads each request to its handler. `add` fills
 * the table, which `dispatch` and `costOf` then read. A std::exception that a handler throws ends
 * here as an `err` in the reply.
 */
#include "server/commands/commands.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/log.h"
#include "protocol/messages/session.h"
#include "server/store/database.h"

namespace server {

void Commands::add(std::string_view command, Serve serve, Cost cost) {
  if (cost.turns < 1) throw std::logic_error(fmt::format("\"{}\" costs nothing", command));
  // The key is a view, so the text of `command` must outlive the table.
  if (!routes_.emplace(command, Route{std::move(serve), cost}).second) {
    throw std::logic_error(fmt::format("\"{}\" is served twice", command));
  }
}

Cost Commands::costOf(std::string_view command) const {
  const auto route = routes_.find(command);
  return route == routes_.end() ? Cost{} : route->second.cost;
}

void Commands::dispatch(Caller& caller, const protocol::Message& request) const {
  received(caller, request.cmd);
  // Made before the lookup, so every early return has a reply to fail. Once a handler has answered
  // or moved it away, `fail` does nothing.
  PendingReply reply(caller.link, request.seqid);
  const auto route = routes_.find(request.cmd);
  if (route == routes_.end()) return reply.fail(kUnknownCommand);
  if (caller.outdated) return reply.fail(protocol::kUpdateRequired);
  try {
    route->second.serve(caller, request.fields(), reply);
  } catch (const Refusal& refusal) {
    reply.fail(refusal.err);
  } catch (const WorkLimitReached&) {
    // It would do more than any honest request, and would again if asked again.
    reply.fail(kBadArguments);
  } catch (const DiskFullError& error) {
    // Nothing was kept, and the same request may work once there is room.
    base::warn("[server] {} is refused for want of room on the disk: {}", route->first, error.what());
    reply.fail(kNotStored);
  } catch (const std::exception& error) {
    base::warn("[server] {} failed: {}", route->first, error.what());
    reply.fail(kServerFault);
  }
}

}  // namespace server
