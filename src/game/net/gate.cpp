/*
 * Connects to a gate and turns whichever comes first, a push, a connect error or a disconnect,
 * into one answer for `done`.
 */
#include "game/net/gate.h"

#include <memory>
#include <utility>

#include "game/net/connection.h"
#include "game/net/on_reply.h"
#include "protocol/codec.h"

namespace rozu {

Connection& asyncGate(const base::Agent& owner, const Endpoint& gate,
                      std::function<void(const protocol::GateAnswer&)> done) {
  // The handlers hold copies of this lambda but share one `pending`. The first call takes `done`
  // out, so the disconnect that follows a push finds nothing to run.
  const auto answerOnce = [pending = std::make_shared<decltype(done)>(std::move(done))](
                              const protocol::GateAnswer& answer) { notify(std::exchange(*pending, nullptr), answer); };
  const auto onPush = [answerOnce](const protocol::Message& push) {
    protocol::GateAnswer answer;
    // An error that the gate sent itself is kept, even if the rest did not decode.
    if (decode(push.fields(), answer) != protocol::Fit::Complete && !answer.err) answer.err = protocol::kUnusableReply;
    answerOnce(answer);
  };
  return Connection::asyncConnect(
      owner, gate,
      {.onConnectError = [answerOnce](const std::string& error) { answerOnce({.err = error}); },
       .onRequest = onPush,
       .onDisconnect = [answerOnce](Connection&) { answerOnce({.err = protocol::kGateDisconnect}); }});
}

}  // namespace rozu
