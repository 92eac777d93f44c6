#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/agent.h"

/// Chains of callback steps. A flow reports once: at the first error, or when every step has succeeded; an empty one
/// reports at once. It lives only in its callbacks, so a step that never calls back leaves it waiting for ever.
namespace kivo::async {

/// Empty for success.
using Error = std::optional<std::string>;
using Finish = std::function<void(const Error&)>;

/// What a step calls when it is over. Copies share the one call; a second throws `std::logic_error`.
class Done {
 public:
  explicit Done(Finish report) : report_(std::make_shared<Finish>(std::move(report))) {}

  void operator()(const Error& error = std::nullopt) const;

 private:
  std::shared_ptr<Finish> report_;
};

using Task = std::function<void(Done)>;

/// Runs `action` once, on the agent's next frame.
base::Connection nextTick(const base::Agent& agent, std::function<void()> action);

/// Starts every task inside this call.
void parallel(const std::vector<Task>& tasks, Finish finish = {});

/// One task at a time, the first inside this call. After a task that is done before it returns, the next starts on the
/// next frame of `agent`: give the root for a chain that must outlive the screen.
void series(const base::Agent& agent, std::vector<Task> tasks, Finish finish = {});

namespace detail {

template <class Item, class Step>
std::vector<Task> tasksFor(const std::vector<Item>& items, const Step& step) {
  std::vector<Task> tasks;
  for (const Item& item : items) tasks.emplace_back([item, step](Done done) { step(item, std::move(done)); });
  return tasks;
}

template <class Value, class Item, class Step, class Report, class Flow>
void collect(const std::vector<Item>& items, const Step& step, Report report, const Flow& flow) {
  auto results = std::make_shared<std::vector<std::optional<Value>>>(items.size());
  std::vector<Task> tasks;
  for (std::size_t i = 0; i < items.size(); ++i) {
    tasks.emplace_back([item = items[i], i, step, results](const Done& done) {
      step(item, [i, results, done](const Error& error, std::optional<Value> value) {
        (*results)[i] = std::move(value);
        done(error);
      });
    });
  }
  flow(std::move(tasks), [results, report = std::move(report)](const Error& error) { report(error, *results); });
}

}  // namespace detail

/// `parallel` over `step(item, done)`.
template <class Item, class Step>
void each(const std::vector<Item>& items, const Step& step, Finish finish = {}) {
  parallel(detail::tasksFor(items, step), std::move(finish));
}

/// `series` over `step(item, done)`.
template <class Item, class Step>
void eachSeries(const base::Agent& agent, const std::vector<Item>& items, const Step& step, Finish finish = {}) {
  series(agent, detail::tasksFor(items, step), std::move(finish));
}

/// As `each`, but a step answers `done(error, value)` and `report(error, values)` gets the values in the items' order.
template <class Value, class Item, class Step, class Report>
void map(const std::vector<Item>& items, const Step& step, Report report) {
  detail::collect<Value>(items, step, std::move(report), parallel);
}

/// `map`, one item at a time.
template <class Value, class Item, class Step, class Report>
void mapSeries(const base::Agent& agent, const std::vector<Item>& items, const Step& step, Report report) {
  detail::collect<Value>(items, step, std::move(report), std::bind_front(series, agent));
}

}  // namespace kivo::async
