#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kivo {

/// Work that is done once, by whichever thread gets to it first.
class DecodeJob {
 public:
  explicit DecodeJob(std::function<void()> work) : work_(std::move(work)) {}

  /// Does the work, or waits for the thread that is doing it.
  void finish();
  /// After this the work is not running and never will. Its owner calls it before going away.
  void cancel();
  /// Makes sure that the work never runs, unless a thread has begun it already. False when one has.
  bool withdraw();
  [[nodiscard]] bool finished() const { return finished_; }

 private:
  std::function<void()> work_;
  std::once_flag once_;
  std::atomic<bool> begun_ = false;
  std::atomic<bool> finished_ = false;
};

/// The threads on which pictures and sounds are decoded, begun in the order that they were posted.
class Decoder {
 public:
  enum class Mode {
    Background,
    /// No thread: nothing is decoded until it is needed, and no test depends on how long that takes.
    OnDemand,
  };

  explicit Decoder(Mode mode);
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder();

  /// False when the job is left to its owner. An urgent job goes before all that are not.
  bool post(std::shared_ptr<DecodeJob> job, bool urgent = false);
  /// Waits until a job that the threads took has finished, or until `deadline`.
  void awaitProgress(std::chrono::steady_clock::time_point deadline);
  /// False when every job is left to its owner.
  [[nodiscard]] bool inBackground() const { return !threads_.empty(); }

 private:
  [[nodiscard]] std::shared_ptr<DecodeJob> waitForJob();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable progress_;
  std::deque<std::shared_ptr<DecodeJob>> jobs_;
  /// How many of `jobs_` go before the rest.
  std::size_t urgent_ = 0;
  std::uint64_t finished_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace kivo
