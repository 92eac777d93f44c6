#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/options.h"
#include "support/paths.h"

namespace support {

/// A real rozu-server on free ports, listening by the time this is made and killed when it is destroyed.
class ServerProcess {
 public:
  /// `descriptors`, if given, is all that the server may open. Its log goes to `log`, if given.
  explicit ServerProcess(const std::filesystem::path& dataDir, rlim_t descriptors = 0,
                         const std::filesystem::path& log = {}) {
    const std::string program = buildDir() / "bin" / "rozu-server";
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork");
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const rlimit files{.rlim_cur = descriptors, .rlim_max = descriptors};
      if (descriptors > 0) setrlimit(RLIMIT_NOFILE, &files);
      dup2(output[1], STDOUT_FILENO);
      if (!log.empty()) dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDERR_FILENO);
      execl(program.c_str(), "rozu-server", "--data", dataDir.c_str(), "--gate-port", "0", "--game-port", "0",
            "--content-port", "0", nullptr);
      _exit(127);
    }
    close(output[1]);
    std::FILE* line = fdopen(output[0], "r");
    const int found =
        std::fscanf(line, R"({"gate":%hu,"game":%hu,"content":%hu})", &ports.gate, &ports.game, &ports.content);
    std::fclose(line);
    if (found != 3) throw std::runtime_error("rozu-server did not start");
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    if (ended_) return;
    kill();
    waitpid(pid_, nullptr, 0);
  }

  /// Safe from any thread, until it has ended.
  void kill() const { ::kill(pid_, SIGKILL); }

  /// Waits up to `most` for it to end by itself. Its exit status, or -1 if a signal ended it; nothing if it runs on.
  std::optional<int> awaitExit(std::chrono::milliseconds most) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  [[nodiscard]] pid_t pid() const { return pid_; }

  server::Ports ports;

 private:
  pid_t pid_ = 0;
  bool ended_ = false;
};

}  // namespace support
