// The game server's end of a connection: bytes from a new guest, through the real commands. Everything the server
// says back must be frames that a client can read.
//
// Opening a server reads every configuration, which would take most of the time of a run, so one server serves all
// runs. Each run brings a new player, who leaves at its end: a match, a challenge or a queue that it leaves behind must
// be cleared up like any other. The first guest, 1001, stays for all of them, to be befriended and challenged.
#include "base/disk.h"
#include "base/wall_clock.h"
#include "fuzz.h"
#include "protocol/messages/user.h"
#include "protocol/pack.h"
#include "server/game_server.h"
#include "server/world.h"
#include "support/paths.h"

namespace {

/// The server's side of a connection, writing down what is sent.
struct Wire final : server::Link {
  void send(std::string_view bytes) override {
    if (!finished) sent += bytes;
  }
  void answer(std::string_view bytes) override { send(bytes); }
  void finish() override { finished = true; }
  void close() override { finished = true; }
  void loggedIn() override {}
  [[nodiscard]] std::string localAddress() const override { return "127.0.0.1"; }
  [[nodiscard]] std::string peerAddress() const override { return "127.0.0.1"; }

  std::string sent;
  bool finished = false;
};

/// A player with a connection of their own, logged in as a new guest.
struct Player {
  explicit Player(server::World& world) : receiver(server::gameService(world, 1).accept(wire)) {
    receiver->receive(protocol::packRequest(1, protocol::UserGuest{}));
  }

  /// Every frame is whole and reads as JSON with a command.
  void checkSent() const {
    protocol::FrameParser parser(std::string::npos);
    parser.push(wire->sent);
    while (parser.poll()) {
    }
    fuzz::check(!parser.error(), "the server sent bytes that are no frame");
  }

  std::shared_ptr<Wire> wire = std::make_shared<Wire>();
  std::unique_ptr<server::Receiver> receiver;
};

struct Server {
  base::TempDir folder;
  base::SteppedClock clock;
  server::World world{{.dataDir = folder.path(),
                       .resourceDir = support::sourceDir() / "assets",
                       .contentDir = folder.path() / "content",
                       .sandbox = true},
                      clock,
                      1};
  Player other{world};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Server server;
  server::World& world = server.world;
  base::SteppedClock& clock = server.clock;
  Player player(world);
  for (const std::string_view piece : fuzz::pieces(fuzz::bytesOf(data, size))) {
    if (player.wire->finished) break;
    player.receiver->receive(piece);
    clock.advance(0.5);
    world.tick();
  }
  player.receiver->closed();
  for (int second = 0; second < 20; ++second) {
    clock.advance(1);
    world.tick();
  }
  player.checkSent();
  server.other.checkSent();
  server.other.wire->sent.clear();
  return 0;
}
