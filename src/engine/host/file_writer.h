#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/host/files.h"

namespace kivo {

/// One thread that makes changes to files, one job after another in the order handed over. What each job touched is
/// kept for the watcher, who lives on the game's thread, and told before the job's completion runs there.
class FileWriter {
 public:
  using Job = std::function<void(const FileChanges& changes)>;

  explicit FileWriter(const Files& files);
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  /// Finishes every job handed over, so that nothing that the game meant to store is lost; drops the completions.
  ~FileWriter();

  void post(Job job, std::function<void()> done);
  /// Tells `watcher` what the finished jobs touched, then runs their completions, in order, on the calling thread.
  void deliver(const Files::Watcher& watcher);
  /// Returns once no job is waiting or running.
  void awaitIdle();
  /// No job is waiting, running, or finished with its completion still to run.
  [[nodiscard]] bool empty();

 private:
  struct Task {
    Job job;
    std::function<void()> done;
    std::vector<std::filesystem::path> touched;
  };

  void work();

  const Files& files_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Task> waiting_;
  std::deque<Task> finished_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace kivo
