// The lesson course. Lessons are judged on the device; we keep the best stars and what follows from them.

#include "protocol/messages/school.h"

#include "server/accounts/records.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

using protocol::SchoolConfig;

// A lesson's pack need not be open: NEXT leads from the end of one chapter into the next whatever its lock.
void keepBestStars(Account& account, const SchoolConfig& school, const protocol::SchoolUnlock& result) {
  require(school.packOf(result.id) != 0 && result.num >= 0 && result.num <= SchoolConfig::kStarsPerLesson,
          kBadArguments);
  if (result.num > account.schoolstar.of(result.id)) account.schoolstar[result.id] = result.num;
}

void openPack(Account& account, const SchoolConfig& school, const protocol::SchoolUnpack& pack) {
  require(school.isPack(pack.id), kBadArguments);
  require(account.schoolstar.sum() >= school.starsToOpen(pack.id), kNotDue);
  account.schoolpack[pack.id] = 1;
}

void awardCup(Account& account, const SchoolConfig& school, const protocol::SchoolAward& pack) {
  require(school.isPack(pack.id), kBadArguments);
  const auto mastered = std::ranges::count_if(account.schoolstar, [&](const auto& lesson) {
    return school.packOf(static_cast<int>(lesson.first)) == pack.id && lesson.second == SchoolConfig::kStarsPerLesson;
  });
  require(mastered == school.lessonsIn(pack.id), kNotDue);
  account.schoolaward[pack.id] = 1;
}

template <class Request>
void serveChange(World& world, void (*apply)(Account&, const SchoolConfig&, const Request&)) {
  world.commands.serve<Request>([&world, apply](UserId user, const Request& request) {
    world.accounts.change(user, [&](Account& account) { apply(account, world.configs.school, request); });
  });
}

}  // namespace

void installSchool(World& world) {
  world.commands.serve<protocol::SchoolGetList>([&world](UserId user, const auto&) {
    return protocol::LessonStars{toWire(world.accounts.get(user).schoolstar)};
  });
  serveChange(world, keepBestStars);
  serveChange(world, openPack);
  serveChange(world, awardCup);

  // Nothing depends on when a lesson begins and ends.
  world.commands.serve<protocol::SchoolPlay>([](UserId, const auto&) {});
  world.commands.serve<protocol::SchoolOver>([](UserId, const auto&) {});
}

}  // namespace server
