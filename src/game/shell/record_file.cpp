/*
 * Joins RecordTable to the engine's files: parses on reading, serialises on writing. Failures end
 * in the log and are not reported to the caller.
 */
#include "game/shell/record_file.h"

#include "base/log.h"

namespace rozu {

RecordTable readRecordFile(const kivo::Files& files, std::string_view uri) {
  // An unreadable file becomes empty text, which parse refuses for want of a `return`, so missing
  // and damaged files share one path.
  std::optional<RecordTable> table = RecordTable::parse(files.read(uri).value_or(""));
  if (!table) base::log("Cannot open uri {}", uri);
  return std::move(table).value_or(RecordTable{});
}

void writeRecordFile(kivo::Files& files, std::string_view uri, const RecordTable& table, base::Access access) {
  if (const std::error_code error = files.write(uri, table.serialise(), access)) {
    base::log("Cannot write uri {}: {}", uri, error.message());
  }
}

void writeRecordFileLater(kivo::Files& files, std::string uri, const RecordTable& table) {
  // Carries the result from the writing callback to the logging one. The text is serialised before
  // `later` is called, so neither callback needs `table`.
  const auto error = std::make_shared<std::error_code>();
  files.later(
      [uri, error, text = table.serialise()](const kivo::FileChanges& changes) { *error = changes.write(uri, text); },
      [uri, error] {
        if (*error) base::log("Cannot write uri {}: {}", uri, error->message());
      });
}

}  // namespace rozu
