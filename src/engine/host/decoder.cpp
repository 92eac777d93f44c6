#include "engine/host/decoder.h"

#include <utility>

#include <SDL_thread.h>

namespace kivo {

void DecodeJob::finish() {
  std::call_once(once_, [this] {
    if (begun_.exchange(true)) return;
    work_();
    finished_ = true;
  });
}

bool DecodeJob::withdraw() { return !begun_.exchange(true); }

void DecodeJob::cancel() {
  std::call_once(once_, [] {});
}

namespace {

/// A new screen's pictures are decoded while it is built, and the game's thread takes its share of them when it first
/// draws; more threads would only take cores from the software renderer.
constexpr int kThreads = 2;

}  // namespace

Decoder::Decoder(Mode mode) {
  if (mode == Mode::OnDemand) return;
  for (int i = 0; i < kThreads; ++i) {
    threads_.emplace_back([this] {
      while (const auto job = waitForJob()) {
        job->finish();
        {
          const std::scoped_lock lock(mutex_);
          ++finished_;
        }
        progress_.notify_all();
      }
      SDL_TLSCleanup();  // SDL keeps a last error for each thread, and frees it only for threads of its own.
    });
  }
}

Decoder::~Decoder() {
  if (threads_.empty()) return;
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

bool Decoder::post(std::shared_ptr<DecodeJob> job, bool urgent) {
  if (threads_.empty()) return false;
  const std::scoped_lock lock(mutex_);
  if (urgent) {
    jobs_.insert(jobs_.begin() + static_cast<std::ptrdiff_t>(urgent_++), std::move(job));
  } else {
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return true;
}

void Decoder::awaitProgress(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  const std::uint64_t seen = finished_;
  progress_.wait_until(lock, deadline, [&] { return stopping_ || finished_ != seen; });
}

std::shared_ptr<DecodeJob> Decoder::waitForJob() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
  if (stopping_) return nullptr;
  auto job = std::move(jobs_.front());
  jobs_.pop_front();
  if (urgent_ > 0) --urgent_;
  return job;
}

}  // namespace kivo
