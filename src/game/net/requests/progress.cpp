/*
 * Sends lesson, challenge and tutorial requests and keeps the shared user record in step with the
 * replies. Lesson replies update the stars, add them up per pack and claim what those sums have
 * earned and the record does not yet mark. The energy request can go round through the shop or a
 * network dialog until it is granted or given up. Tutorial steps are read from the record and
 * marked there on reply.
 */
#include "game/net/requests/progress.h"

#include <algorithm>
#include <utility>

#include "game/shell/configurations.h"
#include "game/shell/debug_switches.h"

namespace rozu {

namespace {

// Uses `find`, as `[]` would add an entry to the record. A missing pack, or any value but 1,
// counts as unmarked.
bool isMarked(const std::map<int, int>& marks, int pack) {
  const auto found = marks.find(pack);
  return found != marks.end() && found->second == 1;
}

// Keeps a reference to the map, which therefore has to outlive the reply. A refused claim leaves
// no mark, so a later `claimPacks` sends it again.
OnReply<> markOnOk(std::map<int, int>& marks, int pack) {
  return [&marks, pack](const protocol::Reply& reply) {
    if (reply.ok) marks[pack] = 1;
  };
}

}  // namespace

void SchoolRequests::get_list(OnReply<> onReply) {
  context_.session.sendRequest(protocol::SchoolGetList{},
                               [this, onReply = std::move(onReply)](const protocol::LessonStarsReply& reply) {
                                 if (!reply.err) {
                                   context_.userinfo.schoolstar = reply.school;
                                   claimPacks(getSchoolstar(reply.school));
                                 }
                                 notify(onReply, reply);
                               });
}

void SchoolRequests::unlock(int lessonId, int num) {
  if (context_.userinfo.starsOf(lessonId) >= num) return;
  context_.session.sendRequest(protocol::SchoolUnlock{lessonId, num}, [this, lessonId, num](const auto& reply) {
    UserInfo& userinfo = context_.userinfo;
    // Worked out again on reply, as another reply may have raised the best since. With a best of 1
    // and reports of 3 and 2 both under way, the reply for 3 adds 2 stars; the one for 2 then
    // finds a gain of -1 and changes nothing.
    const int gain = num - userinfo.starsOf(lessonId);
    if (!reply.ok || gain <= 0) return;
    userinfo.schoolstars += gain;
    userinfo.schoolstar[lessonId] = num;
    claimPacks({userinfo.schoolstars, getSchoolstar(userinfo.schoolstar).packs});
  });
}

SchoolRequests::StarSums SchoolRequests::getSchoolstar(const std::map<int, int>& stars) const {
  const protocol::SchoolConfig& school = context_.environment.configs.school();
  StarSums sums{.packs = std::vector<int>(school.levels.size())};
  for (const auto& [lessonId, earned] : stars) {
    const int pack = school.packOf(lessonId);
    if (!school.isPack(pack)) continue;
    // Without the clamp, extra stars on one lesson could make up for another, or carry a pack past
    // the exact sum that `claimPacks` looks for.
    const int counted = std::clamp(earned, 0, protocol::SchoolConfig::kStarsPerLesson);
    sums.packs[static_cast<std::size_t>(pack - 1)] += counted;
    sums.total += counted;
  }
  return sums;
}

void SchoolRequests::play() { context_.session.sendRequest(protocol::SchoolPlay{}); }

void SchoolRequests::over() { context_.session.sendRequest(protocol::SchoolOver{}); }

// Opening a pack depends on the total over all packs, its award on the pack's own sum. If a lesson
// holds 3 stars, a pack of 4 lessons earns the award at exactly 12.
void SchoolRequests::claimPacks(const StarSums& sums) {
  const protocol::SchoolConfig& school = context_.environment.configs.school();
  UserInfo& userinfo = context_.userinfo;
  for (int pack = school.packCount(); pack >= 1; --pack) {
    if (isMarked(userinfo.schoolpack, pack) || sums.total < school.starsToOpen(pack)) continue;
    context_.session.sendRequest(protocol::SchoolUnpack{pack}, markOnOk(userinfo.schoolpack, pack));
  }
  for (int pack = 1; pack <= school.packCount(); ++pack) {
    const int allStars = protocol::SchoolConfig::kStarsPerLesson * school.lessonsIn(pack);
    if (isMarked(userinfo.schoolaward, pack) || sums.packs[static_cast<std::size_t>(pack - 1)] != allStars) continue;
    context_.session.sendRequest(protocol::SchoolAward{pack}, markOnOk(userinfo.schoolaward, pack));
  }
}

void ChallengeRequests::energy(OnReply<> onGranted, std::function<void()> again) {
  // Holds copies of both callbacks, so that a retry can start the same flow afresh long after this
  // call has returned.
  const auto askAgain = [this, onGranted, again] { energy(onGranted, again); };
  const auto shopClosed = [this, askAgain, again](bool bought) {
    // Fires whether or not anything was bought, and before the retry or `again`.
    context_.updateInfoEvent();
    bought ? askAgain() : notify(again);
  };
  context_.session.sendRequest(
      protocol::ChallengeEnergy{}, [this, askAgain, shopClosed, onGranted, again](const protocol::Reply& reply) {
        NetworkPrompts& prompts = context_.environment.prompts;
        if (!reply.err) return notify(onGranted, reply);
        if (reply.err->code() == protocol::kCannotAfford) return prompts.openEnergyShop(shopClosed);
        if (reply.err == protocol::kDisconnected) {
          return prompts.showNetworkDialog(NetworkDialog::NoNetwork, askAgain, [again] { notify(again); });
        }
        notify(again);
      });
}

void ChallengeRequests::updateScore(int score, OnReply<> onReply) {
  context_.session.sendRequest(protocol::ChallengeUploadData{score}, std::move(onReply));
}

void ChallengeRequests::askEnergy(OnReply<> onReply) {
  context_.session.sendRequest(protocol::ChallengeEnergy{}, std::move(onReply));
}

void ChallengeRequests::get_list(OnReply<protocol::ChallengeStatesReply> onReply) {
  context_.session.sendRequest(protocol::ChallengeGetList{}, std::move(onReply));
}

void ChallengeRequests::unlock(int levelId, OnReply<> onReply) {
  context_.session.sendRequest(protocol::ChallengeUnlock{levelId}, std::move(onReply));
}

// A step that is absent from the record counts as not done.
bool GuideRequests::isGuideCompleted(int step) const {
  const auto& guide = context_.userinfo.guide;
  const auto found = guide.find(step);
  return context_.environment.debugcfg.noguide || (found != guide.end() && found->second);
}

void GuideRequests::setGuideCompleted(int step, OnReply<> onReply) {
  context_.session.sendRequest(protocol::GuideFinish{step},
                               [this, step, onReply = std::move(onReply)](const protocol::Reply& reply) {
                                 // Marked before the callback runs, so that `onReply` already sees
                                 // the step as completed.
                                 context_.userinfo.guide[step] = true;
                                 notify(onReply, reply);
                               });
}

}  // namespace rozu
