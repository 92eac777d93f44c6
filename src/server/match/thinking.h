#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "server/match/computer_player.h"

namespace server {

/// Where the computers choose their shots (`decide`), which takes each of them up to a few milliseconds.
class Thinking {
 public:
  /// A choice for the question of `turn` in match `match`.
  struct Answer {
    std::int64_t match = 0;
    std::int64_t turn = 0;
    protocol::Hit shot;
  };

  virtual ~Thinking() = default;
  virtual void ask(std::int64_t match, std::int64_t turn, ComputerQuestion question) = 0;
  /// Those that are ready, to the thread that asks.
  [[nodiscard]] virtual std::vector<Answer> answers() = 0;
  /// All that were asked for, once they are ready.
  [[nodiscard]] virtual std::vector<Answer> allAnswers() = 0;
};

/// Decides each question as it is asked, on the caller's thread, so that a stepped server always goes the same way.
class ThinkingAtOnce final : public Thinking {
 public:
  void ask(std::int64_t match, std::int64_t turn, ComputerQuestion question) override;
  [[nodiscard]] std::vector<Answer> answers() override;
  [[nodiscard]] std::vector<Answer> allAnswers() override { return answers(); }

 private:
  std::vector<Answer> answers_;
};

/// Decides on threads of its own, in the order asked, so that the thread which answers the players only hands over
/// copies and takes the answers back.
class ThinkingAside final : public Thinking {
 public:
  explicit ThinkingAside(std::size_t threads);
  /// Waits for the questions under way; those not yet begun are dropped.
  ~ThinkingAside() override;
  ThinkingAside(const ThinkingAside&) = delete;
  ThinkingAside& operator=(const ThinkingAside&) = delete;

  void ask(std::int64_t match, std::int64_t turn, ComputerQuestion question) override;
  [[nodiscard]] std::vector<Answer> answers() override;
  [[nodiscard]] std::vector<Answer> allAnswers() override;
  /// What one of the threads failed with, if one did: a question it was asked then goes unanswered.
  [[nodiscard]] std::exception_ptr failure();

 private:
  struct Question {
    std::int64_t match = 0;
    std::int64_t turn = 0;
    ComputerQuestion question;
  };

  void work();

  std::mutex mutex_;
  std::condition_variable asked_;
  std::condition_variable answered_;
  std::deque<Question> questions_;
  std::size_t deciding_ = 0;
  std::vector<Answer> answers_;
  std::exception_ptr failure_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace server
