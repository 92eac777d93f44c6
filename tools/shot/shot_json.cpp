/*
 * Translates between one line of JSON and the physics. The helpers check each field before
 * converting it and throw std::invalid_argument with a message for the user; answer then plays the
 * shot and writes the result, its keys in the order listed because ordered_json keeps it.
 */
#include "shot/shot_json.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "physics/shot.h"

namespace shot {
namespace {

using Json = nlohmann::ordered_json;
using physics::Fixed;

bool isFixed(const Json& value) {
  // The parser stores non-negative integers as unsigned, so these are read as such: a huge value
  // read as signed could turn negative. Fractions fail both tests, even 1.0.
  if (value.is_number_unsigned()) return std::in_range<Fixed>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<Fixed>(value.get<std::int64_t>());
}

template <std::size_t Count>
std::array<Fixed, Count> integers(const Json& request, const std::string& key) {
  const auto list = request.find(key);
  // The tests run left to right, so elements are looked at only once the value is known to be a
  // list of the right length.
  if (list == request.end() || !list->is_array() || list->size() != Count ||
      !std::all_of(list->begin(), list->end(), isFixed)) {
    throw std::invalid_argument('"' + key + "\" must be a list of " + std::to_string(Count) + " 32-bit integers");
  }
  return list->get<std::array<Fixed, Count>>();
}

physics::BallMask mapFlag(const Json& request) {
  const auto flag = request.find("mapFlag");
  if (flag == request.end()) return 0;
  // A negative number is not stored as unsigned and is refused here; the upper limit keeps the
  // conversion below from dropping bits.
  if (!flag->is_number_unsigned() || flag->get<std::uint64_t>() > physics::kAllBalls) {
    throw std::invalid_argument("\"mapFlag\" must be an integer from 0 to 65535");
  }
  return flag->get<physics::BallMask>();
}

template <typename Event>
Json pairs(const std::vector<Event>& events, int Event::*first, int Event::*second) {
  // Starts as an array so that a shot without such events gives [] and not null.
  Json list = Json::array();
  for (const Event& event : events) list.push_back(Json::array({event.*first, event.*second}));
  return list;
}

}  // namespace

std::string answer(std::string_view request) {
  // Without exceptions, broken JSON yields a discarded value, which is no object and so gets the
  // same message.
  const Json fields = Json::parse(request, nullptr, /*allow_exceptions=*/false);
  if (!fields.is_object()) throw std::invalid_argument("not a JSON object");
  const physics::Layout map = physics::unflatten(integers<std::tuple_size_v<physics::FlatLayout>>(fields, "map"));
  const auto [vigor, rx, ry, tx, ty] = integers<5>(fields, "hit");

  const physics::ShotResult shot = physics::playShot(map, mapFlag(fields), {vigor, rx, ry, tx, ty});
  const Json result{
      {"map", physics::flatten(shot.map)},
      {"potted", pairs(shot.potted, &physics::Pocketing::ball, &physics::Pocketing::pocket)},
      {"contacts", pairs(shot.contacts, &physics::BallContact::a, &physics::BallContact::b)},
      {"cushions", pairs(shot.cushions, &physics::CushionContact::ball, &physics::CushionContact::cushion)},
      {"steps", shot.steps},
  };
  return result.dump();
}

}  // namespace shot
