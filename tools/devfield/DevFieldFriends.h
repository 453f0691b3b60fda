#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/devfield/DevFieldScenario.h"

namespace KVNF {
class LoginPCSlot;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// Friends in the field: each character's friends, the friend requests it
// sent and received (each lapsing a week after it was made) and the
// friends it bookmarked, kept in its "friends" part:
//
//   {"friends": ["pc-1002"], "sent": [{"guid": "pc-5000", "at": 1700000000}],
//    "received": [...], "bookmarks": ["pc-1002"]}
//
// The scenario's characters are the users: the list request answers the
// friends, the requests, a search by name, the recommended users (every
// other character that is neither friend nor asked) and the users in the
// capsule; the friend actions send, accept, cancel and reject a request,
// delete a friend and bookmark one, changing both characters' parts; the
// online state and the detail request tell of any character, online while
// a session plays it. A request the server cannot serve changes nothing
// and answers with its reason: a user that does not exist (kNoUser), one
// already a friend or already asked (kAlready), oneself (kSelf), a request
// that is not there (kNoRequest), a land visit (kNoLand), a request sent or
// accepted while either friend list is full (kFull: the scenario's
// "friends": {"cap"}, kDefaultCap without one).
class DevFieldFriends {
 public:
  static constexpr const char* kFeature = "friends";
  static constexpr int kSelf = 2;
  static constexpr int kNoUser = 3;
  static constexpr int kNoRequest = 4;
  static constexpr int kFull = 9;
  static constexpr int kNoLand = 13;
  static constexpr int kAlready = 17;
  static constexpr std::int64_t kRequestSeconds = 7 * 24 * 3600;
  static constexpr std::int64_t kDefaultCap = 200;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The character as another user sees it: its slot with the relation
  // (LoginSlotExtra.friend_status) to the asking character.
  static KVNF::LoginPCSlot SlotOf(DevFieldCall& call, const DevFieldScenario::Character& pc);

 private:
  static void OnList(DevFieldCall& call);
  static void OnAction(DevFieldCall& call);
  static void OnOnlineStatus(DevFieldCall& call);
  static void OnDetail(DevFieldCall& call);
  static int Act(DevFieldCall& call, int action, const DevFieldScenario::Character& self,
                 const DevFieldScenario::Character* other, bool bookmark);
};

}  // namespace devfield
