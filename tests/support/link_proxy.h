#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rozu {

/// Stands between a client and a server on a loopback port, and is polled by its test with the test's own time. It
/// forwards each link both ways after `delay`, or keeps it open and lets nothing through, as a network that has gone
/// away does.
class LinkProxy {
 public:
  /// Listens on `address`, at `port` or any free one, and forwards to `target` on 127.0.0.1.
  explicit LinkProxy(std::uint16_t target, const std::string& address = "127.0.0.1", std::uint16_t port = 0);
  LinkProxy(const LinkProxy&) = delete;
  LinkProxy& operator=(const LinkProxy&) = delete;
  ~LinkProxy();

  void poll(double now);

  [[nodiscard]] std::uint16_t port() const { return port_; }
  /// Links that are open at both ends.
  [[nodiscard]] int open() const;
  /// The links open now let nothing through any more, either way, and when the client closes one the server is not
  /// told. Later ones are carried.
  void swallowOpenLinks();
  /// The network goes away until `restore`: the links open now and every link opened meanwhile let nothing through,
  /// then or ever, and the server hears of none of the new ones. A client's connect still completes, as it does when
  /// the phone's new network has not yet found its way.
  void cutOff();
  /// Links opened from now on are carried again.
  void restore();
  [[nodiscard]] bool isCutOff() const { return cutOff_; }

  /// Each way.
  double delay = 0;
  int accepted = 0;
  /// Edits each chunk that a server sends before it is carried.
  std::function<void(std::string& bytes)> editDown;

 private:
  struct Chunk {
    double due;
    std::string bytes;
  };
  struct Way {
    int from = -1;
    int to = -1;
    std::deque<Chunk> queue;
    bool swallowing = false;
    /// From the server to the client.
    bool isDown = false;
  };
  struct Link {
    int client = -1;
    int server = -1;
    Way up;
    Way down;
  };

  /// False once the link has closed.
  bool carry(Way& way, double now) const;
  static void close(Link& link);
  static void swallow(Link& link);

  std::uint16_t target_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  bool cutOff_ = false;
  std::vector<std::unique_ptr<Link>> links_;
  /// Server ends of swallowed links, which are never closed before the proxy is.
  std::vector<int> held_;
};

}  // namespace rozu
