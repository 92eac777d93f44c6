/*
 * Answers questions either on the caller's thread or through a queue that worker threads empty.
 * There `mutex_` guards the queue, the answers, the count under way, the failure and the stopping
 * flag, but is released while a shot is decided. `asked_` wakes workers, `answered_` whoever waits
 * in `allAnswers`.
 */
#include "server/match/thinking.h"

#include <exception>
#include <optional>

namespace server {

void ThinkingAtOnce::ask(std::int64_t match, std::int64_t turn, ComputerQuestion question) {
  answers_.push_back({match, turn, decide(question)});
}

std::vector<Thinking::Answer> ThinkingAtOnce::answers() { return std::exchange(answers_, {}); }

ThinkingAside::ThinkingAside(std::size_t threads) {
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

ThinkingAside::~ThinkingAside() {
  {
    // Without the lock, a worker that had just tested the flag but not yet slept would miss the
    // wake-up, and `join` would hang.
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  asked_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void ThinkingAside::ask(std::int64_t match, std::int64_t turn, ComputerQuestion question) {
  {
    const std::scoped_lock lock(mutex_);
    questions_.push_back({match, turn, std::move(question)});
  }
  asked_.notify_one();
}

std::vector<Thinking::Answer> ThinkingAside::answers() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(answers_, {});
}

std::vector<Thinking::Answer> ThinkingAside::allAnswers() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the last questions may have been taken off it and still be in a
  // worker's hands.
  answered_.wait(lock, [this] { return questions_.empty() && deciding_ == 0; });
  return std::exchange(answers_, {});
}

std::exception_ptr ThinkingAside::failure() {
  const std::scoped_lock lock(mutex_);
  return failure_;
}

void ThinkingAside::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    asked_.wait(lock, [this] { return stopping_ || !questions_.empty(); });
    if (stopping_) return;
    Question next = std::move(questions_.front());
    questions_.pop_front();
    ++deciding_;
    lock.unlock();
    std::optional<protocol::Hit> shot;
    std::exception_ptr failure;
    try {
      shot = decide(next.question);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    --deciding_;
    // A fault here is the server's, which whoever runs it learns from `failure`.
    if (failure && !failure_) failure_ = failure;
    // With several threads a later question may finish first, so answers are told apart by match
    // and turn, not position.
    if (shot) answers_.push_back({next.match, next.turn, *shot});
    answered_.notify_all();
  }
}

}  // namespace server
