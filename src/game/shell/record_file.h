#pragma once

#include <string_view>

#include "engine/host/files.h"
#include "game/shell/record_table.h"

namespace rozu {

/// The table in a record file. A missing or damaged file is logged and gives an empty table.
[[nodiscard]] RecordTable readRecordFile(const kivo::Files& files, std::string_view uri);

/// Replaces a record file atomically. A failure is logged; the game plays on with what it holds in memory.
void writeRecordFile(kivo::Files& files, std::string_view uri, const RecordTable& table,
                     base::Access access = base::Access::Everyone);
/// The same on the files' writer thread, for a record that the game can rebuild and that changes often.
void writeRecordFileLater(kivo::Files& files, std::string uri, const RecordTable& table);

}  // namespace rozu
