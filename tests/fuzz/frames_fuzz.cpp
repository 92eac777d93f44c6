// The client's end of a connection: frames cut anywhere, then every push and reply that it reads from them.
#include "fuzz.h"
#include "game/net/queued_move.h"
#include "protocol/frame.h"
#include "protocol/match_record.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/moves.h"
#include "protocol/messages/play.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/session.h"
#include "protocol/player_record.h"

namespace {

/// A table that takes whatever it is told.
struct AnyMatch final : rozu::AttachedMatch {
  // The fixed answers of this table let a move play without a real match behind it, whatever the
  // move asks.
  [[nodiscard]] rozu::GameStatus status() const override { return rozu::GameStatus::Wait; }
  [[nodiscard]] int current() const override { return protocol::kOpponent; }
  void otherHit(const protocol::Hit& /*shot*/) override {}
  void otherFreeBall(protocol::FreeBall /*spot*/) override {}
  void otherTechBall(protocol::TechBall /*spin*/) override {}
  void otherDragSubline(protocol::MoveSubline /*aim*/) override {}
  void otherUseSkill(int /*id*/) override {}
  void otherSelectBall(int /*id*/) override {}
  void otherSelectHole(int /*id*/) override {}
  void talk(int /*id*/) override {}
  // Unlike its neighbours, which drop what they are given, this one has the state written out and
  // read back.
  void updateGame(const protocol::MatchState& state) override { fuzz::checkRoundTrip(state, "a match state"); }
  void turn(int /*player*/) override {}
  void foul(std::optional<int> /*tipId*/) override {}
  void select(int /*color*/) override {}
  void win() override {}
  void lose() override {}
  void gameTip(int /*tipId*/) override {}
  void gameLockTip(int /*tipId*/) override {}
  void reLine() override {}
  // The callback runs at once, so whatever a move does after leaving happens within the same
  // play() call.
  void leaveGame(std::function<void()> left) override { left(); }
};

// Tries the same fields as each of the listed types. The null pointer only carries the type into
// the lambda and is never read; a type that the fields do not fit is skipped.
template <class... Types>
void readAs(protocol::JsonView fields) {
  const auto readOne = [fields]<class T>(T*) {
    if (const auto value = protocol::decodeAs<T>(fields, protocol::Fit::Partial))
      fuzz::checkRoundTrip(*value, "a push");
  };
  (readOne(static_cast<Types*>(nullptr)), ...);
}

// Sends one message down two paths: first to the move readers of its command, then through readAs,
// which ignores the command, so that a few inputs reach many decoders.
void read(const protocol::Message& message) {
  AnyMatch match;
  for (const rozu::MoveReader& reader : rozu::moveReaders()) {
    if (reader.cmd != message.cmd) continue;
    // A reader may give no move for these fields, and then there is nothing to play.
    if (auto move = reader.read(message.fields())) move->play(match);
  }
  readAs<protocol::GateAnswer, protocol::Kick, protocol::AddAchievement, protocol::Talk, protocol::FriendGameApply,
         protocol::FriendGameApply2, protocol::Reply, protocol::ReplyWith<protocol::MatchState>,
         protocol::ReplyWith<protocol::OwnRecord>>(message.fields());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One parser takes all the pieces, since a frame cut by one boundary is completed by a later
  // push.
  protocol::FrameParser parser;
  for (const std::string_view piece : fuzz::pieces(fuzz::bytesOf(data, size))) {
    parser.push(piece);
    // A single piece can complete several short frames, so the parser is emptied before the next
    // push.
    while (const auto message = parser.poll()) {
      fuzz::check(!parser.error(), "a message after an error");
      read(*message);
    }
  }
  return 0;
}
