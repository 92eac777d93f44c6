#include "game/shell/record_file.h"

#include "base/log.h"

namespace rozu {

RecordTable readRecordFile(const kivo::Files& files, std::string_view uri) {
  std::optional<RecordTable> table = RecordTable::parse(files.read(uri).value_or(""));
  if (!table) base::log("Cannot open uri {}", uri);
  return std::move(table).value_or(RecordTable{});
}

void writeRecordFile(kivo::Files& files, std::string_view uri, const RecordTable& table, base::Access access) {
  if (const std::error_code error = files.write(uri, table.serialise(), access)) {
    base::log("Cannot write uri {}: {}", uri, error.message());
  }
}

}  // namespace rozu
