#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace rozu {

/// Stands between a client and a server on a loopback port, and is polled by its test with the test's own time. It
/// forwards each link both ways after `delay`, or keeps it open and lets nothing through, as a network that has gone
/// away does.
class LinkProxy {
 public:
  explicit LinkProxy(std::uint16_t target);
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

  /// Each way.
  double delay = 0;
  int accepted = 0;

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

  std::uint16_t target_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::vector<std::unique_ptr<Link>> links_;
  /// Server ends of swallowed links, which are never closed before the proxy is.
  std::vector<int> held_;
};

}  // namespace rozu
