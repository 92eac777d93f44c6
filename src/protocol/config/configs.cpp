/*
 * Turns the JSON text of the configurations into typed structs and refuses text that breaks their
 * rules. `loadConfigs` walks `Configs::kNames`, fetches the text for each path and hands it to
 * `Configs::read`, which picks the parser by name. The parsers share small helpers that check a
 * value while fetching it and report trouble by throwing. `Configs::read` turns those exceptions
 * into a ConfigError that names the file. A parser returns a finished value before it is assigned,
 * so a failure leaves the old member in place.
 */
#include "protocol/config/configs.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/disk.h"

namespace protocol {
namespace {

using Json = nlohmann::json;

void require(bool holds, const std::string& otherwise) {
  if (!holds) throw std::invalid_argument(otherwise);
}

/// A whole number of at least `least`.
template <class Int = int>
Int whole(const Json& object, const char* key, Int least = 0) {
  // `at` throws when the key is missing, so a plain `whole` makes the key mandatory.
  const Json& value = object.at(key);
  // The type test comes first because `get` would throw its own, less helpful error on a text. A
  // fraction such as 1.0 is refused, and so is 3000000000 when Int is a 32-bit int.
  require(
      value.is_number_integer() && value.get<std::int64_t>() >= least && std::in_range<Int>(value.get<std::int64_t>()),
      fmt::format("\"{}\" must be a whole number of at least {}", key, least));
  return value.get<Int>();
}

template <class Int = int>
std::optional<Int> optionalWhole(const Json& object, const char* key) {
  // Only a missing key gives nothing; a key that is present with null, a negative number or a text
  // still throws.
  if (!object.contains(key)) return std::nullopt;
  return whole<Int>(object, key);
}

template <class Enum>
Enum named(const Json& object, const char* key, std::initializer_list<std::pair<std::string_view, Enum>> names) {
  const auto text = object.at(key).get<std::string>();
  for (const auto& [name, value] : names) {
    if (name == text) return value;
  }
  throw std::invalid_argument(fmt::format("\"{}\" cannot be \"{}\"", key, text));
}

/// The array under `key`, each element through `parse`. It must have `length` elements, or any but none when that is 0.
template <class Parse>
auto listOf(const Json& object, const char* key, Parse parse, std::size_t length = 0) {
  const Json& array = object.at(key);
  // Refusing an empty list here is what lets `parseShop` call `front()` on the result.
  require(array.is_array() && !array.empty(), fmt::format("\"{}\" must be a list with entries", key));
  require(length == 0 || array.size() == length, fmt::format("\"{}\" must have {} entries", key, length));
  // `parse(array)` is not run here; it only supplies the element type.
  std::vector<decltype(parse(array))> list;
  for (const Json& element : array) list.push_back(parse(element));
  return list;
}

Club parseClub(const Json& club) {
  return {.wager = whole<std::int64_t>(club, "wager"),
          .prizepool = whole<std::int64_t>(club, "prizepool"),
          .acceptlevel = whole(club, "acceptlevel"),
          .winExp = whole(club, "winExp"),
          .loseExp = whole(club, "loseExp")};
}

ClubList parseClubs(const Json& root) {
  ClubList list;
  // The target is a fixed array, so the exact length that `listOf` enforces keeps the copy within
  // bounds. The first entry becomes club 1.
  std::ranges::copy(listOf(root, "club", parseClub, kClubCount), list.clubs.begin());
  return list;
}

ExpTable parseExp(const Json& root) {
  // `ExpTable::need` indexes by level up to `kMaxLevel`, so a shorter list must not get through.
  return {listOf(
      root, "exp", [](const Json& level) { return whole<std::int64_t>(level, "need", 1); }, kMaxLevel)};
}

EnergyConfig parseEnergy(const Json& root) {
  return {.secondPerEnergy = whole<std::int64_t>(root, "secondPerEnergy", 1), .maxEnergy = whole(root, "maxEnergy", 1)};
}

SchoolConfig parseSchool(const Json& root) {
  const auto count = [](const Json& value) { return value.get<int>(); };
  SchoolConfig school;
  school.levels = listOf(root, "levels", count);
  // `levels` must be filled first, because its size is the length demanded here. Equal lengths let
  // `lessonsIn` and `starsToOpen` accept the same pack numbers.
  school.unpack = listOf(root, "unpack", count, school.levels.size());
  return school;
}

ChallengeConfig parseChallenge(const Json& root) {
  return {.weekSeconds = whole<std::int64_t>(root, "weekSeconds", 1),
          .weekOffsetSeconds = whole<std::int64_t>(root, "weekOffsetSeconds"),
          .maxScore = whole<std::int64_t>(root, "maxScore"),
          .levels = listOf(root, "levels", [](const Json& id) { return id.get<int>(); })};
}

DailyReward parseDay(const Json& day) {
  using enum RewardItem;
  return {.item = named<RewardItem>(day, "item", {{"gold", Chips}, {"rmb", Gems}, {"ticket", Tickets}}),
          .pay = whole(day, "pay")};
}

CheckinConfig parseCheckin(const Json& root) {
  const Json& welcome = root.at("welcome");
  const Json& freeChips = root.at("freeChips");
  return {.day = listOf(root, "day", parseDay),
          .welcome = {.gold = whole<std::int64_t>(welcome, "gold"),
                      .rmb = whole<std::int64_t>(welcome, "rmb"),
                      .ticket = whole(welcome, "ticket")},
          .freeChips = {.gold = whole<std::int64_t>(freeChips, "gold"),
                        .intervalSeconds = whole(freeChips, "intervalSeconds", 1)}};
}

Measure parseMeasure(const Json& entry) {
  using enum Measure;
  return named<Measure>(entry, "measure",
                        {{"wins", Wins},
                         {"matches", Matches},
                         {"winStreak", WinStreak},
                         {"clearances", Clearances},
                         {"ballsPotted", BallsPotted},
                         {"level", Level},
                         {"lessonStars", LessonStars},
                         {"lessonCups", LessonCups},
                         {"endlessScore", EndlessScore},
                         {"cues", Cues},
                         {"avatars", Avatars},
                         {"friends", Friends}});
}

Achievement parseAchievement(const Json& entry) {
  const int type = whole(entry, "type", 1);
  // `whole` has already ruled out anything below 1, so this upper bound completes the range check
  // that the cast below relies on.
  require(type <= static_cast<int>(AchievementType::Dialog), "\"type\" must be 1 or 2");
  // Chips and gems sit under "award", then "$inc", and either level may be missing: an empty
  // object stands in and both amounts stay empty. {"award": {"$inc": {"gold": 500}}} gives gold
  // 500 and no rmb. The cue and the avatar are read from the entry itself.
  const Json increments = entry.value("award", Json::object()).value("$inc", Json::object());
  return {.id = whole(entry, "id", 1),
          .type = static_cast<AchievementType>(type),
          .txt_levelname = entry.at("txt_levelname").get<std::string>(),
          .txt_describe = entry.at("txt_describe").get<std::string>(),
          .measure = parseMeasure(entry),
          .goal = whole<std::int64_t>(entry, "goal", 1),
          .gold = optionalWhole<std::int64_t>(increments, "gold"),
          .rmb = optionalWhole<std::int64_t>(increments, "rmb"),
          .cue = optionalWhole(entry, "_cue"),
          .icon = optionalWhole(entry, "_icon")};
}

AchievementList parseAchievements(const Json& root) {
  AchievementList list{listOf(root, "achievement", parseAchievement)};
  for (const Achievement& entry : list.entries) {
    // Compares addresses: `find` gives one pointer for an id, so of two entries that share it at
    // most one can be that pointer. The loop variable must stay a reference, since a copy would
    // have another address.
    require(list.find(entry.id) == &entry, fmt::format("id {} is used twice", entry.id));
  }
  return list;
}

Goods parseGoods(const Json& entry) {
  // A cost of 0 is allowed. "num" may be left out and then counts as 1, but if written it must be
  // at least 1.
  return {.id = {whole(entry, "id", 1)},
          .pay = named<Currency>(entry, "pay", {{"gold", Currency::Chips}, {"rmb", Currency::Gems}}),
          .cost = whole<std::int64_t>(entry, "cost"),
          .num = entry.contains("num") ? whole(entry, "num", 1) : 1};
}

StorePack parseStorePack(const Json& entry) {
  // The price is a number in the file but is kept as text, so 4.99 becomes "4.99".
  return {.id = {whole(entry, "id", 1)},
          .cost = fmt::format("{}", entry.at("cost").get<double>()),
          .num = whole<std::int64_t>(entry, "num", 1)};
}

ShopCatalogue parseShop(const Json& root) {
  constexpr std::size_t kRefreshes = 2;
  // The lists with a length argument must match it exactly, while cues and avatars may have any
  // number of entries but none. "buy" is a list too, of which only the first entry is used.
  ShopCatalogue shop{.cue = listOf(root, "cue", parseGoods),
                     .icon = listOf(root, "icon", parseGoods),
                     .skill = listOf(root, "skill", parseGoods, kChalkKinds),
                     .gold = listOf(root, "gold", parseStorePack, ShopCatalogue::kStorePacks),
                     .rmb = listOf(root, "rmb", parseStorePack, ShopCatalogue::kStorePacks),
                     .energy = listOf(root, "energy", parseGoods, ShopCatalogue::kGemShopPacks),
                     .ticket = listOf(root, "ticket", parseGoods, ShopCatalogue::kGemShopPacks),
                     .buy = listOf(root, "buy", parseGoods).front(),
                     .endless = listOf(root, "endless", parseGoods, ShopCatalogue::kRevives + kRefreshes),
                     .video = {}};
  // "video" is keyed by number written as text, so "12" becomes key 12; a key that does not start
  // with a number throws. The section must be present but may be empty.
  for (const auto& entry : root.at("video").items()) shop.video[std::stoi(entry.key())] = parseGoods(entry.value());

  // Two services may share an id, but the server sees only the id and so can know only one price for it.
  for (const Goods& service : shop.endless) {
    // Runs once the catalogue is filled, because `find` searches it. If two services share an id
    // but cost 5 and 6, `find` gives the same goods for both, so one of the two comparisons fails.
    const Goods* charged = shop.find(service.id);
    require(charged->cost == service.cost && charged->pay == service.pay,
            fmt::format("goods {} have two prices", service.id.value));
  }
  return shop;
}

}  // namespace

void Configs::read(std::string_view name, std::string_view text) {
  try {
    // Readers pass an empty text for a missing file, and this gives a clearer message than the
    // JSON parser would.
    require(!text.empty(), "the file is missing or empty");
    const Json root = Json::parse(text);
    if (name == "achievement") {
      achievement = parseAchievements(root);
    } else if (name == "checkin") {
      checkin = parseCheckin(root);
    } else if (name == "club") {
      club = parseClubs(root);
    } else if (name == "exp") {
      exp = parseExp(root);
    } else if (name == "energy") {
      energy = parseEnergy(root);
    } else if (name == "school") {
      school = parseSchool(root);
    } else if (name == "shop") {
      shop = parseShop(root);
    } else {
      // The last branch also catches unknown names, which must be refused before anything is
      // assigned to `challenge`.
      require(name == "challenge", "there is no such configuration");
      challenge = parseChallenge(root);
    }
  } catch (const std::exception& error) {
    // Catches the JSON library's errors as well as those of `require`. A club list of six entries
    // ends as: data/config_js/club.js: "club" must have 7 entries.
    throw ConfigError(fmt::format("{}: {}", configPath(name), error.what()));
  }
}

std::string configPath(std::string_view name) { return fmt::format("data/config_js/{}.js", name); }

Configs loadConfigs(const std::function<std::string(const std::string& path)>& readFile) {
  Configs configs;
  // The first unusable configuration ends the loop by throwing, so a caller never gets a partly
  // loaded set.
  for (const std::string_view name : Configs::kNames) configs.read(name, readFile(configPath(name)));
  return configs;
}

Configs loadConfigsFrom(const std::string& resourceDir) {
  return loadConfigs([&](const std::string& path) { return base::readFile(resourceDir + "/" + path).value_or(""); });
}

}  // namespace protocol
