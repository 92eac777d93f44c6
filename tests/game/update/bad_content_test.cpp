/*
 * Updates a game from a local server that can damage what it sends, and checks what the game then
 * reads. The fixture ships revision 1 of three files and the server offers revision 2. Each run
 * builds a new scheduler, client, updater and resource filter over the same device, so the second
 * run starts from what the first left behind. Damaged downloads have to give way to the shipped
 * copies and be fetched again by the next update.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/agent.h"
#include "base/disk.h"
#include "engine/framework/resource_filter.h"
#include "game/shell/data_file.h"
#include "game/table/rules/level_table.h"
#include "game/update/http_client.h"
#include "game/update/revision_index.h"
#include "game/update/update_fixture.h"
#include "game/update/update_stages.h"
#include "support/paths.h"

namespace rozu {
namespace {

using namespace std::chrono_literals;

/// A content server over real sockets that answers each path as it is told to, until it goes.
class ContentPeer {
 public:
  using Answer = std::function<std::string(const std::string& path)>;

  explicit ContentPeer(Answer answer) : answer_(std::move(answer)) {
    // The port is left at 0, so the system picks a free one and getsockname reads it back. The
    // thread starts last, when the socket is already listening.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(::bind(socket_, generic, size) == 0 && ::listen(socket_, 8) == 0);
    ::getsockname(socket_, generic, &size);
    port = ntohs(address.sin_port);
    thread_ = std::jthread([this] { serve(); });
  }
  // The shutdown makes the blocked accept fail, which ends serve(). The descriptor is closed only
  // after the join, so the thread cannot call accept on a number that has been reused.
  ~ContentPeer() {
    ::shutdown(socket_, SHUT_RDWR);
    thread_.join();
    ::close(socket_);
  }
  // The thread holds `this` and the object owns its descriptor, so a copy would serve the wrong
  // object and close the socket twice.
  ContentPeer(const ContentPeer&) = delete;
  ContentPeer& operator=(const ContentPeer&) = delete;

  int port = 0;

 private:
  void serve() {
    // The loop step closes each connection after its answer; for a response without a length, that
    // close is what marks the end.
    for (int peer = 0; (peer = ::accept(socket_, nullptr, nullptr)) >= 0; ::close(peer)) {
      std::string request(2048, '\0');
      request.resize(static_cast<std::size_t>(std::max<ssize_t>(::recv(peer, request.data(), request.size(), 0), 0)));
      const std::size_t start = request.find(' ') + 1;
      // Cuts the path out of the request line without its leading slash: in "GET /a.json.2
      // HTTP/1.1" `start` is 4, the next space is at 13, and the 8 characters from 5 are
      // "a.json.2".
      const std::string response = answer_(request.substr(start + 1, request.find(' ', start) - start - 1));
      ::send(peer, response.data(), response.size(), MSG_NOSIGNAL);
    }
  }

  Answer answer_;
  int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  std::jthread thread_;
};

std::string sized(std::string_view body) {
  return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

class BadContentTest : public testing::Test, protected UpdateFixture {
 protected:
  BadContentTest() {
    // The package ships revision 1 of a data table, a configuration and a lesson; the server has revision 2.
    const std::map<std::string_view, std::string_view> shipped = {
        {kTable, R"(["one"])"}, {kConfig, R"({"b": 1})"}, {kLesson, lesson}};
    RevisionIndex installed{{"ruvedirido.idx", 1}};
    for (const auto& [path, text] : shipped) {
      device.ship(path, text);
      installed[std::string(path)] = 1;
      // The index itself is not listed here; its new revision reaches the game through
      // ruvedirido.rev.
      offered_[std::string(path)] = 2;
    }
    device.ship("ruvedirido.idx", formatIndex(installed));
    device.ship("local.index", formatIndex(installed));
  }

  /// Starts the game, updates once from a server that answers so, and lets the game read the three files.
  void startAndUpdate(bool badDay) {
    // Declared first so that it is destroyed last, after the client and updater that talk to it.
    // It calls answer() on its own thread.
    const ContentPeer server([this, badDay](const std::string& path) { return answer(path, badDay); });
    settings.updateUrl = fmt::format("http://127.0.0.1:{}/", server.port);
    base::Scheduler scheduler;
    HttpClient http(scheduler.root());
    Updater updater(files, http, settings);
    kivo::ResourceFilter resources(files);
    preferDownloads(resources);
    // Lets the filter hand a downloaded file back to the updater, so that a read can fall back to
    // the shipped copy.
    resources.setSetAside([&](const kivo::Resolved& file) { return updater.setAside(file); });

    std::optional<UpdateError> result;
    updater.update({}, [&](const UpdateError& error) { result.emplace(error); });
    // Nothing here blocks: file writes and network events advance only through these calls, for at
    // most 30 seconds.
    for (const auto end = std::chrono::steady_clock::now() + 30s; !result && std::chrono::steady_clock::now() < end;) {
      files.deliverWrites();
      scheduler.tick();
      std::this_thread::yield();
    }
    // The outer optional says that the callback ran, the inner one that it brought no error. This
    // holds on a bad day too: damaged content does not make the update fail.
    ASSERT_TRUE(result);
    ASSERT_EQ(*result, std::nullopt);

    table = findDataFile<std::vector<std::string>>(files, fmt::format("res://{}", kTable));
    config = findDataFile<std::map<std::string, int>>(files, fmt::format("res://{}", kConfig));
    level = loadLesson(files, 1, 1);
    // Finishes pending file work before the caller looks at the device.
    files.settleWrites();
  }

  std::string answer(const std::string& path, bool badDay) {
    const std::map<std::string, std::string> published = {{"ruvedirido.rev", "2\n"},
                                                          {"ruvedirido.idx.2", formatIndex(offered_)},
                                                          {fmt::format("{}.2", kTable), std::string(kTable2)},
                                                          {fmt::format("{}.2", kConfig), std::string(kConfig2)},
                                                          {fmt::format("{}.2", kLesson), lesson2}};
    const auto file = published.find(path);
    if (file == published.end()) return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    std::string body = file->second;
    if (!badDay) return sized(body);
    if (path.starts_with(kTable)) {
      // Without a length, and cut at another place each time.
      return "HTTP/1.1 200 OK\r\n\r\n" + body.substr(0, body.size() / 2 + cuts_++);
    }
    // The reversed text keeps its length, so only parsing it can show the damage.
    if (path.starts_with(kConfig)) std::ranges::reverse(body);
    // sized() announces the shortened length, so the transfer itself looks complete.
    if (path.starts_with(kLesson)) body.resize(body.size() / 2);
    return sized(body);
  }

  static constexpr std::string_view kTable = "data/tips/a.json";
  static constexpr std::string_view kConfig = "data/config/b.json";
  static constexpr std::string_view kLesson = "data/school/1_1.json";
  static constexpr std::string_view kTable2 = R"(["one", "two"])";
  static constexpr std::string_view kConfig2 = R"({"b": 2})";

  const std::string lesson = base::readFile(support::sourceDir() / "assets" / kLesson).value();
  // One more line break changes the bytes but not the level, so the stored file shows which
  // revision arrived while the parsed level stays equal.
  const std::string lesson2 = lesson + "\n";
  std::optional<std::vector<std::string>> table;
  std::optional<std::map<std::string, int>> config;
  std::optional<LevelTable> level;

 private:
  RevisionIndex offered_;
  // Atomic because the server's thread counts it up.
  std::atomic<std::size_t> cuts_ = 0;
};

// On a bad day the server cuts a body that has no length, garbles one of the right length and serves a damaged
// lesson: the game goes on with the shipped copies, and the next update heals all three.
TEST_F(BadContentTest, TheShippedCopiesServeUntilTheNextUpdateHealsTheFiles) {
  const std::string shippedLesson = levelToJson(parseLevel(lesson).value());
  startAndUpdate(true);
  EXPECT_EQ(table, (std::vector<std::string>{"one"}));
  EXPECT_EQ(config, (std::map<std::string, int>{{"b", 1}}));
  ASSERT_TRUE(level);
  EXPECT_EQ(levelToJson(*level), shippedLesson);
  // The damaged downloads must be gone from the cache, not merely passed over.
  for (const std::string_view path : {kTable, kConfig, kLesson}) {
    EXPECT_EQ(device.stored(fmt::format("cache2/{}", path)), std::nullopt) << path;
  }

  startAndUpdate(false);
  EXPECT_EQ(table, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(config, (std::map<std::string, int>{{"b", 2}}));
  EXPECT_EQ(device.stored(fmt::format("cache2/{}", kLesson)), lesson2);
  ASSERT_TRUE(level);
  EXPECT_EQ(levelToJson(*level), shippedLesson);
}

}  // namespace
}  // namespace rozu
