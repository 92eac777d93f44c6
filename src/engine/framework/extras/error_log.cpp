/*
 * Keeps the log's lines in memory and rewrites the whole file from them on each write. The file's
 * earlier text is loaded by the first write and becomes the first line. Errors pass through raise,
 * which numbers them by traceback, logs them and throws.
 */
#include "engine/framework/extras/error_log.h"

#include <ctime>
#include <stdexcept>

#include "base/log.h"
#include "base/wall_clock.h"
#include "engine/host/files.h"

namespace kivo {

Log::Log(Files& files, const base::WallClock& clock, bool keepsFile)
    : files_(files), clock_(clock), keepsFile_(keepsFile) {}

std::string Log::date() const {
  // gmtime_r applies no time zone, so adding the offset beforehand makes its parts local time.
  const std::time_t local = clock_.seconds() + clock_.utcOffset();
  std::tm parts{};
  gmtime_r(&local, &parts);
  char text[64];
  return {text, std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &parts)};
}

void Log::load() {
  loaded_ = true;
  std::string before = files_.read(kFile).value_or("");
  base::log("LOAD: {}", before);
  lines_.push_back(std::move(before));
  lines_.push_back("\n\n---------start:" + date() + "--------------------");
}

void Log::write(std::string_view text) {
  if (!keepsFile_) return;
  if (!loaded_) load();
  lines_.push_back("\n" + date() + "    " + std::string(text));
  std::string whole;
  for (const std::string& line : lines_) whole += line;
  if (const std::error_code failed = files_.write(kFile, whole)) base::log("{}: {}", kFile, failed.message());
}

void Log::clear() {
  if (!keepsFile_) return;
  // Counts as loaded, or the next write would read the old file back in.
  loaded_ = true;
  lines_.clear();
}

void Log::raise(std::string_view message, std::string_view traceback) {
  write("ERROR:  " + std::string(message));
  // The traceback alone identifies an error: a different message with the same traceback gets the
  // old number.
  if (const auto seen = ids_.find(traceback); seen != ids_.end()) {
    const std::string line = "ERROR,find the same error,ID:" + std::to_string(seen->second);
    write(line);
    base::log("{}", line);
  } else {
    // Numbers start at 1 and grow with each new traceback.
    const int id = static_cast<int>(ids_.size()) + 1;
    ids_.emplace(std::string(traceback), id);
    const std::string line = "ERROR ID:" + std::to_string(id);
    write(line);
    base::log("{}", line);
    write(traceback);
  }
  throw std::runtime_error(std::string(message));
}

}  // namespace kivo
