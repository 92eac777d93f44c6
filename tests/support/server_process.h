#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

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
  /// `descriptors`, if given, is all that the server may open.
  explicit ServerProcess(const std::filesystem::path& dataDir, rlim_t descriptors = 0) {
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
    kill();
    waitpid(pid_, nullptr, 0);
  }

  /// Safe from any thread.
  void kill() const { ::kill(pid_, SIGKILL); }
  [[nodiscard]] pid_t pid() const { return pid_; }

  server::Ports ports;

 private:
  pid_t pid_ = 0;
};

}  // namespace support
