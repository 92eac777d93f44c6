/*
 * Loads the clubs' wording from a data file and writes a club's sign and prize pool into a layout.
 */
#include "game/client/clubs/club_texts.h"

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "game/client/client.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/shell/amount_text.h"
#include "game/shell/configurations.h"
#include "game/shell/data_file.h"

namespace rozu {

ClubTexts ClubTexts::load(const Client& client) {
  return readDataFile<ClubTexts>(client.engine.files(), "res://data/config/clubtexts.json");
}

// The club must be from 1 to kClubCount: at looks up club - 1 with a bounds check and throws
// std::out_of_range for anything else, 0 included.
void ClubTexts::writeSign(const kivo::Layout& layout, int club) const {
  layout.write(fmt::format("txt_title_club{}", club), at(club).title, at(club).style);
  layout.write(fmt::format("txt_club{}_rule_standard", club), at(club).rule, "mid18white");
}

std::string clubLabel(int club) { return fmt::format("Club{}", club); }

void writePrizePool(Client& client, const kivo::Node& node, int club) {
  client.artText.setWords(node, toStringWithFomat(client.configs.club().at(club).prizepool));
}

}  // namespace rozu
