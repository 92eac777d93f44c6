#pragma once

#include <cstdint>

#include "server/store/database.h"

namespace support {

/// What a popular server holds, put straight into its database: `accounts` accounts from id 100,001 on, a quarter of
/// them with "ann" in their names ("Anna...", "Annan..." and "Annaanna..."), `twoCharacters` with names of two
/// characters, some of them Chinese, and the rest "Player..."; and the first `sociable` of them with `friends` friends
/// each.
inline void addManyAccounts(server::Database& database, int accounts, int twoCharacters, int sociable, int friends) {
  database.transact([&] {
    database.run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO accounts (id, nickname) SELECT 100000 + i, CASE "
        "WHEN i % 8 = 0 THEN 'Anna' || i WHEN i % 16 = 4 THEN 'Annan' || i WHEN i % 16 = 12 THEN 'Annaanna' || i % "
        "1000 "
        "WHEN i % 8 = 1 AND i / 8 < ? THEN CASE WHEN i % 3 = 0 THEN char(0x738B, 0x4F1F + i % 40) "
        "ELSE char(65 + i % 26, 97 + i / 26 % 26) END ELSE 'Player' || i END FROM n",
        std::int64_t{accounts}, std::int64_t{twoCharacters});
    database.run(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ? * ?) "
        "INSERT INTO holdings (user, kind, key, value) "
        "SELECT 100001 + i / ?2, 'friends', 100001 + (i % ?2 + i / ?2 + 1) % ?3, 1 FROM n",
        std::int64_t{sociable}, std::int64_t{friends}, std::int64_t{accounts});  // ?1, ?2 and ?3
  });
}

}  // namespace support
