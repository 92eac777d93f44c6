/*
 * Runs posted jobs one by one on its own thread and hands them back to whichever thread calls
 * `deliver`. A task moves from `waiting_` to `finished_`; `mutex_` guards both queues and the
 * flags, and is not held while jobs, watchers or completions run.
 */
#include "engine/host/file_writer.h"

#include "base/shield.h"

namespace kivo {

// The thread uses the other members at once, so `thread_` has to be declared last.
FileWriter::FileWriter(const Files& files) : files_(files), thread_([this] { work(); }) {}

FileWriter::~FileWriter() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void FileWriter::post(Job job, std::function<void()> done) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back({std::move(job), std::move(done), {}});
  }
  wake_.notify_one();
}

void FileWriter::deliver(const Files::Watcher& watcher) {
  std::deque<Task> finished;
  {
    const std::scoped_lock lock(mutex_);
    // Taken out under the lock, so a completion may post more work without a deadlock.
    finished.swap(finished_);
  }
  for (Task& task : finished) {
    if (watcher) {
      for (const std::filesystem::path& place : task.touched) watcher(place);
    }
    if (task.done) base::shielded("the completion of a file change", task.done);
  }
}

void FileWriter::awaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return waiting_.empty() && !running_; });
}

bool FileWriter::empty() {
  const std::scoped_lock lock(mutex_);
  return waiting_.empty() && !running_ && finished_.empty();
}

void FileWriter::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Stopping alone does not end the loop; the queue must be empty too.
    if (waiting_.empty()) return;
    Task task = std::move(waiting_.front());
    waiting_.pop_front();
    running_ = true;
    lock.unlock();
    const FileChanges changes(files_, [&task](const std::filesystem::path& place) { task.touched.push_back(place); });
    base::shielded("a file change", [&] { task.job(changes); });
    lock.lock();
    running_ = false;
    finished_.push_back(std::move(task));
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace kivo
