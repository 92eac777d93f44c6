/*
 * Runs HttpClient, alone and under the Updater, against real loopback sockets. Listener plays back
 * canned responses for the protocol and failure cases, while Process starts an installed web
 * server for the end-to-end ones. Client callbacks arrive only while the scheduler ticks, so the
 * tests start a request and then pump scheduler and file writes in await() until a result is
 * there.
 */
#include "game/update/http_client.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/update/update_fixture.h"

namespace rozu {
namespace {

using namespace std::chrono_literals;

/// A listening socket on a free loopback port.
class Listener {
 public:
  Listener() {
    // Binding to port 0 makes the system choose a free port, which getsockname then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(::bind(socket_, generic, size) == 0 && ::listen(socket_, 4) == 0);
    ::getsockname(socket_, generic, &size);
    port = ntohs(address.sin_port);
  }
  ~Listener() { ::close(socket_); }

  /// Answers one connection on a thread of its own, in small pieces, and closes it.
  std::jthread answer(std::string response) const {
    // The thread uses this object's socket, so the Listener has to outlive it. Declaring the
    // Listener first does that, as a jthread joins when it is destroyed.
    return std::jthread([this, response = std::move(response)] {
      const int peer = ::accept(socket_, nullptr, nullptr);
      char request[1024];
      EXPECT_GT(::recv(peer, request, sizeof request, 0), 0);
      // Sending 5 bytes at a time lets a response arrive split inside lines and chunk sizes.
      // MSG_NOSIGNAL keeps a client that hangs up early from ending the test program with SIGPIPE.
      for (std::size_t at = 0; at < response.size(); at += 5) {
        const std::string piece = response.substr(at, 5);
        ::send(peer, piece.data(), piece.size(), MSG_NOSIGNAL);
      }
      ::close(peer);
    });
  }

  int port = 0;

 private:
  int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

/// Another program, running for as long as this lives.
class Process {
 public:
  explicit Process(std::vector<std::string> words) {
    // posix_spawnp wants a null-terminated array of mutable strings; the pointers stay valid
    // because `words` lives until the constructor returns.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    started = ::posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0;
  }
  ~Process() {
    // Waiting after the signal reaps the child, so no zombie stays and the server has really ended
    // when this returns.
    if (started && ::kill(id_, SIGTERM) == 0) ::waitpid(id_, nullptr, 0);
  }

  bool started = false;

 private:
  pid_t id_ = 0;
};

class HttpClientTest : public testing::Test, protected UpdateFixture {
 protected:
  static std::string urlOf(int port) { return fmt::format("http://127.0.0.1:{}/", port); }

  template <class Result>
  Result await(const std::optional<Result>& result) {
    for (const auto end = std::chrono::steady_clock::now() + 30s; !result && std::chrono::steady_clock::now() < end;) {
      files.deliverWrites();
      scheduler.tick();
      std::this_thread::yield();
    }
    // Throws when 30 seconds passed without a result, which fails the test.
    return result.value();
  }

  Fetched fetch(HttpClient& client, const std::string& url) {
    std::optional<Fetched> result;
    client.get(url, [&](Fetched fetched) { result = std::move(fetched); });
    // The callback must not run inside get(), not even for a url that is refused at once.
    EXPECT_FALSE(result);
    return await(result);
  }

  /// Publishes a large and a small file in the folder that `command` serves, and updates from it.
  void updateFrom(int port, std::vector<std::string> command) {
    content.publish(5, {"ani/big.png", "ani/small.png"});
    content.files["ani/big.png.5"] = std::string(3'000'000, 'x');
    for (const auto& [name, bytes] : content.files) device.ship("site/" + name, bytes);
    // Copied before `command` is moved away, since the messages below still need the name.
    const std::string program = command[0];
    const Process server(std::move(command));
    if (!server.started) {
      // Where everything must pass, a missing server is a missing package, not a reason to skip.
      if (std::getenv("CI") != nullptr) FAIL() << program << " is not installed";
      GTEST_SKIP() << program << " is not installed";
    }

    settings.updateUrl = urlOf(port) + "site";
    // The server needs time to open its port, so the first fetches may be refused; 600 tries with
    // 50 ms between them allow at least 30 seconds.
    for (int tries = 0; tries < 600 && fetch(http, settings.contentUrl("ruvedirido.rev")).error; ++tries) {
      std::this_thread::sleep_for(50ms);
    }
    Updater updater(files, http, settings);
    std::optional<UpdateError> result;
    updater.update({}, [&](const UpdateError& error) { result.emplace(error); });
    EXPECT_EQ(await(result), std::nullopt);
    // Compared inside EXPECT_TRUE so that a mismatch does not print three million bytes.
    EXPECT_TRUE(device.stored("cache2/ani/big.png") == content.files["ani/big.png.5"]);
    EXPECT_EQ(device.stored("cache2/ani/small.png"), content.files["ani/small.png.5"]);
    // Only the code is compared because the reason after it is the server's own wording.
    EXPECT_TRUE(fetch(http, urlOf(port) + "absent").error.value_or("").starts_with("404 "));
  }

