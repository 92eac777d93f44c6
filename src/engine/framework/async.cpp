/*
 * Runs callback steps side by side or in turn. Shared state, held by the callbacks given to the
 * steps, carries the flow's `Finish`, which is emptied on its first use; later reports from the
 * same flow are dropped.
 */
#include "engine/framework/async.h"

#include <stdexcept>

namespace kivo::async {
namespace {

/// Calls `finish` unless it has been called before.
void reportOnce(Finish& finish, const Error& error) {
  // Emptied before the call, so a report that leads back here finds nothing to call.
  if (const Finish report = std::exchange(finish, nullptr)) report(error);
}

struct Series {
  base::Agent agent;
  std::vector<Task> tasks;
  Finish finish;
};

// `returned` tells whether the task called back from inside its own call. After an error no
// further task is started.
void runTask(const std::shared_ptr<Series>& flow, std::size_t index) {
  const auto returned = std::make_shared<bool>(false);
  flow->tasks[index](Done([flow, index, returned](const Error& error) {
    if (error || index + 1 == flow->tasks.size()) {
      reportOnce(flow->finish, error);
    } else if (*returned) {
      runTask(flow, index + 1);
    } else {
      // Going on from here would nest a long chain of immediate steps on the stack.
      nextTick(flow->agent, [flow, index] { runTask(flow, index + 1); });
    }
  }));
  *returned = true;
}

}  // namespace

void Done::operator()(const Error& error) const {
  if (!*report_) throw std::logic_error("Callback was already called.");
  reportOnce(*report_, error);
}

base::Connection nextTick(const base::Agent& agent, std::function<void()> action) {
  return agent.setTimeout(0, std::move(action));
}

void parallel(const std::vector<Task>& tasks, Finish finish) {
  if (tasks.empty()) return reportOnce(finish, std::nullopt);
  struct Progress {
    std::size_t outstanding;
    Finish finish;
  };
  // The count is complete before the first task starts, so one that is done at once cannot end the
  // flow early. After an error the other tasks still run.
  const auto progress = std::make_shared<Progress>(Progress{tasks.size(), std::move(finish)});
  for (const Task& task : tasks) {
    task(Done([progress](const Error& error) {
      if (error || --progress->outstanding == 0) reportOnce(progress->finish, error);
    }));
  }
}

void series(const base::Agent& agent, std::vector<Task> tasks, Finish finish) {
  if (tasks.empty()) return reportOnce(finish, std::nullopt);
  runTask(std::make_shared<Series>(Series{agent, std::move(tasks), std::move(finish)}), 0);
}

}  // namespace kivo::async
