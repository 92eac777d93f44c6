#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/net/requests/context.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/school.h"

namespace rozu {

/// The lessons.
class SchoolRequests {
 public:
  struct StarSums {
    int total = 0;
    /// Pack 1 first.
    std::vector<int> packs;
  };

  explicit SchoolRequests(const RequestContext& context) : context_(context) {}

  /// Fills `schoolstar`, and claims the packs and cups that its stars have earned.
  void get_list(OnReply<> onReply = {});
  /// Reports `num` stars on a lesson, if that beats its best, and claims what they earn.
  void unlock(int lessonId, int num);
  /// Adds up a table of lesson id to stars.
  [[nodiscard]] StarSums getSchoolstar(const std::map<int, int>& stars) const;
  void play();
  void over();

 private:
  void claimPacks(const StarSums& sums);

  const RequestContext& context_;
};

/// The endless mode and the legacy challenge levels.
class ChallengeRequests {
 public:
  explicit ChallengeRequests(const RequestContext& context) : context_(context) {}

  /// Asks for the energy point of one run. When there is none it opens the energy shop, and after a purchase there asks
  /// again, so that the run is paid for on the server as well. A dropped link offers to try again. Whatever else
  /// happens, `again` runs. The caller takes the point off the record.
  void energy(OnReply<> onGranted, std::function<void()> again);
  /// The same request, for a caller that deals with a refusal itself: the reply's `ok` is the grant.
  void askEnergy(OnReply<> onReply);
  void updateScore(int score, OnReply<> onReply = {});
  void get_list(OnReply<protocol::ChallengeStatesReply> onReply);
  void unlock(int levelId, OnReply<> onReply = {});

 private:
  const RequestContext& context_;
};

/// The step of the lucky spin's first offer: the lobby offers it, with the login reward's dialog, until it is done.
inline constexpr int kFirstSpinStep = 16;

/// The tutorial steps.
class GuideRequests {
 public:
  explicit GuideRequests(const RequestContext& context) : context_(context) {}

  /// Sends nothing. Always true under the developer switch `noguide`.
  [[nodiscard]] bool isGuideCompleted(int step) const;
  /// Marks the step in the record when the reply comes, even if that is a failure.
  void setGuideCompleted(int step, OnReply<> onReply = {});

 private:
  const RequestContext& context_;
};

}  // namespace rozu
