/*
 * Answers Graph requests and picture downloads from a local directory of people, with a short
 * delay in place of the network. A request is either looked up directly or, for the friends list,
 * completed with answers from the game server about the other profiles. The directory is loaded
 * once and then kept, which lets other code hold pointers to its people. Picture addresses are
 * built and recognised by the same helper, so both sides agree on their form.
 */
#include "game/services/sandbox/graph_server.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/framework/async.h"
#include "game/net/requests/user.h"
#include "game/services/facebook/graph.h"
#include "game/shell/data_file.h"

namespace rozu::sandbox {
namespace {

constexpr std::string_view kPictureHost = "pictures.sandbox.invalid";

// lookUp hands out the https form, while get matches only the http form of the same address.
std::string addressOf(const Person& person, std::string_view scheme) {
  return fmt::format("{}://{}/sandbox_{}.png", scheme, kPictureHost, person.id);
}

}  // namespace

std::string pictureOf(const Person& person) { return fmt::format("res://sandbox/people/{}.png", person.id); }

const protocol::sandbox::Directory& GraphServer::directory() {
  using protocol::sandbox::Directory;
  if (!directory_) directory_ = readDataFile<Directory>(environment_.files, fmt::format("res://{}", Directory::kFile));
  return *directory_;
}

void GraphServer::answer(const Person& me, const GraphRequest& request, FacebookSdk::OnGraph onCompleted) {
  // me is captured by reference and must outlive the delay, whereas the request is copied.
  agent_.setTimeout(kLatency, [this, &me, request, onCompleted = std::move(onCompleted)] {
    if (request.method != "GET") return onCompleted(std::nullopt);
    request.path == "/me/friends" ? listFriends(me, onCompleted) : onCompleted(lookUp(me, request.path));
  });
}

std::optional<std::string> GraphServer::lookUp(const Person& me, std::string_view path) {
  if (path == "/me") return protocol::toJson(graph::Person{me.id, me.name});
  // The game publishes no scores, so only the stock friends have any.
  if (path == "/me/scores") return protocol::toJson(graph::Scores{});
  if (path == fmt::format("/{}/scores", kApplicationId)) {
    graph::Scores scores;
    for (const Person& person : directory().friends) {
      if (person.game) scores.data.push_back({.user = {person.id, person.name}, .score = person.game->score});
    }
    return protocol::toJson(scores);
  }
  // "/42/picture" splits into an empty step, "42" and "picture", hence three steps with the id in
  // the middle. Any other path, or an unknown id, counts as a failed request.
  const auto steps = base::split(path, '/');
  const Person* person = steps.size() == 3 && steps[2] == "picture" ? directory().find(steps[1]) : nullptr;
  if (person == nullptr) return std::nullopt;
  return protocol::toJson(graph::Picture{{addressOf(*person, "https")}});
}

// Another profile has the game once somebody has played as it, which only the game server knows.
void GraphServer::listFriends(const Person& me, const FacebookSdk::OnGraph& onCompleted) {
  // Shared, since the server's replies fill in the rows after this function has returned.
  const auto friends = std::make_shared<graph::Friends>();
  for (const Person& person : directory().friends) {
    friends->data.push_back({person.id, person.name, person.game.has_value()});
  }
  std::vector<std::size_t> profiles;
  for (const Person& person : directory().profiles) {
    if (person.id == me.id) continue;
    // Remembers the row that the next push_back will fill. With five friends, the first other
    // profile gets row 5.
    profiles.push_back(friends->data.size());
    friends->data.push_back({person.id, person.name});
  }

  const auto askServer = [this, friends](std::size_t row, const kivo::async::Done& done) {
    environment_.players.getFBUserInfo(friends->data[row].id, [friends, row, done](const protocol::PlayerReply& reply) {
      friends->data[row].installed = !reply.err;
      // Reported without an error even when the reply has one, so a failed lookup marks only its
      // own row as not installed.
      done();
    });
  };
  kivo::async::each(profiles, askServer,
                    [friends, onCompleted](const kivo::async::Error&) { onCompleted(protocol::toJson(*friends)); });
}

void GraphServer::get(std::string url, std::function<void(Fetched)> onData) {
  // Addresses on other hosts go to the real fetcher, without the added delay.
  if (!url.starts_with(fmt::format("http://{}/", kPictureHost))) {
    return environment_.http.get(std::move(url), std::move(onData));
  }
  Fetched fetched{.content = {}, .error = "404 Not Found"};
  for (const auto* people : {&directory().profiles, &directory().friends}) {
    for (const Person& person : *people) {
      if (url != addressOf(person, "http")) continue;
      // The assignment replaces the whole result, error included. If the picture file cannot be
      // read, the 404 stands.
      if (auto bytes = environment_.files.read(pictureOf(person))) fetched = {std::move(*bytes)};
    }
  }
  agent_.setTimeout(kLatency, [fetched, onData = std::move(onData)] { onData(fetched); });
}

}  // namespace rozu::sandbox