  // Declared before the client, which is built on its root and must be destroyed first.
  base::Scheduler scheduler;
  HttpClient http{scheduler.root()};
};

TEST_F(HttpClientTest, TheUpdaterStoresChunkedBodies) {
  const auto chunked = [](std::string_view body) {
    // Splits the body into a chunk of one byte and a chunk with the rest, sized in hexadecimal: 27
    // bytes become chunks of 1 and 1a.
    return fmt::format("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n{}\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                       body[0], body.size() - 1, body.substr(1));
  };
  content.publish(5, {"ani/a.png"});
  const Listener listener;
  const std::jthread server([&] {
    for (const char* name : {"ruvedirido.rev", "ruvedirido.idx.5", "ani/a.png.5"}) {
      // The returned jthread is a temporary and joins at the end of the statement, so the answers
      // go out strictly in this order: revision, index, file.
      listener.answer(chunked(content.files.at(name)));
    }
  });
  settings.updateUrl = urlOf(listener.port);
  Updater updater(files, http, settings);
  std::optional<UpdateError> result;
  updater.update({}, [&](const UpdateError& error) { result.emplace(error); });
  EXPECT_EQ(await(result), std::nullopt);
  EXPECT_EQ(device.stored("cache2/ani/a.png"), content.files.at("ani/a.png.5"));

  const double speed = http.getDownloadSpeed();
  EXPECT_GT(speed, 0);
  // No data arrives during this run, so the reported speed drops by a fifth instead of falling to
  // zero.
  scheduler.run(1);
  EXPECT_DOUBLE_EQ(http.getDownloadSpeed(), speed * 0.8);
}

TEST_F(HttpClientTest, EveryFailureReachesTheCallback) {
  EXPECT_EQ(fetch(http, "https://a/").error, "Invalid url: https://a/");
  // The temporary closes its socket at the end of the statement, which leaves a port number that
  // nobody listens on.
  const int closedPort = Listener().port;
  EXPECT_EQ(fetch(http, urlOf(closedPort)).error, "Connection refused");

  const Listener listener;
  const std::jthread cutShort = listener.answer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc");
  EXPECT_EQ(fetch(http, urlOf(listener.port)).error, "Incomplete response.");

  const Listener hostile;
  const std::jthread endless = hostile.answer("HTTP/1.1 200 OK\r\nX-Padding: " + std::string(100'000, 'x'));
  EXPECT_EQ(fetch(http, urlOf(hostile.port)).error, "Response line too long.");

  HttpClient impatient(scheduler.root(), 2);
  // No thread accepts on `listener` any more, but the system still completes the connection from
  // its backlog. The client is connected and waits for an answer until its limit of 2 runs out.
  EXPECT_EQ(fetch(impatient, urlOf(listener.port)).error, "Timed out.");
}

TEST_F(HttpClientTest, TheUpdaterWorksAgainstPythonsServer) {
  const int port = Listener().port;
  updateFrom(port, {"python3", "-m", "http.server", "-b", "127.0.0.1", "-d", device.package(), std::to_string(port)});
}

TEST_F(HttpClientTest, TheUpdaterWorksAgainstNginx) {
  const int port = Listener().port;
  // Without a daemon or master process the spawned process is the server itself, so Process can
  // stop it with one signal. Doubled braces are literal for fmt; the single pair takes the port.
  // The temporary paths are relative and so stay inside the package folder given with -p.
  device.ship("nginx.conf", fmt::format(R"(daemon off; master_process off; pid nginx.pid; events {{}}
      http {{ access_log off; client_body_temp_path t; proxy_temp_path t; fastcgi_temp_path t; uwsgi_temp_path t;
              scgi_temp_path t; server {{ listen 127.0.0.1:{}; root .; }} }})",
                                        port));
  updateFrom(port, {"nginx", "-p", device.package(), "-c", "nginx.conf", "-e", "stderr"});
}

}  // namespace
}  // namespace rozu
